// Marvek, the beam program.
#include "beam/app/windows/main_window.h"
#include "platform/ui/application.h"

int main() {
  kalvo::Application application("marvek");
  kalvo::beam::MainWindow window;
  return application.Run();
}
