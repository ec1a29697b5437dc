#pragma once
// One draw-pile widget of the human side (template "DrawPile" under "PanelPlayerDraw/DrawPileContent"):
// the cards of one rank left in the draw pile. It lights up while a card of the rank can be drawn,
// draws one on a click and lists the rank's cards on a right click or a long press.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/BaseUI.h"

class ItemConfigCardRank;
class Phase;
class Player;
namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class ParticleSystem;
}  // namespace platform

class DrawPile : public BaseUI {
public:
    static constexpr float LongPressSeconds = 0.9f;

    platform::Weak<platform::Image> DrawPileBG;
    platform::Weak<platform::Button> DrawPileBtn;
    platform::Weak<platform::Label> CountText;
    platform::Weak<platform::ParticleSystem> CanDrawVFX;
    bool IsCanDraw = false;
    bool IsCanDrawOri = false;
    std::shared_ptr<ItemConfigCardRank> ConfigLine;
    float LongPressTimer = -1;

    static void BuildTemplate(platform::GameObject& go);

    void InitDrawPile(Player* player, const std::string& id, int count);
    void SetCount(int count);
    void SetCanDraw(bool isCan);
    void ShowCanDrawVFX(bool isCan);
    virtual void OnHideCardPanel();
    virtual void OnShowCardPanel();
    // The rank's bandwidth cost; 0 without a rank row.
    int BandwidthCost() const;
    static int CostOfRank(const std::string& rank);

    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerDown();
    // The button's click; the draw-pile keys use it too.
    virtual void OnPointerClick();
    void OnPointerRightClick();
    virtual bool IsBtnInteractable() const;

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Update() override;

private:
    void OnPlayerBandwidthChanged(Player* side, int total);
    void OnPhaseWillExecute(Phase* phase);
    void AddListeners();
    void RemoveListeners();
    bool m_listening = false;
};
