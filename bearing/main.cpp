// Lisbrok: plain bearings.
#include "bearing/ui/bearing_program.h"
#include "platform/ui/application.h"

// Runs the application only if the program starts; otherwise exits with 0.
int main() {
  kalvo::Application application("lisbrok");
  kalvo::bearing::BearingProgram program;
  return program.Start() ? application.Run() : 0;
}
