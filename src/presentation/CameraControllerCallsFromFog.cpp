/*
 * Counts requests to refresh the move bounds; Border keeps its value.
 */
#include "presentation/CameraController.h"

void CameraController::RefreshMoveBorder() {
    ++RefreshMoveBorderCount;
}
