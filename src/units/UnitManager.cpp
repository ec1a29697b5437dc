/*
 * Creates the battle's units, their bars, projectiles, air drops, beams and links, and keeps lists
 * of the live ones so they can be found and cleared. Objects are taken from Factory and handed
 * back to it. Creating a unit is a chain of callbacks: CreateUnitAtCell settles a clash between
 * features, CreateUnitWithFeature places the unit, then AfterUnitInit, SFEWhenCreateUnit and
 * ComeWithFeatures run in turn before the caller is answered. ComeWithFeatures can lead back to
 * CreateUnitAtCell for further units. A step may kill the unit, so later steps test its Pointer
 * handle and still pass control on. Removal runs the other way, from RemoveUnit to the win or lose
 * check in RemoveUnitDirectly.
 */
#include "units/UnitManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/text/Format.h"

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/StepsInOrder.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/CustomPos.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "presentation/Lightning.h"
#include "presentation/MainScene.h"
#include "presentation/RayRenderer.h"
#include "presentation/VFXManager.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"
#include "units/AirDrop.h"
#include "units/BuffAttachTextBar.h"
#include "units/BuffBar.h"
#include "units/CommandPointBar.h"
#include "units/DamageNumberBar.h"
#include "units/HealthBar.h"
#include "units/Laser.h"
#include "units/Projectile.h"
#include "units/PropertyBar.h"
#include "units/Railgun.h"
#include "units/Unit.h"
#include "units/Weapon.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

// The row of that id; a missing id takes the table's default row and is reported once here.
template <class Table>
auto RowOrDefault(const std::string& id, const char* tableName) {
    // The existence test serves the log alone; GetItem runs either way. Callers still test the
    // returned row for null.
    auto* table = ConfigManager::Instance().GetConfig<Table>();
    if (!table->IsIDExist(id))
        Logger::LogError(fmt::format("{} has no row \"{}\": the default row is used", tableName, id));
    return table->GetItem(id);
}

// Creation passes true, so a bad id is logged then. Lookups for a unit that already stands or is
// being removed pass false and don't log it again.
std::shared_ptr<ItemConfigFeature> FeatureRow(const std::string& id, bool isReport) {
    if (isReport) return RowOrDefault<ConfigFeature>(id, "ConfigFeature");
    return ConfigManager::Instance().GetConfig<ConfigFeature>()->GetItem(id);
}

// A null unit or one without a row counts as no feature, so after a true result ConfigLine can be
// dereferenced without another test.
bool IsFeatureUnit(const Unit* unit) {
    return unit && unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsFeature);
}

// A negative cost marks the row as impassable: -1 blocks, while 0 is still passable.
bool IsImpassableRow(const ItemConfigUnit& line) {
    return MyInt::ToInt(line.PassCost) < 0;
}

// An index past the end reads as empty text, so a config array may leave out its trailing entries.
std::string TextAt(const std::vector<MyStringPtr>& texts, size_t i) {
    return i < texts.size() ? MyString::ToText(texts[i]) : std::string();
}

// The pointer to member lets one lookup serve both the units layer and the projectile layer. The
// result is null when there is no scene or the layer object is gone.
Transform* LayerOf(platform::Weak<platform::GameObject> MainScene::*layer) {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* go = scene ? (scene->*layer).Get() : nullptr;
    return go ? go->transform() : nullptr;
}

// Whether the handle's unit is gone or dead; the handle outlives a unit returned to its pool.
bool IsGone(const std::shared_ptr<MonoPointer<Unit>>& handle) {
    // The order matters: IsDead is called on the target only once the handle and its target are
    // known to exist.
    return !handle || !handle->Target || handle->Target->IsDead();
}

template <class W>
Vector3 WeaponPos(W* launcher) {
    // The test is made at compile time, so a launcher type without GetWeaponPos still compiles and
    // gives the zero vector, as a null launcher does.
    if constexpr (requires { launcher->GetWeaponPos(); })
        return launcher ? launcher->GetWeaponPos() : Vector3::zero();
    else
        return Vector3::zero();
}

template <class Bar>
void InitBar(Bar* bar, Unit* unit) {
    // A bar type with no Init taking a unit only gets its Owner set.
    if constexpr (requires { bar->Init(unit); })
        bar->Init(unit);
    else
        bar->Owner = unit;
}

// Takes the bar template from the main pool under its panel when the unit has none yet.
template <class Bar, class Field>
Field* CreateBar(Unit* unit, Field*& field, const char* templateName, const char* panelName) {
    if (!unit) return nullptr;
    // A bar the unit already has is kept and initialised again below, so a repeated call takes no
    // second bar from the pool. On failure the field stays null and a later call tries again.
    if (!field) {
        platform::UIView* panel = UIManager::Instance().GetPanel(panelName);
        Transform* t = Factory::Instance().Create(templateName, panel ? panel->transform() : nullptr);
        Bar* bar = t ? t->gameObject()->GetComponent<Bar>() : nullptr;
        if (!bar) {
            Logger::LogError(fmt::format("No bar template \"{}\"", templateName));
            return nullptr;
        }
        field = bar;
    }
    // The field may be declared as a base bar type, hence the cast; a bar of another type is
    // returned without being initialised.
    if (auto* bar = dynamic_cast<Bar*>(field)) InitBar(bar, unit);
    return field;
}

template <class Field>
void RemoveBarFromUnit(Field*& field) {
    // The field comes in by reference, so clearing it after the hand-back also clears the owner's
    // pointer, and a second call does nothing.
    if (!field) return;
    Factory::Instance().Destroy(field->transform());
    field = nullptr;
}

// Takes the object out of the list; only an object that was listed goes back to its pool.
template <class T>
bool Unlist(std::vector<T*>& list, T* object) {
    // Null and unlisted objects give false. Callers hand the object back only on true, so removing
    // the same object twice can't return it to the pool twice.
    auto it = std::find(list.begin(), list.end(), object);
    if (!object || it == list.end()) return false;
    list.erase(it);
    return true;
}

// Walks the list from the last element to the first; ending an object may take it out of the list.
template <class T, class F>
void WalkBackwards(std::vector<T*>& list, F&& end) {
    // The index is tested before it is decremented, which keeps the unsigned value from wrapping
    // below zero. It is checked against the size again because ending one object may shorten the
    // list by several: with five entries, if ending index 4 leaves two, indexes 3 and 2 are
    // skipped and the walk goes on at 1.
    for (size_t i = list.size(); i-- > 0;)
        if (i < list.size()) end(list[i]);
}

void PlaySoundAt(const std::string& soundText, Vector3 pos) {
    if (soundText.empty()) return;
    SFXPlayer sfx;
    sfx.SFXID = MyString::From(soundText);
    sfx.PlayMethod = MyString::From("");
    sfx.Play(pos);
}

void RefreshMineNumbersInMineStage() {
    if (StageManager::Instance().IsMineKillerStage())
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RefreshAllMineCountNumber);
}

bool IsHuman(const Player* player) {
    // A null player is not human, so a unit without an owner is counted on the opponent's side by
    // the battle counters.
    return player && player->PlayerOwnership == EPlayerOwnership::Player;
}

// Calls done once after `count` calls of the returned step.
std::function<void()> CountDown(size_t count, std::function<void()> done) {
    // The counter is shared, so copies of the returned step count down together: with a count of
    // 3, the third call runs done and later calls are ignored. A count of 0 never runs done, which
    // is why callers deal with empty lists before they come here.
    auto left = std::make_shared<size_t>(count);
    return [left, done = std::move(done)] {
        if (*left == 0) return;
        if (--*left == 0 && done) done();
    };
}

}  // namespace

// ---- units ----

void UnitManager::CreateUnitAtCell(const std::string& id, HexCell* cell, Player* owner, Card* source,
                                   Card* createdByCard, bool isPlayCreateSFX, UnitCallback callback) {
    auto line = RowOrDefault<ConfigUnit>(id, "ConfigUnit");
    if (!line) {
        if (callback) callback(nullptr);
        return;
    }
    // With a null cell nothing is standing, and the request goes on to CreateUnitWithFeature,
    // which answers it with a null unit.
    Unit* standing = cell ? cell->FindUnit([](Unit* u) { return IsFeatureUnit(u); }) : nullptr;
    bool isFeature = MyBool::ToBool(line->IsFeature);
    auto newFeature = isFeature ? FeatureRow(MyString::ToText(line->Feature), true) : nullptr;
    // Only a feature that meets another feature on the cell has anything to settle; other units
    // are created straight away.
    if (!isFeature || !standing) {
        CreateUnitWithFeature(line, newFeature, cell, owner, source, createdByCard, isPlayCreateSFX,
                              std::move(callback));
        return;
    }
    auto oldFeature = FeatureRow(MyString::ToText(standing->ConfigLine->Feature), false);
    // A feature is not put on top of the same feature: the standing one stays and the caller gets
    // null. A missing feature row on either side ends the same way.
    if (!newFeature || !oldFeature || newFeature->ID == oldFeature->ID) {
        if (callback) callback(nullptr);
        return;
    }
    // Reactions are looked up in both directions, the new feature's entries first. If the two rows
    // name each other, both entries run. The list is shared because the steps below may finish
    // after this call has returned.
    auto reactions = std::make_shared<std::vector<std::shared_ptr<StringStringArray>>>();
    for (const auto& entry : newFeature->ChainReaction)
        if (entry && MyString::ToText(entry->Str) == oldFeature->ID) reactions->push_back(entry);
    for (const auto& entry : oldFeature->ChainReaction)
        if (entry && MyString::ToText(entry->Str) == newFeature->ID) reactions->push_back(entry);

    if (reactions->empty()) {
        // The flag is read from the standing feature alone. If it is set, the new unit is refused;
        // otherwise the new unit replaces the standing one.
        if (MyBool::ToBool(oldFeature->IsCannotBeOverlappedByAnotherFeature)) {
            if (callback) callback(nullptr);
            return;
        }
        standing->Remove(true, nullptr, nullptr);
        CreateUnitWithFeature(line, newFeature, cell, owner, source, createdByCard, isPlayCreateSFX,
                              std::move(callback));
        return;
    }

    // The owner is read before the removal because the reaction effects run afterwards and still
    // act on that owner's behalf.
    Player* oldOwner = standing->Owner;
    standing->Remove(true, nullptr, nullptr);
    // Each reaction starts when the previous one's effect has finished; the last result stands.
    auto resultID = std::make_shared<std::string>();
    RunStepsInOrder(
        reactions->size(),
        [=, this](std::size_t index, std::function<void()> next) {
            // The texts are read by position: 0 is the unit to create afterwards, 1 the visual
            // effect, 2 the sound, and 3 to 5 the three ids for CreateEffect. The result is
            // overwritten at each reaction, even by an empty text, so a last reaction without a
            // result leaves the cell with no new unit.
            const auto& texts = (*reactions)[index]->Array;
            *resultID = TextAt(texts, 0);
            Vector3 pos = cell->Position();
            if (std::string vfx = TextAt(texts, 1); Util::IsValid(vfx))
                VFXManager::Instance().PlayVFXAtPosOneShot(vfx, pos);
            PlaySoundAt(TextAt(texts, 2), pos);
            // A refused effect calls back at once too.
            EffectManager::Instance().CreateEffect(TextAt(texts, 3), TextAt(texts, 4), TextAt(texts, 5), cell,
                                                   oldOwner, nullptr, standing, standing, nullptr, 1, nullptr,
                                                   [next](const auto&) { next(); });
        },
        [=, this] {
            // The result goes through CreateUnitAtCell again, so it is checked against whatever
            // feature stands on the cell by then and may react in turn.
            if (!resultID->empty())
                CreateUnitAtCell(*resultID, cell, owner, source, createdByCard, isPlayCreateSFX, callback);
            else if (callback)
                callback(nullptr);
        });
}

// Takes the row from the caller instead of looking it up, and skips the feature clash: a feature
// already on the cell is neither removed nor made to react. The refusals in CreateUnitWithFeature
// still apply.
void UnitManager::CreateUnitDirectly(std::shared_ptr<ItemConfigUnit> line, HexCell* cell, Player* owner,
                                     Card* source, Card* createdByCard, bool isPlayCreateSFX,
                                     UnitCallback callback) {
    std::shared_ptr<ItemConfigFeature> feature;
    if (line && MyBool::ToBool(line->IsFeature)) feature = FeatureRow(MyString::ToText(line->Feature), true);
    CreateUnitWithFeature(std::move(line), std::move(feature), cell, owner, source, createdByCard,
                          isPlayCreateSFX, std::move(callback));
}

void UnitManager::CreateUnitWithFeature(std::shared_ptr<ItemConfigUnit> line,
                                        std::shared_ptr<ItemConfigFeature> feature, HexCell* cell, Player* owner,
                                        Card* source, Card* createdByCard, bool isPlayCreateSFX,
                                        UnitCallback callback) {
    // Each refusal in this method calls back with null, because callers may be counting answers
    // and would otherwise wait for good.
    if (!line || !cell) {
        if (callback) callback(nullptr);
        return;
    }
    // A cell holds one impassable unit: a second one would leave the first on a cell that no
    // longer lists it.
    if (IsImpassableRow(*line) && cell->ImpassableUnit) {
        const Unit* held = cell->ImpassableUnit;
        platform::Log::Warning(fmt::format("Unit \"{}\" is not created: impassable unit \"{}\" stands on the cell",
                                           line->ID, held->ConfigLine ? held->ConfigLine->ID : std::string()));
        if (callback) callback(nullptr);
        return;
    }
    // The row can override the side asked for. If the lookup gives no player, or throws on an
    // unknown name, the owner passed in is kept.
    if (std::string force = MyString::ToText(line->ForceOwnedByPlayer); !force.empty()) {
        try {
            if (Player* forced = PlayerManager::Instance().GetPlayerWithOwnership(force)) owner = forced;
        } catch (const std::exception&) {
            Logger::LogError(fmt::format("ConfigUnit \"{}\": ForceOwnedByPlayer \"{}\" names no side", line->ID, force));
        }
    }
    Vector3 pos = cell->Position();
    if (feature) {
        if (std::string vfx = MyString::ToText(feature->CreateVFX); Util::IsValid(vfx))
            VFXManager::Instance().PlayVFXAtPosOneShot(vfx, pos);
        if (feature->CreateSFX) feature->CreateSFX->Play(pos);
    }
    std::string prefab = MyString::ToText(line->PrefabName);
    Transform* t = Factory::Instance().Create(prefab, pos, Quaternion::identity(), LayerOf(&MainScene::UnitsLayer));
    Unit* unit = t ? t->gameObject()->GetComponent<Unit>() : nullptr;
    // The template may exist without a Unit component; the object already taken is then handed
    // back before the caller is told.
    if (!unit) {
        Logger::LogError(fmt::format("ConfigUnit \"{}\": no unit template \"{}\"", line->ID, prefab));
        if (t) Factory::Instance().Destroy(t);
        if (callback) callback(nullptr);
        return;
    }
    // Sets the scale anew, whatever scale the object had when it was handed out.
    t->SetLocalScale(Vector3::one());
    AllUnits.push_back(unit);
    // Both owners are taken after the row's override, so OriginalOwner holds the forced side, not
    // the one the caller asked for.
    unit->OriginalOwner = owner;
    unit->Owner = owner;
    unit->BindOneCard = source ? source->ThisOneCard : nullptr;
    unit->CreatedByOneCard = createdByCard ? createdByCard->ThisOneCard : nullptr;
    if (source) unit->BindCardToUnit(source->ThisOneCard);
    // The cell reads the row to tell passable from impassable units.
    unit->ConfigLine = line;
    unit->PresetConfigLine(line->ID);
    cell->SetUnit(unit);
    unit->Cell = cell;
    auto& battle = BattleManager::Instance();
    // The conditional picks one of the two counters, and the increment acts on that counter
    // itself.
    ++(IsHuman(owner) ? battle.CreatedPlayerUnitsCount : battle.CreatedOpponentUnitsCount);
    // Init may call back later, so the callback asks the handle for the unit. With an empty handle
    // it passes the raw pointer, and AfterUnitInit still runs and leads on to the caller's
    // callback.
    auto handle = unit->Pointer;
    unit->Init(
        [=, this] { AfterUnitInit(handle && handle->Target ? handle->Target : unit, cell, owner, source, callback); },
        source, isPlayCreateSFX);
}

void UnitManager::AfterUnitInit(Unit* unit, HexCell* cell, Player* owner, Card* source, UnitCallback callback) {
    // Continues once Init has called back: ambient sound, then the card's buffs, then the effects
    // step. A unit that died meanwhile skips the work but not the chain, so the caller's callback
    // can receive a dead unit.
    auto handle = unit->Pointer;
    auto line = unit->ConfigLine;
    if (!IsGone(handle) && line && line->AmbSFX) line->AmbSFX->Play(unit->gameObject());
    // Wraps the caller's callback so that mine numbers are refreshed before the caller hears of
    // the unit. The parameter is ignored; the captured unit is passed on.
    auto finish = [=](Unit*) {
        RefreshMineNumbersInMineStage();
        if (callback) callback(unit);
    };
    auto sfe = [=, this] { SFEWhenCreateUnit(unit, cell, owner, source, finish); };
    const OneCard* card = source ? source->ThisOneCard.get() : nullptr;
    if (IsGone(handle) || !card || card->GetAttachBuffsWhenCreateUnit().empty()) {
        sfe();
        return;
    }
    const auto& buffs = card->GetAttachBuffsWhenCreateUnit();
    // There is one count for each entry, so a null entry or a dead unit must call done as well;
    // otherwise the count would not reach zero and the effects step would not start.
    auto done = CountDown(buffs.size(), sfe);
    for (const auto& entry : buffs) {
        // Tested anew for each entry because an earlier buff may have killed the unit.
        if (IsGone(handle) || !entry) {
            done();
            continue;
        }
        std::string id = MyString::ToText(entry->BuffID);
        unit->AddBuff(owner, id, entry->CalculateIncreasedStacks(unit->GetBuffStacks(id), 1), done);
    }
}

void UnitManager::SFEWhenCreateUnit(Unit* unit, HexCell* cell, Player* owner, Card* source, UnitCallback callback) {
    // Runs the source card's creation effects on the new unit, then goes on to ComeWithFeatures.
    // Without a card, without effects or with a dead unit it goes there at once.
    auto handle = unit ? unit->Pointer : nullptr;
    const OneCard* card = source ? source->ThisOneCard.get() : nullptr;
    auto come = [=, this] { ComeWithFeatures(unit, callback); };
    if (!card || IsGone(handle) || card->GetSFEWhenCreateUnit().empty()) {
        come();
        return;
    }
    const auto& ids = card->GetSFEWhenCreateUnit();
    // The ids are read in threes. Seven ids give two effects and one id left out; two ids give no
    // effect at all.
    if (ids.size() % 3 != 0)
        Logger::LogError(fmt::format("Card \"{}\": special effects on unit creation are not (selector, filter, "
                                     "effect) triples; the rest is left out",
                                     card->ID));
    size_t triples = ids.size() / 3;
    // Needed for lists of one or two ids: a countdown from zero would never call come.
    if (triples == 0) {
        come();
        return;
    }
    auto done = CountDown(triples, come);
    for (size_t i = 0; i < triples; ++i) {
        // An earlier effect in this loop may have killed the unit; its remaining effects are only
        // counted off.
        if (IsGone(handle))
            done();
        else
            EffectManager::Instance().CreateEffect(ids[i * 3], ids[i * 3 + 1], ids[i * 3 + 2], cell, owner, source,
                                                   unit, unit, unit->GetFirstWeapon(), 1, nullptr,
                                                   [done](const auto&) { done(); });
    }
}

void UnitManager::ComeWithFeatures(Unit* unit, UnitCallback callback) {
    // Creates the features that the unit's row brings along and answers the caller after the last
    // entry has reported. This is the end of the creation chain.
    auto handle = unit ? unit->Pointer : nullptr;
    if (IsGone(handle) || !unit->ConfigLine || unit->ConfigLine->ComeWithFeatures.empty()) {
        if (callback) callback(unit);
        return;
    }
    const auto& entries = unit->ConfigLine->ComeWithFeatures;
    auto done = CountDown(entries.size(), [=] {
        if (callback) callback(unit);
    });
    // A null entry is counted off like a finished one, since the countdown was set to the full
    // number of entries.
    for (const auto& entry : entries) {
        if (!entry) {
            done();
            continue;
        }
        std::vector<std::string> setting;
        for (const auto& text : entry->Array) setting.push_back(MyString::ToText(text));
        ComeWithFeature(MyString::ToText(entry->Str), setting, done);
    }
}

// Places neutral units of the given id on cells across the battlefield. The setting holds a
// fraction of the empty cells, then a minimum and a maximum; done is called once, also when the
// setting is bad or no cell is found.
void UnitManager::ComeWithFeature(const std::string& unitID, const std::vector<std::string>& setting,
                                  Callback done) {
    float fraction = 0;
    int minimum = 0, maximum = 0;
    try {
        // A wrong number of values is thrown so that it shares the log and the done call below
        // with texts that don't convert.
        if (setting.size() != 3) throw std::invalid_argument("three values");
        fraction = Util::MyChangeType<float>(std::any(setting[0]));
        minimum = Util::MyChangeType<int>(std::any(setting[1]));
        maximum = Util::MyChangeType<int>(std::any(setting[2]));
    } catch (const std::exception&) {
        Logger::LogError(fmt::format("ComeWithFeatures of \"{}\" needs a fraction, a minimum and a maximum", unitID));
        done();
        return;
    }
    std::vector<HexCell*> empty, occupied;
    // Without a cell map both lists stay empty, and the method ends at the check for no cells.
    if (auto& all = CellManager::Instance().AllCells)
        for (const auto& [coordinates, cell] : *all) (cell->IsEmpty() ? empty : occupied).push_back(cell);
    int f = ExtendFunc::ToInt(fraction * static_cast<float>(empty.size()));
    // The minimum is applied last and so wins over the maximum. With 40 empty cells and a fraction
    // of 0.25, f is 10: a minimum of 2 and a maximum of 6 give 6, while a minimum of 12 gives 12
    // whatever the maximum.
    int n = std::max(minimum, std::min(f, maximum));
    // Shuffling before the cut makes the kept cells a random choice rather than the first ones in
    // map order.
    Util::Shuffle(empty);
    // Taking the smaller size keeps resize from padding the list with null cells. A negative n is
    // raised to 0 first, because the cast would turn it into a huge size.
    empty.resize(std::min(empty.size(), static_cast<size_t>(std::max(n, 0))));
    std::vector<HexCell*> cells = std::move(empty);
    if (f < minimum) {
        // The shortfall counts from f, not from the empty cells actually kept.
        occupied.resize(std::min(occupied.size(), static_cast<size_t>(minimum - f)));
        Util::Shuffle(occupied);
        cells.insert(cells.end(), occupied.begin(), occupied.end());
    }
    if (cells.empty()) {
        done();
        return;
    }
    // CreateUnitAtCell also calls back when it refuses a cell, so refused cells count too and done
    // isn't held up by them.
    auto created = CountDown(cells.size(), std::move(done));
    Player* neutral = PlayerManager::Instance().GetNeutralPlayer();
    for (HexCell* cell : cells)
        CreateUnitAtCell(unitID, cell, neutral, nullptr, nullptr, true, [created](Unit*) { created(); });
}

// Takes the unit off the board and hands its object back, then lets the owner's world enhancements
// react before RemoveUnitDirectly settles the counters and objectives. A null unit is answered at
// once.
void UnitManager::RemoveUnit(Unit* unit, bool isSilently, Callback callback) {
    if (!unit) {
        if (callback) callback();
        return;
    }
    auto line = unit->ConfigLine;
    // The row, its id and the position are read up front because they are needed after the unit
    // has begun to be taken apart; the id becomes part of an event name once the unit is back in
    // its pool.
    std::string rowID = line ? line->ID : std::string();
    Vector3 pos = unit->transform()->position();
    if (IsFeatureUnit(unit)) {
        if (auto feature = FeatureRow(MyString::ToText(line->Feature), false)) {
            if (std::string vfx = MyString::ToText(feature->DestroyVFX); Util::IsValid(vfx))
                VFXManager::Instance().PlayVFXAtPosOneShot(vfx, pos);
            if (feature->DestroySFX) feature->DestroySFX->Play(pos);
        }
    }
    Player* owner = unit->Owner;
    if (unit->BindOneCard) {
        auto card = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(unit->BindOneCard->ID);
        if (card && MyString::ToText(card->Type) == "main_cardtype_2") unit->BindOneCard->IsDeadLastTurnIfShip = true;
    }
    // Highlights, cell image and bars are taken down while the unit still has its cell and its
    // fields.
    unit->HighlightAttackRange(false);
    unit->HideCellImage();
    RemoveHealthBarFromUnit(unit);
    RemoveCommandPointBarFromUnit(unit);
    RemoveBuffBarFromUnit(unit);
    RemovePopBuffAttachTextBarFromUnit(unit);
    RemovePropertyBarFromUnit(unit);
    // Stopped here because the sounds are tied to the unit's game object, which is handed back
    // just below.
    if (line && line->AmbSFX) line->AmbSFX->Stop(unit->gameObject());
    if (line && line->PersistentSFX) line->PersistentSFX->Stop(unit->gameObject());
    // A unit back in its pool stands on no cell.
    if (unit->Cell) unit->Cell->RemoveUnit(unit);
    // From here on the pointer serves for comparison only; RemoveUnitDirectly doesn't dereference
    // it.
    Factory::Instance().Destroy(unit->transform());
    std::erase(AllUnits, unit);
    // A silent removal raises no world enhancement, and without an owner there is nobody to raise
    // it on.
    if (isSilently || !owner) {
        RemoveUnitDirectly(owner, unit, isSilently, std::move(callback));
        return;
    }
    // Two events follow one another: the general one, then the same name with a bar and the row
    // id, as in "name|id", for reactions to one kind of unit. The second starts when the first has
    // called back, and the final step when the second has.
    std::string removed = ToString(EBuffEventsName::OnUnitRemoved);
    owner->TriggerWorldEnhancement(removed, [=, this] {
        owner->TriggerWorldEnhancement(fmt::format("{}|{}", removed, rowID),
                                       [=, this] { RemoveUnitDirectly(owner, unit, false, callback); });
    });
}

void UnitManager::RemoveUnitDirectly(Player* owner, Unit* unit, bool isSilently, Callback callback) {
    // The last step of a removal. The callback is either handed to the objectives check or called
    // at the end, not both.
    Player* human = PlayerManager::Instance().GetMainPlayer();
    // The removal may have freed a cell, so the highlights of another selected unit are worked out
    // again.
    if (human && human->SelectedUnit && human->SelectedUnit != unit) {
        human->SelectedUnit->HighlightAttackCells();
        human->SelectedUnit->HighlightMoveCells();
    }
    auto& battle = BattleManager::Instance();
    ++(IsHuman(owner) ? battle.DestroyedPlayerUnitsCount : battle.DestroyedOpponentUnitsCount);
    RefreshMineNumbersInMineStage();
    auto& stage = StageManager::Instance();
    auto settings = ConfigGlobalSetting::GetConfig();
    std::string rewardState = settings ? MyString::ToText(settings->PlayerRewardState) : std::string();
    // Objectives are left alone for silent removals, outside a stage, while a win or loss is
    // pending, in the reward state, and when the stage has none.
    if (!isSilently && stage.IsInStage && human && !human->IsWaitingWinLose && human->PlayerStateID != rewardState &&
        !stage.StageObjectives.empty()) {
        // With a pylon left, or in the guide galaxy, the objectives decide and take over the
        // callback. Otherwise the human player has lost, and the callback is called below.
        if (human->GetPylonCount() > 0 || StarNodeManager::Instance().IsInGuideGalaxy) {
            stage.CheckAllStageObjectives(std::move(callback));
            return;
        }
        battle.PlayerLose(human);
    }
    if (callback) callback();
}

std::vector<Unit*> UnitManager::GetMyUnits(const Player* player) const {
    std::vector<Unit*> units;
    for (Unit* unit : AllUnits)
        if (unit->Owner == player && !unit->IsDead()) units.push_back(unit);
    return units;
}

std::vector<Unit*> UnitManager::GetMyNonPylonUnits(const Player* player) const {
    std::vector<Unit*> units = GetMyUnits(player);
    // GetMyUnits returns its own vector, so erasing from it leaves AllUnits untouched.
    std::erase_if(units, [](Unit* u) { return u->ConfigLine && MyBool::ToBool(u->ConfigLine->IsPylon); });
    return units;
}

std::vector<Unit*> UnitManager::GetOpponentUnits(Player* player, bool isIgnorePlayerKnowIt) const {
    // A unit with a different owner counts as an opponent, including neutral and ownerless ones.
    // Units the player can't see are left out unless the caller asks to ignore that.
    std::vector<Unit*> units;
    for (Unit* unit : AllUnits)
        if (unit->Owner != player && (isIgnorePlayerKnowIt || unit->IsPlayerSeeMe(player))) units.push_back(unit);
    return units;
}

// ---- bars ----

BaseUnitBar* UnitManager::CreateHealthBarToUnit(Unit* unit) {
    // The null test has to come before the call: the field is bound as an argument, which would
    // dereference the unit before CreateBar makes its own test. The other bar creators follow the
    // same pattern.
    return unit ? CreateBar<HealthBar>(unit, unit->UIHealthBar, "HealthBar", "PanelHealthBar") : nullptr;
}
CommandPointBar* UnitManager::CreateCommandPointBarToUnit(Unit* unit) {
    return unit ? CreateBar<CommandPointBar>(unit, unit->UICommandPointBar, "CommandPointBar", "PanelCommandPoint")
                : nullptr;
}
BaseUnitBar* UnitManager::CreateBuffBarToUnit(Unit* unit) {
    return unit ? CreateBar<BuffBar>(unit, unit->UIBuffBar, "BuffBar", "PanelBuff") : nullptr;
}
BaseUnitBar* UnitManager::CreatePopBuffAttachTextBarToUnit(Unit* unit) {
    return unit ? CreateBar<BuffAttachTextBar>(unit, unit->UIBuffAttachTextBar, "BuffAttachTextBar", "PanelBuff")
                : nullptr;
}
BaseUnitBar* UnitManager::CreatePropertyBarToUnit(Unit* unit) {
    return unit ? CreateBar<PropertyBar>(unit, unit->UIPropertyBar, "PropertyBar", "PanelBuff") : nullptr;
}

void UnitManager::RemoveHealthBarFromUnit(Unit* unit) {
    // Passes the unit's own field, so it is null afterwards and the next create call takes a new
    // bar.
    if (unit) RemoveBarFromUnit(unit->UIHealthBar);
}
void UnitManager::RemoveCommandPointBarFromUnit(Unit* unit) {
    if (unit) RemoveBarFromUnit(unit->UICommandPointBar);
}
void UnitManager::RemoveBuffBarFromUnit(Unit* unit) {
    if (unit) RemoveBarFromUnit(unit->UIBuffBar);
}
void UnitManager::RemovePopBuffAttachTextBarFromUnit(Unit* unit) {
    if (unit) RemoveBarFromUnit(unit->UIBuffAttachTextBar);
}
void UnitManager::RemovePropertyBarFromUnit(Unit* unit) {
    if (unit) RemoveBarFromUnit(unit->UIPropertyBar);
}

void UnitManager::RemoveHealthBar(BaseUnitBar* bar) {
    RemoveBarFromUnit(bar);
}
void UnitManager::RemoveCommandPointBar(BaseUnitBar* bar) {
    RemoveBarFromUnit(bar);
}
void UnitManager::RemoveBuffBar(BaseUnitBar* bar) {
    RemoveBarFromUnit(bar);
}
void UnitManager::RemovePopBuffAttachTextBar(BaseUnitBar* bar) {
    RemoveBarFromUnit(bar);
}
void UnitManager::RemovePropertyBar(BaseUnitBar* bar) {
    RemoveBarFromUnit(bar);
}

DamageNumberBar* UnitManager::CreateDamageNumberBarAndStartMove(const std::string& dmg, platform::Sprite icon,
                                                                Vector3 worldPos, Vector3 offset, bool isCrit,
                                                                bool isHeal,
                                                                std::optional<platform::Color> customTextColor) {
    // The shake depends on the critical hit alone and comes before the bar is created, so it
    // happens even if no bar can be made.
    if (isCrit)
        if (auto s = ConfigGlobalSetting::GetConfig())
            VFXManager::Instance().ShakeCamera(MyInt::ToInt(s->CriticalStrikerShakeNum), s->CriticalStrikerShakeXYZAmount,
                                               s->CriticalStrikerShakeXYZRotation,
                                               MyFloat::ToFloat(s->CriticalStrikerShakeDistance),
                                               MyFloat::ToFloat(s->CriticalStrikerShakeSpeed),
                                               MyFloat::ToFloat(s->CriticalStrikerShakeDecay));
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelDamageNumber");
    Transform* t = Factory::Instance().Create("DamageNumberBar", panel ? panel->transform() : nullptr);
    auto* bar = t ? t->gameObject()->GetComponent<DamageNumberBar>() : nullptr;
    if (!bar) return nullptr;
    bar->Init(std::move(icon), dmg, isCrit, isHeal, customTextColor);
    bar->StartMove(worldPos, offset);
    return bar;
}

void UnitManager::RemoveDamangeNumberBar(DamageNumberBar* bar) {
    if (bar) Factory::Instance().Destroy(bar->transform());
}

// ---- carriers ----

Projectile* UnitManager::CreateProjectile(const std::string& id, Weapon* launcher) {
    auto row = RowOrDefault<ConfigProjectile>(id, "ConfigProjectile");
    if (!row) return nullptr;
    Transform* t = Factory::Instance().Create(MyString::ToText(row->PrefabName), WeaponPos(launcher),
                                              Quaternion::identity(), LayerOf(&MainScene::ProjectileLayer));
    if (!t) return nullptr;
    // Adds the component if the template lacks it, so a purely visual template will do.
    auto* projectile = t->gameObject()->GetOrAddComponent<Projectile>();
    // Listed before Init so that if the projectile is ended during Init, RemoveProjectile finds it
    // and hands it back.
    AllProjectiles.push_back(projectile);
    projectile->Init(id, launcher);
    return projectile;
}

Projectile* UnitManager::CreateProjectileAndMove(const std::string& id, Weapon* launcher, Vector3 source,
                                                 Vector3 target, HexCell* targetCell, Callback callback) {
    Projectile* projectile = CreateProjectile(id, launcher);
    if (!projectile) {
        // A caller waiting for the impact is released even when nothing could be launched.
        if (callback) callback();
        return nullptr;
    }
    projectile->StartMove(source, target, targetCell, std::move(callback), true);
    return projectile;
}

void UnitManager::RemoveProjectile(Projectile* projectile) {
    if (Unlist(AllProjectiles, projectile)) Factory::Instance().Destroy(projectile->transform());
}

AirDrop* UnitManager::CreateAirDrop(const std::string& id, HexCell* targetCell, Player* player, Unit* unit,
                                    Card* card, float eff) {
    auto row = RowOrDefault<ConfigAirDrop>(id, "ConfigAirDrop");
    if (!row || !targetCell) return nullptr;
    // The drop starts at the target cell itself unless the row gives a source position, which is
    // worked out from that cell.
    Vector3 start = targetCell->Position();
    if (row->SourcePos) start = row->SourcePos->GetValue(start, Vector3::forward(), player);
    Transform* t = Factory::Instance().Create(MyString::ToText(row->PrefabName), start, Quaternion::identity(),
                                              LayerOf(&MainScene::ProjectileLayer));
    if (!t) return nullptr;
    auto* airDrop = t->gameObject()->GetOrAddComponent<AirDrop>();
    AllAirDrops.push_back(airDrop);
    airDrop->Init(id, targetCell, player, unit, card, eff);
    return airDrop;
}

AirDrop* UnitManager::CreateAirDropAndMove(const std::string& id, HexCell* targetCell, Player* player, Unit* unit,
                                           Card* card, float eff, Callback callback) {
    AirDrop* airDrop = CreateAirDrop(id, targetCell, player, unit, card, eff);
    if (!airDrop) {
        if (callback) callback();
        return nullptr;
    }
    airDrop->StartMove(targetCell, std::move(callback), true);
    return airDrop;
}

void UnitManager::RemoveAirDrop(AirDrop* airDrop) {
    if (Unlist(AllAirDrops, airDrop)) Factory::Instance().Destroy(airDrop->transform());
}

namespace {
template <class Beam>
void StartBeam(platform::GameObject* go, const std::string& id, Weapon* launcher, Vector3 source, Vector3 target,
               HexCell* targetCell, std::function<void()> callback) {
    auto* beam = go->GetOrAddComponent<Beam>();
    beam->Init(id, launcher);
    beam->StartCreate(source, target, targetCell, std::move(callback));
}
}  // namespace

platform::GameObject* UnitManager::CreateLaser(const std::string& id, Weapon* launcher, Vector3 source,
                                               Vector3 target, HexCell* targetCell, Callback callback) {
    // The row's type chooses the beam component: Ray, Lightning and Railgun have their own, and
    // any other text, including an empty one, gives a Laser.
    auto row = RowOrDefault<ConfigLaser>(id, "ConfigLaser");
    std::string type = row ? MyString::ToText(row->Type) : std::string();
    // Lightning and Railgun objects are created at the zero position whatever the launcher; Ray
    // and the rest are created at the weapon.
    bool isAtWeapon = type != "Lightning" && type != "Railgun";
    Transform* t = row ? Factory::Instance().Create(MyString::ToText(row->PrefabName),
                                                    isAtWeapon ? WeaponPos(launcher) : Vector3::zero(),
                                                    Quaternion::identity(), LayerOf(&MainScene::ProjectileLayer))
                       : nullptr;
    if (!t) {
        if (callback) callback();
        return nullptr;
    }
    platform::GameObject* go = t->gameObject();
    int layer = CommonValue::Layer_Default;
    // An empty name keeps the default layer, and a lookup result below the default is raised to
    // it.
    if (std::string name = MyString::ToText(row->Layer); !name.empty())
        layer = std::max(platform::LayerMask::NameToLayer(name), CommonValue::Layer_Default);
    go->SetLayerRecursively(layer);
    // The list holds game objects because four component types share it; ClearAllLasers finds the
    // component again.
    AllLasers.push_back(go);
    if (type == "Ray")
        StartBeam<RayRenderer>(go, id, launcher, source, target, targetCell, std::move(callback));
    else if (type == "Lightning")
        StartBeam<Lightning>(go, id, launcher, source, target, targetCell, std::move(callback));
    else if (type == "Railgun")
        StartBeam<Railgun>(go, id, launcher, source, target, targetCell, std::move(callback));
    else
        StartBeam<Laser>(go, id, launcher, source, target, targetCell, std::move(callback));
    return go;
}

void UnitManager::RemoveLaser(platform::GameObject* laser) {
    if (Unlist(AllLasers, laser)) Factory::Instance().Destroy(laser->transform());
}

// ---- links ----

LinkRayRenderer* UnitManager::CreateLink(const std::string& id, Unit* owner, Player* master, Unit* source,
                                         LinkRayRenderer::Target target, Callback callback) {
    // A fixed position is always accepted. A unit target must exist and differ from the source, so
    // a link from a unit to itself is refused; a cell target must not be null. A refusal calls
    // back and returns null.
    bool isValid = std::holds_alternative<platform::Vector3>(target);
    if (auto* unit = std::get_if<Unit*>(&target)) isValid = *unit && *unit != source;
    if (auto* cell = std::get_if<HexCell*>(&target)) isValid = *cell != nullptr;
    Transform* t = isValid ? Factory::Instance().Create("LinkRay", LayerOf(&MainScene::ProjectileLayer)) : nullptr;
    auto* link = t ? t->gameObject()->GetComponent<LinkRayRenderer>() : nullptr;
    if (!link) {
        if (callback) callback();
        return nullptr;
    }
    AllLinks.push_back(link);
    link->Init(id, owner, master);
    link->Create(source, std::move(target), std::move(callback));
    return link;
}

void UnitManager::RemoveLink(LinkRayRenderer* link) {
    if (Unlist(AllLinks, link)) Factory::Instance().Destroy(link->transform());
}

bool UnitManager::IsLinkOfRow(const LinkRayRenderer& link, const std::string& id) {
    // An empty id or "-" stands for every row, so callers can use either to end links whatever
    // their row.
    return id.empty() || id == "-" || link.ID == id;
}

void UnitManager::RemoveAllLinksLinkedWithUnit(Unit* unit) {
    // Ends matching links in a single pass without waiting for them, unlike
    // DestroyAllLinksLinkedWithUnit, which goes on to the next link when the last one has called
    // back.
    WalkBackwards(AllLinks, [unit](LinkRayRenderer* link) {
        if (link->IsOK && !link->IsDestroyNow && (link->Source == unit || link->TargetAsUnit() == unit))
            link->Remove(true);
    });
}

void UnitManager::DestroyNextLink(std::function<bool(const LinkRayRenderer&)> match, Callback callback) {
    // Destroys the matching links one after another. Each step searches the list afresh instead of
    // keeping an index, because links may come or go while one is being destroyed.
    RunStepsInOrder(
        [this, match](std::size_t, std::function<void()> next) {
            LinkRayRenderer* found = nullptr;
            // The loop doesn't stop at the first match, so the link nearest the end of the list is
            // taken: the one added last among the matches.
            for (LinkRayRenderer* link : AllLinks)
                if (link->IsOK && !link->IsDestroyNow && match(*link)) found = link;
            // False tells the runner that nothing is left to destroy, and next is not called; the
            // final callback follows.
            if (!found) return false;
            found->Destroy(std::move(next));
            return true;
        },
        [callback] {
            if (callback) callback();
        });
}

void UnitManager::DestroyAllLinksLinkedWithUnit(const std::string& id, Unit* unit, Callback callback) {
    if (AllLinks.empty()) {
        if (callback) callback();
        return;
    }
    // A link counts whether the unit is at its source or its target end.
    DestroyNextLink(
        [id, unit](const LinkRayRenderer& link) {
            return (link.Source == unit || link.TargetAsUnit() == unit) && IsLinkOfRow(link, id);
        },
        std::move(callback));
}

void UnitManager::DestroyAllLinksLinkedWithCell(const std::string& id, HexCell* cell, Callback callback) {
    if (AllLinks.empty()) {
        if (callback) callback();
        return;
    }
    // Only links aimed at the cell itself match; a link aimed at a unit that stands on the cell
    // does not.
    DestroyNextLink([id, cell](const LinkRayRenderer& link) { return link.TargetAsCell() == cell && IsLinkOfRow(link, id); },
                    std::move(callback));
}

// ---- clearing ----

void UnitManager::ClearAll() {
    // Links go first because they hold pointers to units at their ends, which should still exist
    // when Remove runs.
    ClearAllLinks();
    ClearAllUnits();
    ClearAllAirDrops();
    ClearAllProjectiles();
    ClearAllLasers();
}

void UnitManager::ClearAllLinks() {
    WalkBackwards(AllLinks, [](LinkRayRenderer* link) { link->Remove(true); });
    // Drops entries that did not leave the list when they were removed, so the next battlefield
    // starts with an empty list. The other clearing methods end in the same way.
    AllLinks.clear();
}

void UnitManager::ClearAllUnits() {
    WalkBackwards(AllUnits, [](Unit* unit) {
        // A dying unit would otherwise refuse the removal and finish dying on the next battlefield.
        if (unit->IsProcessingDeath) unit->EndDeathChain();
        unit->Remove(false, nullptr, nullptr);
    });
    AllUnits.clear();
}

void UnitManager::ClearAllAirDrops() {
    WalkBackwards(AllAirDrops, [](AirDrop* airDrop) { airDrop->Kill(true); });
    AllAirDrops.clear();
}

void UnitManager::ClearAllProjectiles() {
    WalkBackwards(AllProjectiles, [](Projectile* projectile) { projectile->Kill(true); });
    AllProjectiles.clear();
}

void UnitManager::ClearAllLasers() {
    WalkBackwards(AllLasers, [this](platform::GameObject* go) {
        // The component decides which Kill is called. An object with none of the four has nothing
        // to end, so it is taken off the list and handed back directly.
        if (auto* lightning = go->GetComponent<Lightning>())
            lightning->Kill(true);
        else if (auto* laser = go->GetComponent<Laser>())
            laser->Kill(true);
        else if (auto* railgun = go->GetComponent<Railgun>())
            railgun->Kill(true);
        else if (auto* ray = go->GetComponent<RayRenderer>())
            ray->Kill(true);
        else
            RemoveLaser(go);
    });
    AllLasers.clear();
}
