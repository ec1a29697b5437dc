#pragma once
// The text that floats up above a unit when a buff is attached to it, seen only where the human
// side sees the unit.
#include "platform/tween/TweenHandle.h"
#include "units/BaseUnitBar.h"

class Buff;
class Player;
namespace platform {
class CanvasGroup;
class GameObject;
class Label;
class RectTransform;
}  // namespace platform

class BuffAttachTextBar : public BaseUnitBar {
public:
    platform::RectTransform* Box = nullptr;
    platform::CanvasGroup* BoxCG = nullptr;
    platform::Label* NewBuffText = nullptr;
    // Made on the first text and replayed from its start for later ones.
    platform::SequenceHandle NewBuffTextSeq;
    Player* MainPlayer = nullptr;

    virtual void Init(Unit* unit);
    void PopBuffAttachedText(Buff* buff);

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Update() override;
};
