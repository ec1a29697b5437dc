/*
 * Keeps the run's currency amounts in the save record and tells the game about each change made
 * here. Gains and costs, single or in lists, are turned into signed deltas that end in SetMoney,
 * which clamps, stores, checks achievements and then sends its events. Reading and testing go
 * through GetMoney, so an unknown currency is reported in one way. The flying icons are separate
 * from this: they take pooled objects, move them by a tween sequence and hand them back, without
 * touching any amount.
 */
#include "campaign/MoneyManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "save/AchievementManager.h"
#include "save/SaveData.h"
#include "ui/UINonRaycastTargetImage.h"

namespace {
// Null means either that no run record is loaded or that the record lacks the currency; callers
// treat both alike.
const int* Held(const std::string& id) {
    return SaveData::Data ? SaveData::Data->Money.Find(id) : nullptr;
}

void ReportMissing(const std::string& id) {
    Logger::LogError(fmt::format("The run holds no currency \"{}\"", id));
}

std::string IdOf(const StringIntPair& pair) {
    return MyString::ToText(pair.Str);
}

int AmountOf(const StringIntPair& pair) {
    return MyInt::ToInt(pair.Int);
}

// A pooled icon of the currency at a world position; none when the template cannot be spawned.
platform::RectTransform* SpawnIcon(const std::string& id, platform::Transform* parent, platform::Vector3 startPos) {
    platform::Transform* tran =
        Factory::Instance().Create("NonRaycastTargetImage", {}, platform::Quaternion::identity(), parent);
    if (!tran) return nullptr;
    auto* icon = tran->gameObject()->GetComponent<UINonRaycastTargetImage>();
    // A currency without a row or icon still gets its flying object, only with an empty sprite
    // path.
    auto row = ConfigManager::Instance().GetConfig<ConfigMoney>()->GetItem(id);
    if (icon && icon->Icon) {
        const platform::Sprite* sprite = row && row->Icon ? row->Icon->Sprite() : nullptr;
        std::string path = sprite ? sprite->imagePath : std::string();
        // Pooled icons often still show the right picture, so the sprite is set only when its path
        // differs.
        if (icon->Icon->sprite() != path) icon->Icon->SetSprite(std::move(path));
    }
    auto* rect = platform::RectTransform::GetOrAdd(tran->gameObject());
    if (auto settings = ConfigGlobalSetting::GetConfig()) rect->SetSizeDelta(settings->MoneyPopVFXIconSize);
    tran->SetPosition(startPos);
    return rect;
}

// The sequence returns its icon to the pool when it ends, and dies with the icon.
void Launch(const platform::SequenceHandle& sequence, platform::RectTransform* rect) {
    platform::GameObject* go = rect->gameObject();
    // The callback runs later, when the icon may already be gone, so it holds a weak reference and
    // looks before it returns the icon.
    platform::Weak<platform::GameObject> weak(go);
    sequence.SetLink(go).SetTarget(go).OnComplete([weak] {
        if (platform::GameObject* icon = weak.Get()) Factory::Instance().Destroy(icon->transform());
    });
}
}  // namespace

int MoneyManager::GetMoney(const std::string& id) const {
    const int* amount = Held(id);
    if (!amount) {
        ReportMissing(id);
        return 0;
    }
    return *amount;
}

// Takes the new total, not a change. Setting the amount already held still stores it and sends the
// events.
void MoneyManager::SetMoney(const std::string& id, int count) {
    const int* held = Held(id);
    if (!held) {
        ReportMissing(id);
        return;
    }
    // Copied before the write, because held points at the stored amount and the events need the
    // former one.
    const int old = *held;
    const int stored = std::max(0, count);
    SaveData::Data->Money[id] = stored;
    AchievementManager::Instance().CheckAchievements(EAchievement::MoneyMoreThan);
    auto& bus = GameEventDispatcher::Instance();
    // Tests the requested count but reports the stored one. Holding 30 and asking for -20 sends a
    // reduction from 30 to 0. An equal count falls to the other branch and is announced as an
    // addition.
    if (old > count)
        bus.Dispatch(CommonValue::GameEvent_GamePlay_MoneyReduce, id, old, stored);
    else
        bus.Dispatch(CommonValue::GameEvent_GamePlay_MoneyAdd, id, old, stored);
    // Comes last and for both directions, so a listener that only needs the new amount can use
    // this event alone.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_MoneyUpdate, id, stored);
}

void MoneyManager::AddMoney(const std::string& id, int delta) {
    // Unlike SetMoney with an unchanged amount, a zero delta sends no events and does not check
    // the currency.
    if (delta == 0) return;
    SetMoney(id, GetMoney(id) + delta);
}

// Rounding is done for each pair, not for the sum: two pairs of 5 at a factor of 0.5 add 2 and 2.
// A pair that comes to 0 changes nothing.
void MoneyManager::AddMoney(const MoneyList& money, float factor) {
    for (const auto& pair : money)
        if (pair) AddMoney(IdOf(*pair), ExtendFunc::ToInt(static_cast<float>(AmountOf(*pair)) * factor));
}

void MoneyManager::AddMoney(const std::shared_ptr<MoneyList>& money, float factor) {
    if (money) AddMoney(*money, factor);
}

// Pairs are taken one by one, each with its own events, so a listener can run while later pairs
// are still unpaid. Test with IsMoneyEnough first if the whole price must be covered.
void MoneyManager::Cost(const MoneyList& money) {
    for (const auto& pair : money)
        if (pair) AddMoney(IdOf(*pair), -AmountOf(*pair));
}

void MoneyManager::Cost(const std::shared_ptr<MoneyList>& money) {
    if (money) Cost(*money);
}

bool MoneyManager::IsMoneyEnough(const MoneyList* money) const {
    if (!money) return true;
    // Stops at the first pair that falls short. An unknown currency reads as 0, so it fails for a
    // positive amount and passes for 0, with an error line either way.
    for (const auto& pair : *money)
        if (pair && !IsMoneyEnough(IdOf(*pair), AmountOf(*pair))) return false;
    return true;
}

// Does not go through SetMoney, so none of its events or achievement checks are raised from here.
void MoneyManager::ResetMoneyToLastSave() {
    SaveData::LoadMoney();
}

void MoneyManager::ShowMoneyIconsAtUIPosAndMoveToUIPos(const std::string& id, int count, platform::Transform* parent,
                                                       platform::Vector3 startPos, platform::Vector3 endPos,
                                                       float rndPosRadius, float duration1, float pauseDuration,
                                                       float duration2) {
    for (int i = 0; i < count; ++i) {
        platform::RectTransform* rect = SpawnIcon(id, parent, startPos);
        // Icons already launched keep flying and return themselves; only the rest are given up.
        if (!rect) return;
        platform::Vector2 scatter = platform::Random::insideUnitCircle() * rndPosRadius;
        // The first step is relative, so scatter is an offset from the start, not a place. All
        // icons run in step and end after duration1 + pauseDuration + duration2.
        auto sequence = platform::Tween::Sequence()
                            .Append(platform::Tween::AnchorPos(rect, scatter, duration1).SetRelative())
                            .AppendInterval(pauseDuration)
                            .Append(platform::Tween::Move(rect->transform(), endPos, duration2));
        Launch(sequence, rect);
    }
}

void MoneyManager::ShowStealMoney(const std::string& id, int count, platform::Transform* parent,
                                  platform::Vector3 startPos, platform::Vector2 centerAnchorPos,
                                  platform::Vector3 endPos, float rndPosRadius, float timeInterval, float duration1,
                                  float duration2, float pauseDuration, float duration3) {
    for (int i = 0; i < count; ++i) {
        platform::RectTransform* rect = SpawnIcon(id, parent, startPos);
        if (!rect) return;
        platform::Vector2 scatter = platform::Random::insideUnitCircle() * rndPosRadius;
        // The first wait staggers the icons: with a timeInterval of 0.1, icon 3 leaves after 0.3
        // and stays that far behind icon 0 to the end. The hop's target is absolute, the gathering
        // point plus this icon's own scatter.
        auto sequence = platform::Tween::Sequence()
                            .AppendInterval(static_cast<float>(i) * timeInterval)
                            .Append(platform::Tween::AnchorPos(rect, centerAnchorPos, duration1))
                            .Append(platform::Tween::AnchorJump(rect, centerAnchorPos + scatter, 10, 1, duration2))
                            .AppendInterval(pauseDuration)
                            .Append(platform::Tween::Move(rect->transform(), endPos, duration3));
        Launch(sequence, rect);
    }
}
