/*
 * Holds the event set as macros that emit nothing until a caller hands them a macro X to apply to
 * each entry. CommonValue.h passes one that declares a typed constant, and CommonValue.cpp passes
 * another that fills the table behind AllGameEvents, so one new line here reaches both. An entry
 * fixes the number, order and types of an event's arguments but not their meaning. A name listed
 * twice fails to compile, as it would declare the same member twice.
 */
#pragma once
// Every event name of the bus with its argument form, as X-lists grouped by the middle word of the
// name; CommonValue declares one member per entry. Argument types are only named here, so the
// lists cost their users no headers of the subsystems that own those types.
#include <string>
#include <vector>

#include "core/EGameStatus.h"

namespace platform {
// Declared inside its namespace because the entries spell it platform::GameObject; a declaration
// at global level would introduce a different type with the same short name.
class GameObject;
}
// Argument types of event forms, owned by other subsystems.
class InGameEditorItemEditorConfigTab;
// These types appear in the entries only behind pointers, which are valid template arguments while
// the class is incomplete. A handler that reads through such a pointer has to include the class's
// own header first.
class InGameEditorTreeViewObjectItem;
class ObjectDataItem;
class JsonConfigObject;
class InGameEditorItemKeyValueLine;
class WorkFlow;
class ConfigModification;
// In the entries that carry a Player pointer, it is the first argument.
class Player;
class ItemConfigPlayerState;
// Card and OneCard are separate types to the compiler. Among the gameplay events PlayerDiscardCard
// and PlayerAcquireCard carry a OneCard, while the other events about a single card carry a Card.
class Card;
class OneCard;
class Round;
class Turn;
class Phase;
// Both property events carry the unit together with its properties object, so a handler gets the
// owner without looking it up.
class Unit;
class UnitOffenceProperties;
class UnitDefenceProperties;
// Used alone and inside a vector: AlertLevelInit passes a list of levels,
// AlertLevelProgressChanged passes one level on each side of an int.
class ItemConfigAlertLevel;
class ItemRewardTech;
class ItemConfigReward;
class UIItemPanelSelectSupply;
class UIItemAttachment;
class UIItemBigCardAttachmentSlot;
namespace platform {
// The namespace is opened a second time for the view type that the panel events carry.
class UIView;
}
class UIProfessionContainer;
class UISelectedProfessionContainer;
class ItemConfigDifficulty;
class UIItemItem;
// Not interchangeable with UIItemItem: SelectItem carries that type, while ChangeChronoWeapon
// carries this one with an int.
class ItemConfigItem;
class ItemConfigProfession;
class UICardFilter;
class Mod;
class UIItemRole;
class UIItemRewardProfessionContainer;
// Passed singly by the click, explore and power events, and as a vector by CenterAreaExposed.
class StarNode;
class UIRandomBuyArea;
class Tech;
class ItemConfigEventSelection;
class ItemConfigEvent;
// An enum can be passed by value without its list of values because its underlying type is given
// here. The full definition must repeat the same underlying type, or the two declarations
// conflict.
enum class ECardInPosition : int;
// Follows the same rule; PlayerFinishCostCard passes it by value after the player and the cards.
enum class ECostCardMethod : int;

// X(name, argument types...) for every event of the bus, grouped by the middle word of the name.
#define COMMONVALUE_EVENTS_INGAMEEDITOR(X)                                    \
    X(GameEvent_InGameEditor_Init)                                            \
    X(GameEvent_InGameEditor_SetActive)                                       \
    X(GameEvent_InGameEditor_SearchTab, std::string)                          \
    X(GameEvent_InGameEditor_OpenTab, InGameEditorItemEditorConfigTab*)       \
    X(GameEvent_InGameEditor_CloseTab, InGameEditorItemEditorConfigTab*)      \
    X(GameEvent_InGameEditor_RefreshTab, InGameEditorItemEditorConfigTab*)    \
    X(GameEvent_InGameEditor_ExpandFold, InGameEditorTreeViewObjectItem*)     \
    X(GameEvent_InGameEditor_CollapseFold, InGameEditorTreeViewObjectItem*)   \
    X(GameEvent_InGameEditor_SearchObject, std::string)                       \
    X(GameEvent_InGameEditor_ClickObject, ObjectDataItem*, JsonConfigObject*) \
    X(GameEvent_InGameEditor_EditKeyValue, InGameEditorItemKeyValueLine*)     \
    X(GameEvent_InGameEditor_SetODIDirty, ObjectDataItem*, bool)              \
    X(GameEvent_InGameEditor_UndoWorkFlow, WorkFlow*)                         \
    X(GameEvent_InGameEditor_RedoWorkFlow, WorkFlow*)

// The shortest list shows both forms of an entry. With the declaring macro of CommonValue.h, the
// first line becomes a GameEventName<> and the second a GameEventName<ConfigModification*>, each
// holding its own name as text. Each line except the last needs its closing backslash, since the
// list is one logical line to the preprocessor. A line comment placed inside would swallow the
// entries after it.
#define COMMONVALUE_EVENTS_CONFIG(X)  \
    X(GameEvent_Config_SaveAllConfig) \
    X(GameEvent_Config_ConfigModification, ConfigModification*)

// SaveLoaded and MoneyLoaded are separate events without arguments, so a handler that needs both
// has to listen to each. SyncData carries a bare int, whose meaning has to be read from the code
// that sends it.
#define COMMONVALUE_EVENTS_SAVES(X)  \
    X(GameEvent_Saves_SaveLoaded)    \
    X(GameEvent_Saves_SyncData, int) \
    X(GameEvent_Saves_MoneyLoaded)

// Same-typed neighbours are the trap here: MoneyAdd and MoneyReduce end in two ints,
// PlayerHealthChanged has two, and UseRoleToStartJourney ends in two string lists, so swapped
// arguments still compile. GameStatusChanged passes the old status first, then the new one.
// PhaseWillChange carries two phases, but the other phase events carry one. The flip-all and
// play-selected key events carry nothing, while the other key events carry an int. Object pointers
// are raw and keep nothing alive, which matters for a handler that stores the unit from
// UnitWillDestroy.
#define COMMONVALUE_EVENTS_GAMEPLAY(X)                                                                 \
    X(GameEvent_GamePlay_PlayerCheckIn)                                                                \
    X(GameEvent_GamePlay_PlayerStateChanged, Player*, ItemConfigPlayerState*)                          \
    X(GameEvent_GamePlay_PlayerPlayedCard, Player*, Card*)                                             \
    X(GameEvent_GamePlay_PlayerCancelSelectingCard, Player*, Card*)                                    \
    X(GameEvent_GamePlay_PlayerDiscardCard, Player*, OneCard*, ECardInPosition)                        \
    X(GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit, Player*, bool)                                 \
    X(GameEvent_GamePlay_RoundStart, Round*)                                                           \
    X(GameEvent_GamePlay_RoundPush, Round*)                                                            \
    X(GameEvent_GamePlay_RoundFinish, Round*)                                                          \
    X(GameEvent_GamePlay_TurnStart, Turn*)                                                             \
    X(GameEvent_GamePlay_TurnFinish, Turn*)                                                            \
    X(GameEvent_GamePlay_TurnStop, Turn*)                                                              \
    X(GameEvent_GamePlay_PhaseWillChange, Phase*, Phase*)                                              \
    X(GameEvent_GamePlay_PhaseWillExecute, Phase*)                                                     \
    X(GameEvent_GamePlay_PhaseExecuted, Phase*)                                                        \
    X(GameEvent_GamePlay_PhaseChanged, Phase*)                                                         \
    X(GameEvent_GamePlay_PhaseStop, Phase*)                                                            \
    X(GameEvent_GamePlay_PhaseFinish, Phase*)                                                          \
    X(GameEvent_GamePlay_PlayerFinishCostCard, Player*, std::vector<Card*>, ECostCardMethod)           \
    X(GameEvent_GamePlay_UnitOffencePropertyChanged, Unit*, UnitOffenceProperties*)                    \
    X(GameEvent_GamePlay_UnitDefencePropertyChanged, Unit*, UnitDefenceProperties*)                    \
    X(GameEvent_GamePlay_AlertLevelInit, std::vector<ItemConfigAlertLevel*>, bool)                     \
    X(GameEvent_GamePlay_AlertLevelProgressChanged, ItemConfigAlertLevel*, int, ItemConfigAlertLevel*) \
    X(GameEvent_GamePlay_AlertLevelProgressAdded, int)                                                 \
    X(GameEvent_GamePlay_ShowHighlightOfAlertLevel, bool)                                              \
    X(GameEvent_GamePlay_ShowHighlightOfDrawPile, bool)                                                \
    X(GameEvent_GamePlay_ShowGuideOfDrawPile, bool)                                                    \
    X(GameEvent_GamePlay_ShowGuideOfFlipCard, bool)                                                    \
    X(GameEvent_GamePlay_ShowGuideOfFastFlipCard, bool)                                                \
    X(GameEvent_GamePlay_ShowGuideOfAlertLevel, bool)                                                  \
    X(GameEvent_GamePlay_ShowGuideOfIntention, bool)                                                   \
    X(GameEvent_GamePlay_ShowGuideOfInstallAttachment, bool)                                           \
    X(GameEvent_GamePlay_ShowGuideOfBuildStructure, bool)                                              \
    X(GameEvent_GamePlay_UnitWillDestroy, Player*, Unit*)                                              \
    X(GameEvent_GamePlay_PlayerBandwidthChanged, Player*, int)                                         \
    X(GameEvent_GamePlay_PlayerCancelSelectingUnit, Player*, Unit*)                                    \
    X(GameEvent_GamePlay_PlayerChooseCardAsReward, Card*)                                              \
    X(GameEvent_GamePlay_PlayerChooseCardInDeckAsReward, Card*)                                        \
    X(GameEvent_GamePlay_PlayerChooseCardAsBuying, Card*)                                              \
    X(GameEvent_GamePlay_PlayerBuyCard, Card*)                                                         \
    X(GameEvent_GamePlay_PlayerChooseTechAsReward, ItemRewardTech*)                                    \
    X(GameEvent_GamePlay_PlayerClickCardInPopShow, Card*)                                              \
    X(GameEvent_GamePlay_PlayerClickCardInInstallingAttachment, Card*)                                 \
    X(GameEvent_GamePlay_PlayerClickCardInWaitForAttachment, Card*)                                    \
    X(GameEvent_GamePlay_PlayerFinishRemovingCards, std::vector<Card*>)                                \
    X(GameEvent_GamePlay_PlayerSelectReward, ItemConfigReward*)                                        \
    X(GameEvent_GamePlay_MoneyUpdate, std::string, int)                                                \
    X(GameEvent_GamePlay_MoneyAdd, std::string, int, int)                                              \
    X(GameEvent_GamePlay_MoneyReduce, std::string, int, int)                                           \
    X(GameEvent_GamePlay_BattleStart)                                                                  \
    X(GameEvent_GamePlay_BattleOver, bool)                                                             \
    X(GameEvent_GamePlay_UseRoleToStartJourney, std::vector<std::string>, std::string,                 \
      std::vector<std::string>, std::vector<std::string>)                                              \
    X(GameEvent_GamePlay_PlayerChooseSupply)                                                           \
    X(GameEvent_GamePlay_PlayerHidePanelSupply, UIItemPanelSelectSupply*)                              \
    X(GameEvent_GamePlay_GameStatusChanged, EGameStatus, EGameStatus)                                  \
    X(GameEvent_GamePlay_AllMissionsAccomplished)                                                      \
    X(GameEvent_GamePlay_PlayerAcquireCard, OneCard*)                                                  \
    X(GameEvent_GamePlay_FinishGuide)                                                                  \
    X(GameEvent_GamePlay_FinishGuideAndStartNewGame)                                                   \
    X(GameEvent_GamePlay_FinishGuideAndSelectDifficulty)                                               \
    X(GameEvent_GamePlay_AttachmentEndDrag, UIItemAttachment*)                                         \
    X(GameEvent_GamePlay_AttachmentInstalled, UIItemAttachment*, UIItemBigCardAttachmentSlot*)         \
    X(GameEvent_GamePlay_AttachmentAcquired, std::string)                                              \
    X(GameEvent_GamePlay_AttachmentRemoved, std::string)                                               \
    X(GameEvent_GamePlay_RefreshAllMineCountNumber)                                                    \
    X(GameEvent_GamePlay_DownTheDrawPileKeyCode, int)                                                  \
    X(GameEvent_GamePlay_DownThePlayHandKeyCode, int)                                                  \
    X(GameEvent_GamePlay_UpThePlayHandKeyCode, int)                                                    \
    X(GameEvent_GamePlay_DownTheFlipHandKeyCode, int)                                                  \
    X(GameEvent_GamePlay_UpTheFlipHandKeyCode, int)                                                    \
    X(GameEvent_GamePlay_DownTheFlipAllHandKeyCode)                                                    \
    X(GameEvent_GamePlay_UpTheFlipAllHandKeyCode)                                                      \
    X(GameEvent_GamePlay_DownThePlaySelectedCardsKeyCode)                                              \
    X(GameEvent_GamePlay_UpThePlaySelectedCardsKeyCode)                                                \
    X(GameEvent_GamePlay_WhiteHoleWillExplodeInBattle)                                                 \
    X(GameEvent_GamePlay_WhiteHoleExplodedInBattle)                                                    \
    X(GameEvent_GamePlay_GiveItemEXP, std::string, int)                                                \
    X(GameEvent_GamePlay_ItemLevelUp, std::string)                                                     \
    X(GameEvent_GamePlay_PlayerHealthChanged, int, int)                                                \
    X(GameEvent_GamePlay_MakeAllCardsInHandNormalSize)                                                 \
    X(GameEvent_GamePlay_CheckCardFlame)

// Only the scroll wheel event brings a value, as a float. The start, move and end events of the
// mouse camera drag carry no position or distance, so a handler has to get these elsewhere and
// keep its own state between start and end.
#define COMMONVALUE_EVENTS_INPUT(X)                     \
    X(GameEvent_Input_PlayerMouseScrollWheelRaw, float) \
    X(GameEvent_Input_PlayerStartMouseMoveCamera)       \
    X(GameEvent_Input_PlayerMouseMoveCamera)            \
    X(GameEvent_Input_PlayerEndMouseMoveCamera)

// Paired events do not always carry the same data. MouseEnterUI has no argument while MouseExitUI
// brings a GameObject, and EnterUIItemDifficulty brings the difficulty and its object while
// ExitUIItemDifficulty brings nothing, so a handler must remember what it entered. The item events
// differ as well: SelectItem passes the widget, SelectCertainItem and ItemAcquired pass a string.
// The rest of the new unlocked items is reported by two events, one for yes and one for no,
// instead of one event with a bool. ResolutionChanged has two ints in a row, which the compiler
// cannot tell apart.
#define COMMONVALUE_EVENTS_UI(X)                                                        \
    X(GameEvent_UI_PanelShowed, platform::UIView*)                                      \
    X(GameEvent_UI_PanelHide, platform::UIView*)                                        \
    X(GameEvent_UI_PanelCancel, platform::UIView*)                                      \
    X(GameEvent_UI_MouseEnterUI)                                                        \
    X(GameEvent_UI_MouseExitUI, platform::GameObject*)                                  \
    X(GameEvent_UI_ClickProfession, UIProfessionContainer*, bool)                       \
    X(GameEvent_UI_ClickSelectedProfession, UISelectedProfessionContainer*, bool)       \
    X(GameEvent_UI_ShowStructureDescription, std::string)                               \
    X(GameEvent_UI_HideStructureDescription)                                            \
    X(GameEvent_UI_RefreshStructureList)                                                \
    X(GameEvent_UI_RefreshSelectRoleList)                                               \
    X(GameEvent_UI_ShowMovieUI)                                                         \
    X(GameEvent_UI_HideMovieUI)                                                         \
    X(GameEvent_UI_SelectDifficulty, ItemConfigDifficulty*)                             \
    X(GameEvent_UI_EnterUIItemDifficulty, ItemConfigDifficulty*, platform::GameObject*) \
    X(GameEvent_UI_ExitUIItemDifficulty)                                                \
    X(GameEvent_UI_SelectItemTab, std::string)                                          \
    X(GameEvent_UI_SelectItem, UIItemItem*)                                             \
    X(GameEvent_UI_ChangeChronoWeapon, ItemConfigItem*, int)                            \
    X(GameEvent_UI_IsHaveRestOfNewUnlockItem)                                           \
    X(GameEvent_UI_IsNotHaveRestOfNewUnlockItem)                                        \
    X(GameEvent_UI_ItemAcquired, std::string)                                           \
    X(GameEvent_UI_ResolutionChanged, int, int, bool)                                   \
    X(GameEvent_UI_ToggleUnitInfoTab, Unit*)                                            \
    X(GameEvent_UI_SelectCertainRandomCardsProfession, ItemConfigProfession*)           \
    X(GameEvent_UI_PlayerClickBtnEndTurn)                                               \
    X(GameEvent_UI_ChangeCardFilter, UICardFilter*)                                     \
    X(GameEvent_UI_GalaxyOptionChanged)                                                 \
    X(GameEvent_UI_SelectMod, Mod*)                                                     \
    X(GameEvent_UI_SelectRole, UIItemRole*)                                             \
    X(GameEvent_UI_SelectPortrait, std::string)                                         \
    X(GameEvent_UI_SelectCertainItem, std::string)                                      \
    X(GameEvent_UI_SelectNextProfession, UIItemRewardProfessionContainer*)              \
    X(GameEvent_UI_DoubleClickItem)                                                     \
    X(GameEvent_UI_SelectGuideItem, std::string)                                        \
    X(GameEvent_UI_EmblemAcquired)

// The four events that start with Is and end with Active each carry a bool, so one handler serves
// both switching on and switching off. StarNodeElectricPowerOff also has a bool beside its node,
// so its name alone does not tell the whole message. PlayerSelectEvent carries the chosen
// selection but PlayerFinishEvent carries the event's config, two different types.
// PlayerSelectCommunicationSelection adds an int to the selection. RebuildAllGenerators has no
// argument, whereas RebuildStructures takes a string. OverlordWillConfirm comes without data, and
// the bool arrives only with OverlordConfirmed.
#define COMMONVALUE_EVENTS_STRATEGY(X)                                                       \
    X(GameEvent_Strategy_ClickStrategyMask)                                                  \
    X(GameEvent_Strategy_HideStarNodePanel)                                                  \
    X(GameEvent_Strategy_EnterStrategy)                                                      \
    X(GameEvent_Strategy_ExitStrategy)                                                       \
    X(GameEvent_Strategy_ClickStarNode, StarNode*)                                           \
    X(GameEvent_Strategy_ClickStarNodeWithEvent, StarNode*)                                  \
    X(GameEvent_Strategy_HideStarNodeDetail)                                                 \
    X(GameEvent_Strategy_StarNodeElectricPowerOff, StarNode*, bool)                          \
    X(GameEvent_Strategy_BuyRandomFinish, UIRandomBuyArea*)                                  \
    X(GameEvent_Strategy_IsBlackMarketActive, bool)                                          \
    X(GameEvent_Strategy_IsBlackMarketRefreshActive, bool)                                   \
    X(GameEvent_Strategy_IsTechTradingActive, bool)                                          \
    X(GameEvent_Strategy_IsBlackMarketUpgradeActive, bool)                                   \
    X(GameEvent_Strategy_AcquireTech, Tech*)                                                 \
    X(GameEvent_Strategy_BuildStructure, std::string)                                        \
    X(GameEvent_Strategy_ExploreStarNode, StarNode*)                                         \
    X(GameEvent_Strategy_RebuildAllGenerators)                                               \
    X(GameEvent_Strategy_RebuildStructures, std::string)                                     \
    X(GameEvent_Strategy_PlayerSelectEvent, ItemConfigEventSelection*)                       \
    X(GameEvent_Strategy_PlayerFinishEvent, ItemConfigEvent*)                                \
    X(GameEvent_Strategy_RefreshPlayerInfo)                                                  \
    X(GameEvent_Strategy_CenterAreaExposed, std::vector<StarNode*>)                          \
    X(GameEvent_Strategy_StrangeletChanged)                                                  \
    X(GameEvent_Strategy_PlayerSelectCommunicationSelection, ItemConfigEventSelection*, int) \
    X(GameEvent_Strategy_OverlordWillConfirm)                                                \
    X(GameEvent_Strategy_OverlordConfirmed, bool)

// Joins the groups in a fixed order, which is also the order of the table from AllGameEvents. The
// editor group has 14 entries and the config group 2, so SaveAllConfig sits at index 14,
// SaveLoaded at 16 and PlayerCheckIn at 19; an entry added to an early group shifts those after
// it. A new group must be added here, or its events get neither a member nor a table row. Entries
// are joined without separators, so X has to supply its own semicolon or comma, and it must accept
// a name with no types after it.
#define COMMONVALUE_ALL_EVENTS(X)      \
    COMMONVALUE_EVENTS_INGAMEEDITOR(X) \
    COMMONVALUE_EVENTS_CONFIG(X)       \
    COMMONVALUE_EVENTS_SAVES(X)        \
    COMMONVALUE_EVENTS_GAMEPLAY(X)     \
    COMMONVALUE_EVENTS_INPUT(X)        \
    COMMONVALUE_EVENTS_UI(X)           \
    COMMONVALUE_EVENTS_STRATEGY(X)
