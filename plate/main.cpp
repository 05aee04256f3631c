// Sevrin, the program for sections and plates.
#include "plate/ui/plate_program.h"
#include "platform/ui/application.h"

int main() {
  kalvo::Application application("sevrin");
  kalvo::plate::PlateProgram program;
  return application.Run();
}
