/*
 * Runs one pooled emblem that the player claims with a click once its required difficulty is
 * finished. The state is not stored in the item: Refresh works it out from the profile and sets
 * tint, claimed mark, button and blinking to match. OnClick writes the claim to the profile, hands
 * out the rewards, saves, and refreshes the item before telling listeners. Blinking is applied in
 * a later frame, with m_blinkUse letting only the newest request take effect.
 */
#include "frontend/UIItemEmblem.h"

#include <algorithm>

#include "campaign/ItemManager.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/EmojiText.h"
#include "data/ImagePath.h"
#include "data/MyValue.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "frontend/DifficultyMenuLooks.h"
#include "frontend/UIPanelQuestion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/pool/PoolManager.h"
#include "platform/store/TavoAuxsSDK.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "presentation/UISoundButton.h"
#include "save/AchievementManager.h"
#include "save/UserData.h"
#include "ui/AutoBlinkImageColor.h"
#include "ui/AutoBlinkTextColor.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

using namespace difficulty_menu_looks;
using platform::Color;
using platform::UIFactory;

namespace {

const Color kLockedTint{0.45f, 0.45f, 0.5f, 1};

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void UIItemEmblem::BuildTemplate(platform::GameObject& go) {
    const platform::Vector2 size{260, 230};
    auto* face = ItemFace(go, size, Color(0.07f, 0.09f, 0.16f, 0.95f));
    // The card itself takes no pointer events; the button of the same size above it does.
    face->SetRaycastTarget(false);
    auto* item = go.AddComponent<UIItemEmblem>();
    auto* button = platform::UIViewButton::Create("General", "Btn", go.transform(), "", size);
    // The button's image is made fully transparent, so the card and the icon give the look while
    // the button only takes the clicks.
    if (auto* image = button->gameObject()->GetComponent<platform::Image>()) image->SetColor(Color(0, 0, 0, 0));
    button->gameObject()->AddComponent<UISoundButton>();
    // The leading colons are needed: inside this class the plain name UIBtn means the member, not
    // the type.
    item->UIBtn = button->gameObject()->AddComponent<::UIBtn>();
    platform::Transform* b = button->transform();
    // The glow behind the icon blinks while the emblem waits to be claimed.
    auto* glow = UIFactory::CreateImage("Glow", b, {150, 150}, Color(0, 0, 0, 0));
    glow->rectTransform()->SetAnchoredPosition({0, 28});
    glow->SetRaycastTarget(false);
    item->BlinkImage = glow->gameObject()->AddComponent<AutoBlinkImageColor>();
    // Both ends have the same colour and differ only in alpha, 0 to 0.75, so the glow fades in and
    // out without changing hue.
    item->BlinkImage->FromColor = Color(1, 0.82f, 0.4f, 0);
    item->BlinkImage->ToColor = Color(1, 0.82f, 0.4f, 0.75f);
    item->Icon = UIFactory::CreateImage("Icon", b, {120, 120});
    item->Icon->rectTransform()->SetAnchoredPosition({0, 28});
    item->Icon->SetRaycastTarget(false);
    item->Lock = UIFactory::CreateImage("Lock", b, {40, 40}, kLockedTint);
    item->Lock->rectTransform()->SetAnchoredPosition({90, 80});
    item->Lock->SetRaycastTarget(false);
    item->Clear = UIFactory::CreateImage("Clear", b, {150, 34}, Color(0.12f, 0.45f, 0.25f, 1));
    item->Clear->rectTransform()->SetAnchoredPosition({0, -88});
    item->Clear->SetRaycastTarget(false);
    Line("Text", item->Clear->transform(), 19, {150, 34}, {0, 0}, Color(1, 1, 1, 1))->SetText(Text("Menu|Emblem_Claimed"));
    item->Name = Line("Name", b, 22, {240, 36}, {0, -52}, kBright);
    // Sits on the name label itself, so blinking runs the name between its normal bright colour
    // and gold.
    item->BlinkText = item->Name->gameObject()->AddComponent<AutoBlinkTextColor>();
    item->BlinkText->FromColor = kBright;
    item->BlinkText->ToColor = kGold;
}

void UIItemEmblem::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("UIItemEmblem"))
        pools.RegisterTemplate(std::string("UIItemEmblem"), platform::PoolFiller(BuildTemplate));
}

// The listener is bound here and not in Init, which may run again for another row; binding there
// would make one click call OnClick several times.
void UIItemEmblem::Awake() {
    BaseUI::Awake();
    if (auto* button = UIBtn ? UIBtn->gameObject()->GetComponent<platform::UIViewButton>() : nullptr)
        button->onClick.AddListener([this] { OnClick(); });
}

// An id without a row leaves ConfigLine null. Both state tests then answer false, so Refresh shows
// the emblem as locked.
void UIItemEmblem::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigEmblem>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    if (Icon) ExtendFunc::SetImage(Icon, ConfigLine ? ConfigLine->Icon : nullptr);
    if (Name) EmojiText::Get(Name)->SetText(ConfigLine ? TextOf(ConfigLine->Name) : std::string(), true, nullptr, false);
    // The claimed mark's word follows the language of the moment.
    if (platform::Transform* t = Clear ? Clear->transform()->Find("Text") : nullptr)
        t->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Emblem_Claimed"));
    Refresh();
}

bool UIItemEmblem::IsEmblemAcquired() const {
    return ConfigLine && UserData::Data && Contains(UserData::Data->Emblems, ConfigLine->ID);
}

// The required difficulty is a table cell; its text must equal an id in the finished list exactly.
bool UIItemEmblem::IsDifficultyMet() const {
    return ConfigLine && UserData::Data &&
           Contains(UserData::Data->FinishDifficultyList, MyString::ToText(ConfigLine->RequireDifficulty));
}

// The claimed test comes first, because a claimed emblem's difficulty is normally finished too and
// would otherwise look claimable again. Each branch sets all four parts, so nothing remains from
// an earlier state or an earlier row of the pooled item.
void UIItemEmblem::Refresh() {
    if (IsEmblemAcquired()) {
        SetLock(false);
        SetClear(true);
        SetInteractable(false);
        SetBlink(false);
    } else if (IsDifficultyMet()) {
        SetLock(false);
        SetClear(false);
        SetInteractable(true);
        SetBlink(true);
    } else {
        SetLock(true);
        SetClear(false);
        SetInteractable(false);
        SetBlink(false);
    }
}

// The locked state is shown by tinting the icon; the Lock image stays hidden either way.
void UIItemEmblem::SetLock(bool isLock) {
    if (Lock) Lock->gameObject()->SetActive(false);
    if (Icon) Icon->SetColor(isLock ? kLockedTint : Color::white());
}

void UIItemEmblem::SetClear(bool isClear) {
    if (Clear) Clear->gameObject()->SetActive(isClear);
    // Called with false as well, to take the grey off an icon that was shown as claimed before.
    if (Icon) UIManager::Instance().SetUIGray(isClear, Icon->transform());
}

void UIItemEmblem::SetInteractable(bool isInteractable) {
    if (UIBtn) UIBtn->SetInteractable(isInteractable);
}

// Each request takes a new number, which outdates those still waiting. If two calls in one frame
// get 1 and 2, the callback for 1 finds m_blinkUse at 2 and returns, and only the second is
// applied.
void UIItemEmblem::SetBlink(bool isBlink) {
    ApplyBlinkNextFrame(isBlink, ++m_blinkUse);
}

void UIItemEmblem::ApplyBlinkNextFrame(bool isBlink, int use) {
    platform::Weak<UIItemEmblem> self(this);
    TimerManager::Instance().SetNextFrameAndForget([self, isBlink, use] {
        UIItemEmblem* item = self.Get();
        if (!item || item->m_blinkUse != use) return;  // a later state has taken over
        // A blinker starts its blink when it first runs; until then there is nothing to pause.
        const bool started = (!item->BlinkImage || item->BlinkImage->BlinkTweener.IsActive()) &&
                             (!item->BlinkText || item->BlinkText->BlinkTweener.IsActive());
        if (!started) {
            // Tries again next frame under the same number, so the chain ends when the blinkers
            // run, the item is gone or a newer SetBlink call arrives.
            item->ApplyBlinkNextFrame(isBlink, use);
            return;
        }
        if (item->BlinkImage) {
            if (isBlink) item->BlinkImage->Play();
            else item->BlinkImage->Pause();
        }
        if (item->BlinkText) {
            if (isBlink) item->BlinkText->Play();
            else item->BlinkText->Pause();
        }
    });
}

// The button reaches this only while Refresh has left it interactable, which is the claimable
// state. The acquired test keeps a repeated call from adding the emblem and paying its rewards
// twice.
void UIItemEmblem::OnClick() {
    if (!ConfigLine || !UserData::Data || IsEmblemAcquired()) return;
    UserDataStruct& profile = *UserData::Data;
    // Added first, so the emblem is already in the profile when the achievements are checked.
    profile.Emblems.push_back(ConfigLine->ID);
    if (ConfigLine->ID == "main_emblem_1") platform::store::TavoAuxsSDK::openCommentDialog();
    AchievementManager::Instance().CheckAchievements(EAchievement::GetEmblem);
    std::string message = TextOf(ConfigLine->Desc);
    // Puts a line break only between lines, so an emblem without a description does not start its
    // message with an empty one.
    auto addLine = [&message](const std::string& line) { message += (message.empty() ? "" : "\n") + line; };
    const int bonus = ValueOr(ConfigLine->BonusStrangelet);
    if (bonus != 0) {
        profile.AddStrangelet(bonus);
        addLine(TranslatedString::Get("Menu|X_Strangelet_Acquired")->ToStringFormat(bonus));
    }
    if (!ConfigLine->UnlockItems.empty()) {
        auto* items = ConfigManager::Instance().GetConfig<ConfigItem>();
        std::string names;
        for (const auto& cell : ConfigLine->UnlockItems) {
            const std::string id = MyString::ToText(cell);
            ItemManager::Instance().AcquireItem(id, true, true);
            auto row = items ? items->GetItem(id) : nullptr;
            if (!names.empty()) names += TranslatedString::Punctuation("Comma")->ToString();
            // An item without a row is still acquired and is listed by its id.
            names += row ? TextOf(row->Name) : id;
        }
        addLine(TranslatedString::Get("Menu|Unlock_The_X")->ToStringFormat(names));
    }
    // Saved once the emblem, bonus and unlocks have all been given, and before the message opens.
    UserData::Save();
    UIPanelQuestion::Question(Text("Menu|Emblem_Acquired"), message, "", {}, {}, "", false, nullptr);
    // The item already shows its claimed state when listeners hear of the claim.
    Refresh();
    GameEventDispatcher::Instance().Dispatch("GameEvent_UI_EmblemAcquired");
}
