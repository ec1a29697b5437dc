#include "cards/Card.h"

#include "core/FieldRegistry.h"
#include "core/GameHooks.h"

namespace {
const bool g_hooked = [] {
    GameHooks::CardOf = [](const std::any& obj) -> const Card* {
        if (auto* p = std::any_cast<Card*>(&obj)) return *p;
        if (auto* cp = std::any_cast<const Card*>(&obj)) return *cp;
        if (ObjectRef r = (FieldRegistry::Get().Of<Card>(), FieldRegistry::Get().RefOf(obj))) return r.As<Card>();
        return nullptr;
    };
    GameHooks::PredictCardDamage = [](const Card* card, int originalDamage) {
        return card->PredictDamage(originalDamage);
    };
    return true;
}();
}  // namespace

#include "battle/Player.h"
#include "cards/CardManager.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyFloat.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/UIPointerDrag.h"

void Card::Init(std::shared_ptr<OneCard> oneCard, Player* owner) {
    SetCardBGImageScaleX(1);
    InPosition = ECardInPosition::Unknown;
    CardFace = ECardFace::Front;
    Owner = owner;
    IsFlipping = false;
    IsDrag = false;
    isInitOranginalMat = true;
    OranginalMat.clear();
    ThisOneCard = std::move(oneCard);
    OriginalIDBeforeFlipped.clear();
    IsMouseHovering = false;
    IsReadyToDespawn = false;
    JoinedEffects.clear();
    CastHoldCount = 0;
    IsMultiSelectAndPlay = false;
    IsExhaustStarted = false;
    if (AdditionalClickArea) AdditionalClickArea->gameObject()->SetActive(false);
    SetLock(false, false);
    if (!ThisOneCard) return;
    SetCardProperties(ThisOneCard->ID);
    SetCard(ThisOneCard->ID, false);
    RefreshToOrigin();
    if (!OffenceProperties) OffenceProperties = std::make_shared<CardOffenceProperties>();
    OffenceProperties->SetDefault(this);
    RefreshDesc(ConfigLine);
}

void Card::SetInPosition(ECardInPosition pos) {
    if (pos != InPosition) {
        InPosition = pos;
        OnCheckFlame();
    }
    // Only a hand card can be dragged to a cell.
    if (CardBtn)
        if (auto* drag = CardBtn->gameObject()->GetComponent<UIPointerDrag>()) drag->SetEnabled(pos == ECardInPosition::Hand);
}

void Card::AddJoinedEffect(EffectExecuteStruct* exe) {
    if (exe) JoinedEffects.push_back(exe);
}

void Card::RemoveJoinedEffect(EffectExecuteStruct* exe) {
    std::erase(JoinedEffects, exe);
    TryDespawn();
}

void Card::AddCastHold() { ++CastHoldCount; }

void Card::RemoveCastHold() {
    if (CastHoldCount <= 0) return;
    --CastHoldCount;
    TryDespawn();
}

void Card::TryDespawn() {
    if (!IsReadyToDespawn) return;
    gameObject()->SetActive(false);
    // A cast still to start would join a card already back in the pool.
    if (!JoinedEffects.empty() || CastHoldCount > 0) return;
    gameObject()->SetActive(true);
    CardManager::Instance().ForceRemoveCard(this);
}

void Card::SetCardProperties(const std::string& id) {
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id);
    auto counter = [&](const MyBoolPtr& flag) { return row && MyBool::ToBool(flag) ? 1 : 0; };
    ExhaustCounter = row ? counter(row->IsExhaust) : 0;
    NihilityCounter = row ? counter(row->IsNihility) : 0;
    AnnihilationCounter = row ? counter(row->IsAnnihilation) : 0;
    SacrificeCounter = row ? counter(row->IsSacrifice) : 0;
}

bool Card::GetIsExhaust() const { return ExhaustCounter + (ThisOneCard ? ThisOneCard->GetExhaustOffset() : 0) > 0; }
bool Card::GetIsNihility() const {
    return NihilityCounter + (ThisOneCard ? ThisOneCard->GetNihilityOffset() : 0) > 0;
}
bool Card::GetIsAnnihilation() const {
    return AnnihilationCounter + (ThisOneCard ? ThisOneCard->GetAnnihilationOffset() : 0) > 0;
}
bool Card::GetIsSacrifice() const {
    return SacrificeCounter + (ThisOneCard ? ThisOneCard->GetSacrificeOffset() : 0) > 0;
}
bool Card::GetIsBlocked() const { return !ConfigLine || ConfigLine->CardEffects.empty(); }
bool Card::GetIsCannotFlip() const { return GetFlipToCard().empty(); }

float Card::TimeScale() const { return BaseGO<Card>::TimeScale() * CardTimeScale; }

bool Card::IsTheSameAs(const Card* another) const {
    return another && ThisOneCard && another->ThisOneCard == ThisOneCard;
}

UIItemIntention* Card::GetIntention() { return Owner ? Owner->GetCardIntention(this) : nullptr; }

int Card::PredictDamage(int originalDamage) const {
    if (!Owner) return originalDamage;
    std::shared_ptr<CardOffenceProperties> p = ThisOneCard ? ThisOneCard->GetEnhanceOffenceProperties(*this) : nullptr;
    const PlayerOffenceProperties* q = Owner->OffenceProperties.get();
    const int extra = (q ? MyInt::ToIntOrZero(q->ExtraDamage) : 0) + (p ? MyInt::ToIntOrZero(p->ExtraDamage) : 0);
    const float multiplier = (q && q->DamageMultiplier ? MyFloat::ToFloat(q->DamageMultiplier) : 0.0f) +
                             (p && p->DamageMultiplier ? MyFloat::ToFloat(p->DamageMultiplier) : 0.0f);
    return ExtendFunc::ToInt(static_cast<float>(originalDamage + extra) * multiplier);
}
