/*
 * Runs one switchable row of the difficulty options. BuildTemplate lays out the pooled row, Awake
 * ties the toggle to the state label, and Init looks up the config line and decides between a
 * locked row and a usable one. After that each notified toggle change passes through
 * OnValueChanged to RefreshState, so the label follows the switch.
 */
#include "frontend/UIItemOptionDifficulty.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/StarMapTables.h"
#include "frontend/DifficultyMenuLooks.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/Toggle.h"
#include "presentation/UISoundButton.h"
#include "save/UserData.h"

using namespace difficulty_menu_looks;
using platform::Color;
using platform::UIFactory;

void UIItemOptionDifficulty::BuildTemplate(platform::GameObject& go) {
    const platform::Vector2 size{640, 84};
    auto* face = ItemFace(go, size, kItem);
    face->SetRaycastTarget(false);
    auto* item = go.AddComponent<UIItemOptionDifficulty>();
    platform::Transform* root = go.transform();
    item->Toggle = UIFactory::CreateToggle("Toggle", root, "", {44, 44});
    platform::RectTransform::Of(item->Toggle->gameObject())->SetAnchoredPosition({-285, 0});
    if (auto* check = item->Toggle->graphic()) check->SetColor(Color(0.1f, 0.55f, 0.3f, 1));
    item->Toggle->gameObject()->AddComponent<UISoundButton>();
    item->Name = Line("Name", root, 24, {400, 34}, {-45, 20}, kBright, platform::TextAlignment::Left);
    item->Desc = Line("Desc", root, 17, {540, 40}, {25, -20}, kSoft, platform::TextAlignment::TopLeft);
    item->Desc->SetWrapping(true);
    item->State = Line("State", root, 20, {140, 34}, {240, 20}, kGold, platform::TextAlignment::Right);
}

void UIItemOptionDifficulty::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("UIItemOptionDifficulty"))
        pools.RegisterTemplate(std::string("UIItemOptionDifficulty"), platform::PoolFiller(BuildTemplate));
}

void UIItemOptionDifficulty::Awake() {
    BaseUI::Awake();
    // Subscribed here rather than in Init, so that filling a recycled row again does not add a
    // second listener.
    if (Toggle) Toggle->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); });
}

void UIItemOptionDifficulty::OnDespawned() {
    // Switching off with notification also puts the state label back through the listener.
    if (Toggle) Toggle->SetIsOn(false);
    BaseUI::OnDespawned();
}

void UIItemOptionDifficulty::Init(const std::string& id, bool isOn) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigDifficulty>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    if (!ConfigLine || !Toggle) return;
    if (Name) Name->SetText(TextOf(ConfigLine->Name));
    const std::string emblem = MyString::ToText(ConfigLine->NeedEmblem);
    const UserDataStruct* profile = UserData::Data.get();
    auto has = [](const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    // A row that names no emblem is open to everybody. If one is named, a missing profile counts
    // the same as a profile without that emblem.
    if (!emblem.empty() && !(profile && has(profile->Emblems, emblem))) {
        if (Desc) Desc->SetText(TextOf(ConfigLine->DisabledDesc));
        Toggle->SetIsOn(false);
        Toggle->SetInteractable(false);
        // This has to come after SetIsOn(false): a change there notifies the listener, which
        // writes the ordinary "off" text over the label.
        if (State) State->SetText(Text("Menu|Disabled"));
        return;
    }
    if (Desc) Desc->SetText(TextOf(ConfigLine->Detail));
    // A modifier a finished run used starts switched on.
    const bool on = isOn || (profile && !profile->FinishDifficultyList.empty() &&
                             has(profile->FinishDifficultyList, ConfigLine->ID));
    // Set silently, so the label is refreshed explicitly on the next line. With isOn false and
    // this ID in FinishDifficultyList, the row still starts on.
    Toggle->SetIsOnWithoutNotify(on);
    RefreshState(on);
    Toggle->SetInteractable(true);
}

void UIItemOptionDifficulty::RefreshState(bool value) {
    if (State) State->SetText(Text(value ? "Menu|Actived" : "Menu|Disactived"));
}

void UIItemOptionDifficulty::OnValueChanged(bool value) {
    RefreshState(value);
}
