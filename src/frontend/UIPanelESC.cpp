/*
 * Runs the pause panel that covers the game with a blurred, darkened view and one of two menus.
 * TryShow decides whether it may open; BuildUI creates both menus, and each opening then activates
 * the one for a stage or for the star map and refreshes the texts. The remaining methods serve the
 * menus' entries: they make and label buttons, ask for confirmation, and lead on to the options
 * and items panels. The panel keeps its blur pointed at a live camera, since scenes may change
 * while it exists.
 */
#include "frontend/UIPanelESC.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "data/MyBool.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "frontend/UIESCMenuInStage.h"
#include "frontend/UIPanelOption.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "presentation/UISoundButton.h"
#include "rewards/UIPanelItems.h"
#include "starmap/UIESCMenuInStrategy.h"
#include "ui/FrostedGlass.h"
#include "ui/PanelButton.h"
#include "ui/UIManager.h"

namespace {
constexpr float kRefusalSeconds = 1;
constexpr float kRowHeight = 76;
}  // namespace

// Opening is free without a main player or on the star map. In battle the player's current state
// must allow it, and having no state counts as a refusal.
bool UIPanelESC::TryShow() {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    bool mayOpen = !human || StrategyManager::Instance().IsInStrategy();
    if (!mayOpen) {
        auto state = human->GetState();
        mayOpen = state && MyBool::IsTrue(state->CanOpenESC);
    }
    if (mayOpen) return Show();
    // While a movie plays or the battle camera is moving or focusing, the request is dropped
    // silently; otherwise the player is told why for one second. Both cases return false.
    CameraController* camera = CameraController::Instance();
    if (UIManager::Instance().IsMovieUIOpened() ||
        (camera && (camera->IsBattleCameraPlaying || camera->IsFocusingCamera)))
        return false;
    UIManager::Instance().ShowMessage("Battle|Not_Player_Turn_To_Open_ESC", kRefusalSeconds);
    return false;
}

platform::Camera* UIPanelESC::CameraBehind() {
    // An interface drawn straight over the screen has no camera of its own: the battle camera then
    // draws what lies behind the panel.
    platform::Camera* ui = UIManager::Instance().GetUICamera();
    return ui ? ui : platform::Camera::main();
}

void UIPanelESC::OnShowViewStart() {
    UIPanelBase<UIPanelESC>::OnShowViewStart();
    // The cameras of a scene loaded since the panel was built.
    if (Glass && !Glass->UICamera) {
        Glass->UICamera = CameraBehind();
        Glass->RefreshBackground();
    }
    // This one flag drives both menus, so exactly one is visible. The texts of both are refreshed,
    // the hidden one's too.
    const bool inStage = StageManager::Instance().IsInStage;
    if (MenuInStage) {
        MenuInStage->gameObject()->SetActive(inStage);
        MenuInStage->RefreshTexts();
    }
    if (MenuInStrategy) {
        MenuInStrategy->gameObject()->SetActive(!inStage);
        MenuInStrategy->RefreshTexts();
    }
    if (auto settings = AudioManager::GlobalSettings(); settings && settings->PanelESCSFX)
        settings->PanelESCSFX->Play(nullptr);
}

void UIPanelESC::OnHideViewStart() {
    UIPanelBase<UIPanelESC>::OnHideViewStart();
}

void UIPanelESC::OnCancel() {
    UIPanelBase<UIPanelESC>::OnCancel();
}

void UIPanelESC::BuildUI() {
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    // What lies behind the panel, blurred, under its dark veil.
    auto* glass = platform::UIFactory::CreateImage("FrostedGlass", transform(), {1920, 1080}, platform::Color::white());
    glass->rectTransform()->StretchToParent();
    // The blur must not catch clicks; the mask above it does, and closes the panel.
    glass->SetRaycastTarget(false);
    // The image is switched off while the component is added and given its camera, so that
    // FrostedGlass first becomes active with UICamera already set.
    glass->gameObject()->SetActive(false);
    Glass = glass->gameObject()->AddComponent<FrostedGlass>();
    Glass->UICamera = CameraBehind();
    glass->gameObject()->SetActive(true);
    Mask = platform::UIFactory::CreateImage("Mask", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.6f));
    Mask->rectTransform()->StretchToParent();
    auto* maskButton = Mask->gameObject()->AddComponent<platform::Button>();
    maskButton->SetTargetGraphic(Mask);
    maskButton->onClick.AddListener([this] { Hide(); });
    MenuInStage = UIESCMenuInStage::Build(transform());
    MenuInStrategy = UIESCMenuInStrategy::Build(transform());
    // A starting state only; OnShowViewStart picks the menu at each opening.
    MenuInStrategy->gameObject()->SetActive(false);
}

// The button starts without text; SetButtonText fills it in.
platform::UIViewButton* UIPanelESC::MenuButton(const char* name, platform::Transform* parent, int row) {
    auto* button = platform::UIViewButton::Create("General", name, parent, "", {340, 60});
    WearPanelPlate(button->button(), 28);
    // Rows count downward from 0: row 0 sits at 190, row 1 at 114, row 3 at -38. With buttons 60
    // high, the step of 76 leaves a gap of 16.
    platform::RectTransform::GetOrAdd(button->gameObject())->SetAnchoredPosition({0, 190 - row * kRowHeight});
    button->gameObject()->AddComponent<UISoundButton>();
    return button;
}

void UIPanelESC::SetButtonText(platform::UIViewButton* button, const char* key) {
    if (button) button->SetText(TranslatedString::Get(key)->ToString());
}

// Answers and actions are matched by position: Cancel has no action, Sure runs onSure. Reordering
// one list without the other would run the action on Cancel.
void UIPanelESC::AskThen(const char* key, std::function<void()> onSure) {
    auto text = [](const char* k) { return TranslatedString::Get(k)->ToString(); };
    UIManager::Instance().PopQuestion("", text(key), "", std::vector<std::string>{text("Menu|Cancel"), text("Menu|Sure")},
                                      std::vector<UIManager::Action>{nullptr, std::move(onSure)});
}

void UIPanelESC::ShowOptions() {
    if (UIPanelOption* option = UIPanelOption::Get()) option->Show();
}

// The pause panel is hidden first, so the two are not open together; showing the options, by
// contrast, leaves it open.
void UIPanelESC::ShowItems() {
    if (UIPanelESC* pause = Get()) pause->Hide();
    if (UIPanelItems* items = UIPanelItems::Get()) items->Show();
}
