#include "presentation/MainScene.h"
