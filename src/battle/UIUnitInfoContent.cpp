#include "battle/UIUnitInfoContent.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"

void UIUnitInfoContent::Init(platform::Vector3 worldPos, platform::Vector3 offset) {
    WorldPos = worldPos;
    UIOffset = offset;
}

void UIUnitInfoContent::ShowBuffs(const std::vector<std::string>& ids, Unit* owner) {
    ShowingBuffIDs = ids;
    ShowingUnit = owner;
}

void UIUnitInfoContent::Clear() {
    ShowingBuffIDs.clear();
    ShowingUnit = nullptr;
}

void UIUnitInfoContent::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go);
    auto* content = go.AddComponent<UIUnitInfoContent>();
    content->Canvas = go.AddComponent<platform::CanvasGroup>();
}
