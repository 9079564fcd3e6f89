// The development host: the game plus the development scenes of content/dev/.
#include "app/DevHost.h"
#include "app/GameMain.h"

int main(int argc, char** argv) { return game::GameMain(argc, argv, "carpark-dev", game::AddDevelopmentContent); }
