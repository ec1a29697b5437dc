#include "battle/Round.h"
