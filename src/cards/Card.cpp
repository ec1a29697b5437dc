#include "cards/Card.h"
