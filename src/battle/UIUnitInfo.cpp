#include "battle/UIUnitInfo.h"
