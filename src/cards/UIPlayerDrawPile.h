#pragma once
// The container of the draw-pile widgets ("DrawPileContent" of "PanelPlayerDraw") with the
// draw-pile highlight and the guide markers; it shows for a battle and goes with it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
class ParticleSystem;
class Transform;
}  // namespace platform

class UIPlayerDrawPile : public platform::Component {
public:
    platform::Weak<platform::GridLayoutGroup> Grid;
    platform::Weak<platform::ParticleSystem> Notify;
    platform::Weak<platform::GameObject> GuideDrawPile;
    platform::Weak<platform::GameObject> GuideFlipCard;
    platform::Weak<platform::GameObject> GuideFastFlipCard;

    // Builds "DrawPileContent" with its highlight and markers under the draw panel.
    static UIPlayerDrawPile* Build(platform::Transform* panel);

    void Refresh();
    void ShowNotify(bool isShow);
    void ShowGuideOfDrawPile(bool isShow);
    void ShowGuideOfFlipCard(bool isShow);
    void ShowGuideOfFastFlipCard(bool isShow);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void OnBattleStart();
    void OnBattleOver(bool isWin);
    void OnShowMovieUI();
    void OnHideMovieUI();
    void ShowWithHighlight(bool isShow);
};
