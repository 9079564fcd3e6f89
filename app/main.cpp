// The game's executable. Headless: it steps a fixed 1/60 s frame.
#include "app/GameMain.h"

int main(int argc, char** argv) { return game::GameMain(argc, argv, "carpark", nullptr); }
