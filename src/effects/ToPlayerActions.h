#pragma once
// The to-player actions, one small action per field, in the groups of the family's two order tables
// (EffectActions.cpp). A group's fields run in the group's order; the on-location and on-unit
// families take the groups they share from here.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "effects/EffectActions.h"
#include "platform/engine/Routine.h"

namespace ToPlayerActions {
using Actions = std::vector<EffectActions::Action>;
using Action = EffectActions::Action;

// Side resources (ToPlayerResources.cpp).
Actions HandAndBandwidth();     // AddHandLimit .. ClearAllFOW
Actions SelectorsRadius();      // AddSelectorsRadius
Actions TurnAndCastAxis();      // EndPlayerTurn, ClearPlayerCastAxisRecord, RotateCastAxis
Actions RefundLists();          // the six refund-list fields
Actions FlameTags();            // AddShowFlameTags, RemoveShowFlameTags
Actions OffenceMoneyAndTechs(); // EnhancePlayerOffenceProperties .. GainTeches
// Single fields of these groups, for the families that run them on a side of their own.
EffectActions::Action AddHandLimitAction();
EffectActions::Action AddLongBandwidthLimitAction();
EffectActions::Action AddLongBandwidthAction();
EffectActions::Action AddShortBandwidthAction();
EffectActions::Action RecyclePileAction();
EffectActions::Action ClearCastAxisRecordAction();
EffectActions::Action RotateCastAxisAction();
EffectActions::Action AddMoneyAction();
// StealMoney from `victim` for `gainer`; the to-player field takes from the side's opponent for the side.
void StealMoney(const EffectActions::ActionContext& c, Player* victim, Player* gainer);

// Cards that are added, drawn and taken (ToPlayerCards.cpp).
Actions ChangeCastCardRank();
Actions DiscardAllHand();
Actions AddCardsTo();
Actions AddRandomCardsOfTypeTo();
Actions AddRandomCardsWithinProfessionsTo();
Actions DrawCardFromDrawPileDirectly();
Actions StealCardFromPlayer();
Actions SelectOneCardFromDrawPile();  // ..WithRank, then the plain one
Actions FetchCardsFromExhaustPile();

// Hand cards and card kinds (ToPlayerHandCards.cpp).
Actions HandCardMarks();        // ExhaustCardsInHand .. RestoreMaterialsOfCardsInHand
Actions ExhaustAllCardsOfKind(); // ExhaustAllCardsOfTypeIn .. ExhaustAllCardsOfRankInDeck

// World enhancements, units and pylons (ToPlayerWorld.cpp).
Actions AttachWorldEnhancements();
Actions RemoveWorldEnhancementsRandomly();
Actions EstablishLinkBetweenAttackerAndPosition();
Actions TriggerUnitBuff();
Actions TriggerPlayerWorldEnhancement(); // and ..SelfOnly
Action TriggerPlayerWorldEnhancementSelfOnlyAction();
Actions Pylons();                        // HealToPylons, DamageToPylons
EffectActions::Action HealToPylonsAction();
// With `isByAttacker` the execution's attacker deals the damage, its strength counted while it has a handle.
EffectActions::Action DamageToPylonsAction(bool isByAttacker);

// The battle and the run (ToPlayerBattle.cpp).
Actions StageObjectives(); // TriggerSupply, AddStageObjective, AddMiningCounter, CheckAllStageObjectives
Action AddMiningCounterAction();
Action CheckAllStageObjectivesAction();
Actions WinBattle();
Actions AudioState();      // ChangeAudioState
Actions BattleField();     // ExpandBattleField, ExpandBattleFieldOfCurrentMap
Actions AlertLevel();      // AddAlertLevelProgress, PushAlertLevel
Actions AcquireItems();
Actions Rewards();         // InsertRewards, InsertRandomRewards
Actions Constants();       // SetVal, SetValEqualsToEfficiency
Action SetValAction();
Action SetValEqualsToEfficiencyAction();

// The interface (ToPlayerInterface.cpp).
Actions Messages();        // ShowSimpleMessage, ShowSideMessage
Actions Question();        // ShowQuestion
// The chosen answer's row started as a sub-step of the execution; none when nothing started.
using AnswerStep = std::function<std::optional<platform::RoutineHandle>(
    const EffectActions::ActionContext& c, const std::shared_ptr<ItemConfigEffect>& row)>;
// ShowQuestion with or without the row's title; the step waits for a button, then for its answer.
Action QuestionAction(bool isShowTitle, AnswerStep answer);
Actions ShowOrHide();      // ShowItemTips .. ShowOrHideGuideOfIntention
Action ShowItemTipsAction();
Actions BattleSwitches();  // ShowOrHideCardPanel .. ShowOrHideGuideOfIntention
Actions SlowMotion();
Actions MovieView();       // OpenMovieView
Actions Dialog();          // StartDialog
Actions GuidePanel();      // ShowGuidePanel, HideGuidePanel

}  // namespace ToPlayerActions
