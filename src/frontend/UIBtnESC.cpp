/*
 * Builds the pause button, handles its click and reports the picture it shows.
 */
#include "frontend/UIBtnESC.h"

#include "frontend/UIPanelESC.h"
#include "input/CancelKeyManager.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/UISoundButton.h"
#include "ui/UIPieces.h"

UIBtnESC* UIBtnESC::Build(platform::Transform* parent) {
    auto* button = platform::UIViewButton::Create("General", "BtnESC", parent, "II", {64, 64});
    if (auto* face = button->gameObject()->GetComponent<platform::Image>()) face->SetSprite("ui/button_round.png");
    if (platform::Label* label = button->label()) {
        label->SetColor(platform::Color::white());
        label->SetFontSize(28);
    }
    // The sound and the button's own component are added to the object that UIViewButton has
    // already made, so the face and label exist by then.
    button->gameObject()->AddComponent<UISoundButton>();
    UIPieces::PinTo(platform::RectTransform::GetOrAdd(button->gameObject()), {1, 1}, {910, 490});
    return button->gameObject()->AddComponent<UIBtnESC>();
}

void UIBtnESC::OnClick() {
    // While blocked, the click leaves the open panels alone too, because this test comes before
    // the cancel actions.
    if (UIPanelESC::Blocks != 0) return;
    CancelKeyManager::Instance().ExecuteAndClearCancelActions();
    if (UIPanelESC* pause = UIPanelESC::Get()) pause->TryShow();
}

std::string UIBtnESC::GetBtnSprite() {
    // The picture the button was made with.
    auto* button = Btn.Get();
    // The result is empty when there is no button or its target graphic is not an image.
    auto* image = button ? dynamic_cast<platform::Image*>(button->button()->targetGraphic()) : nullptr;
    return image ? image->sprite() : std::string();
}
