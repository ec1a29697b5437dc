// The card half's switch of the cast axis while a unit is selected.
#include "battle/Player.h"
#include "input/MouseManager.h"
#include "presentation/CameraController.h"

void Player::EnableRotateSelectorAxis(bool isEnable) {
    if (isEnable)
        SetCastAxis(LastCastAxis);
    else
        LastCastAxis = GetCastAxis();
    MouseManager::Instance().IsOpenMouseScrollWheel = isEnable;
    if (CameraController* camera = CameraController::Instance()) camera->IsRotatingCastAxis = isEnable;
}
