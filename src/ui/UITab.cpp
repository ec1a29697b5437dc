#include "ui/UITab.h"
