/*
 * Gives the chrono weapons their experience on the battle result screen and shows it in two
 * columns, primary and secondary. Build makes the columns and has to run before Show, which picks
 * between a weapons-only view, a view with a gain, and hiding. For a gain, CalculateEXP works out
 * one amount from the galaxy row and the battle or the finished run, and SetEXP hands it to each
 * weapon and counts its label up. The amounts go to ItemManager, and the labels read them back
 * from there.
 */
#include "rewards/UIBattleResultChronoWeapon.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "campaign/Item.h"
#include "campaign/ItemEXPContainer.h"
#include "campaign/ItemManager.h"
#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/ItemData.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIItemIconBox.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"

namespace {
// An unset cell counts as 0, so that source simply adds nothing.
int Roll(const std::shared_ptr<RandomInt>& value) {
    return value ? value->GetValue() : 0;
}

// The EXP the next level of an item needs, read before a gain; -1 at the last level.
int NextThreshold(const ItemData& record, platform::Label* host) {
    Item* view = record.ToItem(host ? host->gameObject() : nullptr);
    if (!view || !view->EXPContainer) return -1;
    const ItemEXPContainer& exp = *view->EXPContainer;
    // NextIndex points at the threshold still to be reached. With three thresholds, 2 gives the
    // last one, while 3 is past the end and means the last level.
    if (exp.NextIndex >= static_cast<int>(exp.EXPArray.size())) return -1;
    return ItemEXPContainer::Threshold(exp.EXPArray[static_cast<std::size_t>(exp.NextIndex)]);
}

platform::Label* MakeLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 pos) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, {420, 40});
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetRichText(true);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition(pos);
    return label;
}
}  // namespace

// Builds both columns under this object and leaves it hidden until Show. The description passed in
// is only kept, so that Show can move it, and it may be null.
void UIBattleResultChronoWeapon::Build(platform::RectTransform* successDesc) {
    SuccessDesc = successDesc;
    // Registered before the columns are made, because CreateIn below needs the template.
    UIItemIconBox::RegisterTemplate();
    auto* root = transform();
    // Fills the box and label members through references, so one body serves both columns. They
    // are 440 wide and stand 520 apart, at -260 and 260, which leaves a gap of 80.
    auto column = [&](const char* name, float x, UIItemIconBox*& box, platform::Label*& exp, platform::Label*& increase) {
        auto* node = platform::UIFactory::CreateObject(name, root);
        node->SetSizeDelta({440, 340});
        node->SetAnchoredPosition({x, 0});
        box = UIItemIconBox::CreateIn(node->transform());
        platform::RectTransform::Of(box->gameObject())->SetAnchoredPosition({0, 50});
        exp = MakeLabel("EXPText", node->transform(), 24, {0, -100});
        increase = MakeLabel("EXPIncreaseText", node->transform(), 26, {0, -140});
    };
    column("Primary", -260, Primary, PrimaryEXPText, PrimaryEXPIncreaseText);
    column("Secondary", 260, Secondary, SecondaryEXPText, SecondaryEXPIncreaseText);
    gameObject()->SetActive(false);
}

// Adds up one battle's experience. With 7 kills at 3, 10 for the win, 2 difficulties at 5 and a
// bonus of 4, it gives 21 + 10 + 10 + 4 = 45.
int UIBattleResultChronoWeapon::BattleEXP(int kills, int perKill, int perWin, int difficulties, int perDifficulty,
                                          int battleBonus) {
    return kills * perKill + perWin + difficulties * perDifficulty + battleBonus;
}

// Chooses what the panel shows. The weapons-only view comes first and ignores isShow, the galaxy
// and the description's position; pri and sec are used in that view alone, as the other one takes
// the weapons from the save.
void UIBattleResultChronoWeapon::Show(bool isShow, bool isComplete, bool isShowWeaponsOnly, const std::string& pri,
                                      const std::string& sec) {
    auto playGain = [] {
        auto settings = ConfigGlobalSetting::GetConfig();
        if (settings && settings->ChronoWeaponEXPGainSFX) settings->ChronoWeaponEXPGainSFX->Play(nullptr);
    };
    if (isShowWeaponsOnly) {
        gameObject()->SetActive(true);
        ShowWeaponsOnly(pri, sec);
        playGain();
        return;
    }
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    const bool hasWeapons = ItemManager::Instance().IsHaveWeaponSlots();
    // A gain needs all four: the request, a galaxy row, that row allowing weapon experience, and
    // weapon slots. If one is missing, the panel hides and the description moves to its other
    // position.
    if (isShow && galaxy && MyBool::IsTrue(galaxy->IsGainChronoWeaponEXP) && hasWeapons) {
        if (SuccessDesc) SuccessDesc->SetAnchoredPosition(SuccessDescShowPos);
        gameObject()->SetActive(true);
        playGain();
        CalculateEXP(isComplete);
        return;
    }
    if (SuccessDesc) SuccessDesc->SetAnchoredPosition(SuccessDescHidePos);
    gameObject()->SetActive(false);
}

// Needs a galaxy row, which Show has checked, and reads it without a further test. Each call gives
// experience again, so it must run once per result.
void UIBattleResultChronoWeapon::CalculateEXP(bool isComplete) {
    const auto& weapons = SaveData::Data->ChronoWeapons;
    const std::string pri = weapons.empty() ? std::string() : weapons[0];
    // A run that lists a single weapon feeds only that one.
    const std::string sec = weapons.size() > 1 ? weapons[1] : std::string();
    Primary->InitWithWeapon(pri, true);
    Secondary->InitWithWeapon(sec, false);
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    int a = 0;
    if (isComplete) {
        const auto& list = galaxy->ChronoWeaponEXPIfCompleteGalaxy;
        if (!list.empty()) {
            // Keeps the size index inside the list: with three entries, 5 becomes 2 and a negative
            // index becomes 0.
            const int index = std::clamp(SaveData::Data->GalaxySizeIndex, 0, static_cast<int>(list.size()) - 1);
            a = Roll(list[static_cast<size_t>(index)]);
        }
        a += ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::ExtraEXPBonusAfterGameFinished);
    } else {
        auto& battle = BattleManager::Instance();
        // Rolled once and then multiplied, so every kill in this battle is worth the same; the
        // difficulty value works likewise.
        const int perKill = Roll(galaxy->ChronoWeaponEXPPerUnitKill);
        const int perWin = Roll(galaxy->ChronoWeaponEXPPerWin);
        const int perDifficulty = Roll(galaxy->ChronoWeaponEXPPerDifficulty);
        a = BattleEXP(battle.DestroyedOpponentUnitsCount, perKill, perWin,
                      static_cast<int>(SaveData::Data->DifficultyList.size()), perDifficulty, battle.TempChronoWeaponsEXP);
    }
    // The amount is not split: 45 gives each of the two weapons 45.
    SetEXP(pri, a, PrimaryEXPText, PrimaryEXPIncreaseText);
    if (!sec.empty()) SetEXP(sec, a, SecondaryEXPText, SecondaryEXPIncreaseText);
}

// Gives the experience and writes both labels. An id without an item record gets nothing and
// leaves the labels as they are.
void UIBattleResultChronoWeapon::SetEXP(const std::string& id, int addEXP, platform::Label* exp,
                                        platform::Label* increaseEXP) {
    auto item = ItemManager::Instance().GetItem(id);
    if (!item) return;
    // Both values are read before the gain, since the gain may move the item on to its next
    // threshold. At 80 of 100, a gain of 30 counts from 80 to 110 of 100 and shows the level-up
    // text; a gain of 10 stops at 90 and shows "+10".
    const int next = NextThreshold(*item, exp);
    const int old = ItemManager::Instance().GetItemEXP(id);
    // The profile holding the gain is written by the stage end or the galaxy completion.
    ItemManager::Instance().GiveItemEXP(id, addEXP, false);
    // Stops a count still running from an earlier call, which would write over the new text. It is
    // found by its target, the label, set on the tween below.
    platform::Tween::Kill(exp);
    // At the last level there is nothing to count towards, so the first label is emptied. The
    // experience has been given all the same.
    if (next == -1) {
        ExtendFunc::SetText(exp, "", true);
        ExtendFunc::SetText(increaseEXP, TranslatedString::Get("Menu|Level_Is_Max")->ToString(), true);
        return;
    }
    const int now = ItemManager::Instance().GetItemEXP(id);
    auto write = [exp, next](float value) {
        ExtendFunc::SetText(exp, TranslatedString::Get("Menu|EXP_Is_X_Of_Y")->ToStringFormat(static_cast<int>(std::lround(value)), next),
                            true);
    };
    // Writes the old value at once, so the label does not show earlier text until the tween's
    // first step.
    write(static_cast<float>(old));
    platform::Tween::Value(static_cast<float>(old), static_cast<float>(now), CountDuration, write).SetTarget(exp);
    ExtendFunc::SetText(increaseEXP,
                        now < next ? fmt::format("+{}", addEXP) : TranslatedString::Get("ItemEffect|Level_Up")->ToString(),
                        true);
}

// Uses SetEXP with a gain of 0 to show where each weapon stands: the count runs from a value to
// itself, and below the last level the second label reads "+0".
void UIBattleResultChronoWeapon::ShowWeaponsOnly(const std::string& pri, const std::string& sec) {
    Primary->InitWithWeapon(pri, true);
    Secondary->InitWithWeapon(sec, false);
    SetEXP(pri, 0, PrimaryEXPText, PrimaryEXPIncreaseText);
    SetEXP(sec, 0, SecondaryEXPText, SecondaryEXPIncreaseText);
}
