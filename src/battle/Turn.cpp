#include "battle/Turn.h"
