#include "battle/StageManager.h"
