// Must not build: the board layer lies below the game layer.
#include "game/Game.h"
