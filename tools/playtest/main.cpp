#include "app/game_setup.h"

int main() {
  engine::Application application(Scripts::GameSetup("."));
  application.Start();
}
