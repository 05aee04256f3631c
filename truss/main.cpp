// Dolgar, the plane truss program.
#include "platform/ui/application.h"
#include "truss/ui/truss_program.h"

int main() {
  kalvo::Application application("dolgar");
  kalvo::truss::TrussProgram program;
  program.Execute(kalvo::truss::kAbout);
  return application.Run();
}
