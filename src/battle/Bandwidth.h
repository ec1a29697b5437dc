#pragma once
// One bandwidth pip of a side's panel: a short unit, or one unit of the long limit that is filled
// or empty. Pooled as "Bandwidth"; the panel of the side lays it out.
#include <memory>
#include <string>

#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

class ItemConfigBandwidth;
class Player;
class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace platform

class Bandwidth : public BaseUI {
public:
    platform::Image* Frame = nullptr;
    platform::Image* Fill = nullptr;
    bool IsShortBandWidth = true;
    bool IsEmpty = true;
    Player* Owner = nullptr;
    platform::TweenHandle BlinkTweener;
    platform::ParticleSystem* AppearVFX = nullptr;
    platform::ParticleSystem* Symbols = nullptr;
    std::shared_ptr<ItemConfigBandwidth> ConfigLine;
    UIPopDescBox* DescBox = nullptr;

    void Init(Player* side, const std::string& id, bool isShort, bool isEmpty);
    void Blink(bool isBlink);
    void StartShowAnim();
    void Hide(bool isAutoRemove);
    void ClearAllAnim();

    // Whether the pip shows filled: a blinking pip counts as filled.
    bool IsBlinking() const;

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);
};
