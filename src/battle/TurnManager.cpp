#include "battle/TurnManager.h"
