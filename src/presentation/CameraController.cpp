#include "presentation/CameraController.h"
