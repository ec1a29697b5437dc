#include "battle/Player.h"
