/*
 * Turns pointer events on a button into 2D sounds. Each handler picks either an id set on the
 * component, played through PlayId, or a column of the global settings, played through
 * PlaySetting. Only the click looks at whether the button is interactable; the other events sound
 * the same either way.
 */
#include "presentation/UISoundButton.h"

#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/widgets/Button.h"
#include "presentation/AudioManager.h"

namespace {
void PlayId(const std::string& id) {
    SFXPlayer(MyString::From(id), MyString::From("2D")).Play(nullptr);
}

// Takes the column as a member pointer, so one helper serves all the defaults. Missing settings or
// an empty column mean silence.
void PlaySetting(std::shared_ptr<SFXPlayer> ItemConfigGlobalSetting::* column) {
    auto settings = AudioManager::GlobalSettings();
    if (settings && (*settings).*column) ((*settings).*column)->Play(nullptr);
}

bool IsSound(const std::string& id) {
    return !id.empty() && id != "-";
}
}  // namespace

void UISoundButton::OnPointerClick(platform::PointerEventData&) {
    auto* button = gameObject()->GetComponent<platform::Button>();
    // An object without a Button component counts as interactable.
    if (!button || button->IsInteractable()) {
        if (CustomClickSFX == "-") return;
        if (!CustomClickSFX.empty()) PlayId(CustomClickSFX);
        else PlaySetting(&ItemConfigGlobalSetting::UIButtonClickSFX);
        return;
    }
    if (!NotInteractableSFX.empty()) PlayId(NotInteractableSFX);
    else PlaySetting(&ItemConfigGlobalSetting::UIButtonDisinteractableClickSFX);
}

void UISoundButton::OnPointerDown(platform::PointerEventData&) {
    if (IsSound(CustomDownSFX)) PlayId(CustomDownSFX);
}

void UISoundButton::OnPointerUp(platform::PointerEventData&) {
    if (IsSound(CustomUpSFX)) PlayId(CustomUpSFX);
}

void UISoundButton::OnPointerEnter(platform::PointerEventData&) {
    PlaySetting(&ItemConfigGlobalSetting::UIButtonEnterSFX);
}

void UISoundButton::OnPointerExit(platform::PointerEventData&) {
    PlaySetting(&ItemConfigGlobalSetting::UIButtonExitSFX);
}
