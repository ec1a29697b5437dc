#include "units/BuffIcon.h"
