#pragma once
// The unit info card of the battle interface ("PanelBattleInfo/UnitInfo"): the unit's card picture,
// name, descriptions and quote, fading in after a delay with keyword boxes beside it.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
class Transform;
}  // namespace platform
class ItemConfigCard;
class Unit;
class UIKeywordContent;

class UIUnitInfo : public platform::Component {
public:
    platform::Image* Icon = nullptr;
    platform::Image* BG = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* CardDesc = nullptr;
    platform::Label* UnitDesc = nullptr;
    platform::Label* Quote = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    // The keyword boxes shown beside the card now; none when hidden.
    std::shared_ptr<std::vector<UIKeywordContent*>> Keywords;
    platform::SequenceHandle FadeInTweener;
    platform::TweenHandle FadeOutTweener;
    std::shared_ptr<ItemConfigCard> CardConfig;
    // The unit row shown; empty while hidden.
    std::string CurrentUnitID;

    // Showing the same unit row again does nothing.
    void Init(Unit* unit);
    void Hide();
    void FadeIn();
    void FadeOut();
    void ShowKeywords();
    void HideKeywords();
    void Refresh();

    // Builds the card under the battle information panel.
    static UIUnitInfo* Build(platform::Transform* parent);

protected:
    bool WantsFrameCalls() const override { return false; }
};
