// Structures on a node and its electric power.
#include "starmap/StarNode.h"

#include "campaign/ItemManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"
#include "data/StringIntPair.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "save/AchievementManager.h"
#include "save/SaveData.h"
#include "starmap/ElectricPower.h"
#include "starmap/StarNodeManager.h"
#include "starmap/StarNodeStructure.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/DialogManager.h"
#include "ui/UIManager.h"
#include "ui/UITransition.h"

// Defined here, where StarNodeStructure and ElectricPower are complete types, because destroying
// the members that own them needs the full definitions.
StarNode::StarNode() = default;
StarNode::~StarNode() = default;

namespace {
std::string MiracleOf(const StarNode& node) {
    return node.Miracle ? MyString::ToText(node.Miracle->Str) : std::string();
}

std::string SpritePathOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

int StructuresStanding() {
    int n = 0;
    StarNodeManager::Instance().Foreach([&](StarNode* node) {
        if (node && node->IsStructureBuilt()) ++n;
    });
    return n;
}
}  // namespace

// Puts a structure on the node, first clearing away one with another id. If the same id already
// stands there, nothing is built, charged or counted, and only the guide steps at the end run.
void StarNode::BuildStructure(const std::string& id, bool isTriggerCompleteEffect, bool isPlayBuildSFX,
                              bool isFreeToBuild, bool isPlacedByLoading) {
    if (id.empty()) return;
    // The flag is passed on as isNoRefund: a paid replacement refunds the old structure, a free
    // one does not.
    if (Structure && StructureID != id) RemoveStructure(isFreeToBuild, false);
    if (!Structure) {
        auto row = ConfigManager::Instance().GetConfig<ConfigStructure>()->GetItem(id);
        if (!isFreeToBuild && row) MoneyManager::Instance().Cost(row->GetCost());
        // Set while no structure exists, so no power-off effect fires. RefreshElectricPower below
        // then sees a real change from off to on and fires the power-on effect if the power
        // suffices.
        SetElectricPowerOff(true);
        Structure = std::make_unique<StarNodeStructure>();
        StructureID = id;
        Structure->Init(id, this);
        // Loading places the saved structures again; they were counted when first built.
        if (SaveData::Data && !isPlacedByLoading) ++SaveData::Data->StructureCount;
        // Needs Init to have run, since the effect reads the row and the owner.
        if (isTriggerCompleteEffect)
            Structure->TriggerEffect(CommonValue::StarNodeStructure_ConstructionComplete, GetElectricPower(), 1.0f);
        if (Icon) Icon->SetStructure(id, row && MyBool::IsTrue(row->IsCorrectMiracle(MiracleOf(*this))));
        const std::string shootIcon = row ? SpritePathOf(row->ShootIcon) : std::string();
        if (!shootIcon.empty())
            StartShootIcon(shootIcon, ValueOr(row->ShootIconPeriod), ValueOr(row->ShootIconDuration),
                           static_cast<int>(platform::Easing::FromName(MyString::ToText(row->ShootIconDuraEase))), 1);
        else
            StopShootIcon();
        StrategyManager::Instance().CheckStructureRTPC();
        if (!UITransition::IsTransition && row) {
            const std::string vfx = MyString::ToText(row->BuildVFX);
            if (!vfx.empty()) VFXManager::Instance().PlayVFXAtPosOneShot(vfx, transform()->position());
            if (isPlayBuildSFX && row->BuildSFX) row->BuildSFX->Play(nullptr);
        }
        // For a new structure the node's whole power counts as a change from zero. RemoveStructure
        // sends the same amount with a minus sign, so 4 power gives +4 here and -4 there.
        if (Structure) Structure->TriggerEffect(CommonValue::StarNodeStructure_PowerChange, GetElectricPower(), 1.0f);
        RefreshElectricPower();
        AchievementManager::Instance().CheckAchievements(EAchievement::BuildStructure, {id});
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_BuildStructure, id);
    }
    if (!StarNodeManager::Instance().IsInGuideGalaxy) return;
    UIManager::Instance().RemoveBillboard(transform());
    // Taken after the build, so the structure just placed is included. The first one standing
    // gives the guide item; the second starts the dialog whose callback exposes the node with
    // index 2.
    const int standing = StructuresStanding();
    if (standing == 2) {
        SetNotify(false);
        auto settings = ConfigGlobalSetting::GetConfig();
        const std::string dialog = settings ? MyString::ToText(settings->GuideStage2FinishReady) : std::string();
        DialogManager::Instance().StartDialog(
            dialog,
            [] {
                if (StarNode* next = StarNodeManager::Instance().GetNode(2))
                    next->SetStatus(EStarNodeStatus::Exposed, true, true, true, false);
            },
            false, "", 10);
    } else if (standing == 1) {
        ItemManager::Instance().AcquireItem("main_item_guide_15", true, true);
    }
}

// Takes the structure down in the reverse sense of building. The effects must all run before
// Destroy, which clears the owner that TriggerEffect requires.
void StarNode::RemoveStructure(bool isNoRefund, bool isSilent) {
    if (!Structure) return;
    // Sent while the structure is still complete, to withdraw the effects that scale with the
    // power.
    Structure->TriggerEffect(CommonValue::StarNodeStructure_PowerChange, -GetElectricPower(), 1.0f);
    // Fires the power-off effect if the structure was running; one that was already off gets no
    // second call.
    SetElectricPowerOff(true);
    Structure->TriggerEffect(CommonValue::StarNodeStructure_Demolish, GetElectricPower(), 1.0f);
    // Holds the row beyond the effects and the reset, for the refund and the demolition effects.
    auto row = Structure->ConfigLine;
    if (!isNoRefund && row) MoneyManager::Instance().AddMoney(row->GetDemolishRefund(), 1.0f);
    StopShootIcon();
    if (!isSilent && row) {
        const std::string vfx = MyString::ToText(row->DemolishVFX);
        if (!vfx.empty()) VFXManager::Instance().PlayVFXAtPosOneShot(vfx, transform()->position());
        if (row->DemolishSFX) row->DemolishSFX->Play(gameObject());
    }
    Structure->Destroy();
    Structure.reset();
    StructureID.clear();
    if (Icon) Icon->SetStructure("", false);
    // With no structure left this clears the power-off state and its icon, so an empty node does
    // not keep the warning.
    RefreshElectricPower();
}

// Creates the power value on first use and returns at once afterwards, which also keeps the two
// listeners from being added twice. The node owns the value whose listeners capture it.
void StarNode::InitElectricPower() {
    if (ElectricPower) return;
    // The leading :: is needed because the member of the same name hides the type inside the
    // class.
    ElectricPower = std::make_unique<::ElectricPower>();
    ElectricPower->EventOnValueChanged.AddListener(
        {GameEventListenerKey::Of(this, &StarNode::OnElectricPowerChanged),
         [this](const int& now, const int& last, const int& max, const int& delta) {
             OnElectricPowerChanged(now, last, max, delta);
         },
         {}, false});
    ElectricPower->EventOnValueExhausted.AddListener(
        {GameEventListenerKey::Of(this, &StarNode::OnElectricPowerExhausted),
         [this](const int& last) { OnElectricPowerExhausted(last); }, {}, false});
}

// The structure receives the difference, not the new total, and only then is the on/off state
// decided again.
void StarNode::OnElectricPowerChanged(int, int, int, int delta) {
    if (Structure) Structure->TriggerEffect(CommonValue::StarNodeStructure_PowerChange, delta, 1.0f);
    RefreshElectricPower();
}

// The achievement is checked against the total after the addition. SetElectricPower makes no such
// check.
void StarNode::AddElectricPower(int delta) {
    InitElectricPower();
    ElectricPower->AddValue(delta);
    AchievementManager::Instance().CheckAchievements(EAchievement::StarNodePowerMoreThan,
                                                     {ElectricPower->GetValue()});
}

void StarNode::SetElectricPower(int value) {
    InitElectricPower();
    ElectricPower->SetValue(value);
}

// A node whose power was never touched has no value object and counts as 0.
int StarNode::GetElectricPower() const {
    return ElectricPower ? ElectricPower->GetValue() : 0;
}

// Decides whether the structure is short of power, and announces the result even when it has not
// changed. A node without a structure is never off.
void StarNode::RefreshElectricPower() {
    bool off = false;
    if (Structure && Structure->ConfigLine) {
        const ItemConfigStructure& row = *Structure->ConfigLine;
        const int need = ValueOr(row.NeedElectricPower);
        const int power = GetElectricPower();
        // A stated need decides alone: need 3 with power 2 is off, even if the row ignores power.
        // Without a need, any power above 0 is enough, and a row that ignores power runs at 0 as
        // well.
        off = need >= 1 ? power < need : power <= 0 && !ValueOr(row.IsIgnoreElectricPower);
    }
    SetElectricPowerOff(off);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_StarNodeElectricPowerOff, this,
                                             IsElectricPowerOff);
}

// The icon is refreshed on each call, but the effect runs only when the state really flips, so
// repeated refreshes do not stack effects. The flag is stored first, so an effect that reads it
// sees the new state.
void StarNode::SetElectricPowerOff(bool isOff) {
    if (Icon) {
        auto settings = ConfigGlobalSetting::GetConfig();
        Icon->ShowElectricPowerOff(isOff, settings ? SpritePathOf(settings->ElectricPowerNodeIcon) : std::string(),
                                   true, settings ? ValueOr(settings->ElectricPowerNodeIconBlinkPeriod) : 0.0f);
    }
    const bool changed = IsElectricPowerOff != isOff;
    IsElectricPowerOff = isOff;
    if (changed && Structure)
        Structure->TriggerEffect(
            isOff ? CommonValue::StarNodeStructure_PowerOff : CommonValue::StarNodeStructure_PowerOn,
            GetElectricPower(), 1.0f);
}

void StarNode::ExhaustElectricPower() {
    if (ElectricPower) ElectricPower->Exhaust();
}

// A structure without enough power stays silent unless the caller overrides it. The power, build
// and demolish triggers call TriggerEffect directly and so pass by this gate.
void StarNode::TriggerStructureEffect(const std::string& type, int power, bool isIgnorePowerOff) {
    if (Structure && (isIgnorePowerOff || !IsElectricPowerOff)) Structure->TriggerEffect(type, power, 1.0f);
}

void StarNode::OnBattleStart() {
    TriggerStructureEffect(CommonValue::StarNodeStructure_BattleStart, GetElectricPower(), false);
}

// A lost battle gives the structure no reaction. OnEventFinish also comes through here, with isWin
// set.
void StarNode::OnBattleOver(bool isWin) {
    if (isWin) TriggerStructureEffect(CommonValue::StarNodeStructure_BattleOver, GetElectricPower(), false);
}

// Generators are renewed by being taken down and built again, which runs their construction
// effects anew.
void StarNode::OnGeneratorsUpdate() {
    if (Structure && Structure->ConfigLine && ValueOr(Structure->ConfigLine->IsGenerator))
        OnRebuildStructure(StructureID);
}

void StarNode::OnRebuildStructure(const std::string& structureID) {
    if (!IsStructureBuilt(structureID)) return;
    // The copy is required: OnGeneratorsUpdate passes StructureID itself by reference, and
    // RemoveStructure clears it before the id is needed for building.
    const std::string id = StructureID;
    RemoveStructure(true, false);
    // The pair is neutral in money, since the removal gives no refund and the rebuilding is free.
    BuildStructure(id, true, false, true);
}
