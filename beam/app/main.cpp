// Marvek, the beam program.
#include "beam/app/windows/main_window.h"
#include "beam/materials/start_up.h"
#include "platform/ui/application.h"

// Opens the material database first, ends with exit code 0 without it, and otherwise runs the main
// window.
int main() {
  kalvo::Application application("marvek");
  auto materials = kalvo::beam::OpenKalvoDBOrReport();
  if (!materials) return 0;
  kalvo::beam::MainWindow window(*materials);
  return application.Run();
}
