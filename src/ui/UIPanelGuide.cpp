/*
 * Shows one of three stretched guide pages at a time and tells the camera controller which player
 * action to wait for. IsGuideShowing pairs each AddBlock with one ReduceBlock, so repeated show or
 * hide calls do not upset the block.
 */
#include "ui/UIPanelGuide.h"

#include "core/Logger.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/CameraController.h"
#include "ui/UIPieces.h"

void UIPanelGuide::BuildUI() {
    // The order of the names fixes the page numbers: ShowGuide(3) opens GuideZoomCamera.
    for (const char* name : {"GuideMoveCamera", "GuideMoveCameraRightButton", "GuideZoomCamera"}) {
        platform::RectTransform* page = UIPieces::Child(transform(), name, {1920, 1080});
        page->StretchToParent();
        UIPieces::AddLabel(page->transform(), "Text", 36);
        page->gameObject()->SetActive(false);
        GuideArea.push_back(page->transform());
    }
}

void UIPanelGuide::ShowGuide(int index) {
    // A second page is not queued or swapped in; HideGuide has to come first.
    if (IsGuideShowing) return;
    if (index < 1 || index > static_cast<int>(GuideArea.size())) {
        Logger::LogError("UIPanelGuide: no guide page " + std::to_string(index));
        return;
    }
    IsGuideShowing = true;
    UIPanelESC::AddBlock();
    for (platform::Transform* page : GuideArea) page->gameObject()->SetActive(false);
    GuideArea[static_cast<size_t>(index - 1)]->gameObject()->SetActive(true);
    // Without a camera controller the page still shows and the block is still held.
    CameraController* camera = CameraController::Instance();
    if (!camera) return;
    if (index == 1) camera->IsWaitPlayerToMoveCamera = true;
    if (index == 2) camera->IsWaitPlayerToMoveCameraUsingRightButtonOfMouse = true;
    if (index == 3) camera->IsWaitPlayerToZoomCamera = true;
}

void UIPanelGuide::HideGuide() {
    if (!IsGuideShowing) return;
    IsGuideShowing = false;
    UIPanelESC::ReduceBlock();
    for (platform::Transform* page : GuideArea) page->gameObject()->SetActive(false);
}
