#pragma once
// Values many subsystems share: every event name of the bus with its argument form, the text markup
// patterns, property and trigger names, layers, a few numbers, colours and parking positions, the
// audio middleware names, and the int and float comparers.
#include <memory>
#include <string>
#include <vector>

#include "core/EGameStatus.h"
#include "core/GameEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldState.h"

namespace platform {
class GameObject;
}
// Argument types of event forms, owned by other subsystems.
class InGameEditorItemEditorConfigTab;
class InGameEditorTreeViewObjectItem;
class ObjectDataItem;
class JsonConfigObject;
class InGameEditorItemKeyValueLine;
class WorkFlow;
class ConfigModification;
class Player;
class ItemConfigPlayerState;
class Card;
class OneCard;
class Round;
class Turn;
class Phase;
class Unit;
class UnitOffenceProperties;
class UnitDefenceProperties;
class ItemConfigAlertLevel;
class ItemRewardTech;
class ItemConfigReward;
class UIItemPanelSelectSupply;
class UIItemAttachment;
class UIItemBigCardAttachmentSlot;
namespace platform {
class UIView;
}
class UIProfessionContainer;
class UISelectedProfessionContainer;
class ItemConfigDifficulty;
class UIItemItem;
class ItemConfigItem;
class ItemConfigProfession;
class UICardFilter;
class Mod;
class UIItemRole;
class UIItemRewardProfessionContainer;
class StarNode;
class UIRandomBuyArea;
class Tech;
class ItemConfigEventSelection;
class ItemConfigEvent;
enum class ECardInPosition : int;
enum class ECostCardMethod : int;
class MyString;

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

#define COMMONVALUE_EVENTS_CONFIG(X)  \
    X(GameEvent_Config_SaveAllConfig) \
    X(GameEvent_Config_ConfigModification, ConfigModification*)

#define COMMONVALUE_EVENTS_SAVES(X)  \
    X(GameEvent_Saves_SaveLoaded)    \
    X(GameEvent_Saves_SyncData, int) \
    X(GameEvent_Saves_MoneyLoaded)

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

#define COMMONVALUE_EVENTS_INPUT(X)                     \
    X(GameEvent_Input_PlayerMouseScrollWheelRaw, float) \
    X(GameEvent_Input_PlayerStartMouseMoveCamera)       \
    X(GameEvent_Input_PlayerMouseMoveCamera)            \
    X(GameEvent_Input_PlayerEndMouseMoveCamera)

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

#define COMMONVALUE_ALL_EVENTS(X)      \
    COMMONVALUE_EVENTS_INGAMEEDITOR(X) \
    COMMONVALUE_EVENTS_CONFIG(X)       \
    COMMONVALUE_EVENTS_SAVES(X)        \
    COMMONVALUE_EVENTS_GAMEPLAY(X)     \
    COMMONVALUE_EVENTS_INPUT(X)        \
    COMMONVALUE_EVENTS_UI(X)           \
    COMMONVALUE_EVENTS_STRATEGY(X)

class CommonValue {
public:
#define COMMONVALUE_DECLARE_EVENT(name, ...) static constexpr GameEventName<__VA_ARGS__> name{#name};
    COMMONVALUE_ALL_EVENTS(COMMONVALUE_DECLARE_EVENT)
#undef COMMONVALUE_DECLARE_EVENT

    // One event name with the type names of its arguments ("string", "Player", "EGameStatus").
    struct EventInfo {
        std::string name;
        std::vector<std::string> arguments;
    };
    static const std::vector<EventInfo>& AllGameEvents();

    // ---- text markup patterns ----
    static constexpr const char* FormatStringRegexPattern = R"(\[p\])";
    static constexpr const char* ValRegexPattern = R"(\[V:[A-Za-z0-9_-]+\|[A-Za-z0-9_-]+\])";
    static constexpr const char* DamageRegexPattern = R"(\[D:[0-9]+\])";
    static constexpr const char* LocalizationRegexPattern = R"(\[L:[A-Za-z0-9_-]+\|[A-Za-z0-9_-]+\])";
    static constexpr const char* ConfigRegexPattern =
        R"(\[Config[A-Za-z0-9_-]+:[A-Za-z0-9_-]+\|[A-Za-z0-9_-]+\])";
    static constexpr const char* KeywordRegexPattern = R"(\[KW:[A-Za-z0-9_-]+\])";
    static constexpr const char* NewLineRegexPattern = R"(\[n\])";
    static constexpr const char* MethodRegexPattern =
        R"(\[Method:[A-Za-z_]+[A-Za-z0-9_]*\|[A-Za-z_]+[A-Za-z0-9_]*(\.[A-Za-z_]+[A-Za-z0-9_]*)*\])";
    static constexpr const char* FieldRegexPattern =
        R"(\[Field:[A-Za-z_]+[A-Za-z0-9_]*\|[A-Za-z_]+[A-Za-z0-9_]*(\.[A-Za-z_]+[A-Za-z0-9_]*)*\])";
    static constexpr const char* PropertyRegexPattern =
        R"(\[Property:[A-Za-z_]+[A-Za-z0-9_]*\|[A-Za-z_]+[A-Za-z0-9_]*(\.[A-Za-z_]+[A-Za-z0-9_]*)*\])";
    static constexpr const char* ReflectionRegexPattern =
        R"(\[Ref:[A-Za-z_]+[A-Za-z0-9_]*((\.{1}|\|{1})[A-Za-z0-9_]+)*\])";
    static constexpr const char* OperatorRegexPattern =
        R"(\[[/%\*\+-]{1}:(-?\d*[0-9](\.\d*[0-9])?){1}(\|-?\d*[0-9](\.\d*[0-9])?)+\])";
    static constexpr const char* EmojiRegexPattern = R"(\[E:[A-Za-z0-9_-]+(\|\*?-?\d*[0-9](\.\d*[0-9])?)?\])";
    static constexpr const char* RoundIndexRegexPattern = R"(\[ri\])";

    // ---- tags and property names ----
    static constexpr const char* Tag_BuffIcon = "BuffIcon";
    static constexpr const char* Tag_RotateAxis = "RotateAxis";
    static constexpr const char* IsDisarmed = "IsDisarmed";
    static constexpr const char* IsCannotMove = "IsCannotMove";
    static constexpr const char* IsCannotTeleport = "IsCannotTeleport";
    static constexpr const char* IsCannotTriggerDeathWeapon = "IsCannotTriggerDeathWeapon";
    static constexpr const char* IsCannotSelectAsTarget = "IsCannotSelectAsTarget";
    static constexpr const char* IsFixedRotationWhenMove = "IsFixedRotationWhenMove";
    static constexpr const char* IsPlayerCannotControl = "IsPlayerCannotControl";
    static constexpr const char* IsCannotAddBuff = "IsCannotAddBuff";
    static constexpr const char* IsCannotAddDebuff = "IsCannotAddDebuff";
    static constexpr const char* IsForcedMovement = "IsForcedMovement";
    static constexpr const char* IsRetainShield = "IsRetainShield";
    static constexpr const char* IsCanBeAttackedAtAnyDistanceWith100PercentEfficiency =
        "IsCanBeAttackedAtAnyDistance";
    static constexpr const char* StarNodeStructure_ConstructionComplete = "ConstructionComplete";
    static constexpr const char* StarNodeStructure_Demolish = "Demolish";
    static constexpr const char* StarNodeStructure_BattleStart = "BattleStart";
    static constexpr const char* StarNodeStructure_BattleOver = "BattleOver";
    static constexpr const char* StarNodeStructure_PowerOn = "PowerOn";
    static constexpr const char* StarNodeStructure_PowerOff = "PowerOff";
    static constexpr const char* StarNodeStructure_PowerChange = "PowerChange";

    // ---- layers and masks ----
    static constexpr int Layer_Default = 0;
    static constexpr int Layer_Cells = 14;
    static constexpr int Layer_HorizonPlane = 15;
    static constexpr int Layer_Fore = 23;
    static constexpr int Layer_AfterFOW = 26;
    static constexpr int Layer_AfterFOWFore = 30;
    static constexpr int LayerMask_Default = 1 << Layer_Default;
    static constexpr int LayerMask_Cells = 1 << Layer_Cells;
    static constexpr int LayerMask_HorizonPlane = 1 << Layer_HorizonPlane;
    static constexpr int LayerMask_Fore = 1 << Layer_Fore;
    static constexpr int LayerMask_AfterFOW = 1 << Layer_AfterFOW;
    static constexpr int LayerMask_AfterFOWFore = 1 << Layer_AfterFOWFore;

    // ---- numbers, colours, positions ----
    static constexpr int DoTextSpeed = 60;
    static constexpr float Sqrt2 = 1.414f;
    static constexpr float Sqrt3 = 1.732f;
    static constexpr platform::Color HalfTransparentWhite{1, 1, 1, 0.5f};
    static constexpr platform::Color TotalTransparentWhite{1, 1, 1, 0};
    static constexpr platform::Vector3 OutOfWorldPos{0, -1314, 0};
    static constexpr platform::Vector2 OutOfWorldPosUI{4999, 4999};

    // Shared empty containers; callers must not add to them.
    static const std::vector<int> EmptyIntArray;
    static const std::vector<float> EmptyFloatArray;
    static const std::vector<std::string> EmptyStringArray;
    static const std::vector<int> EmptyIntList;
    static const std::vector<float> EmptyFloatList;
    static const std::vector<std::string> EmptyStringList;

    // A shared config text holding the empty text.
    static const std::shared_ptr<MyString> Empty;

    // The shared scratch text builder of the text assemblers; emptied before and after each use.
    static inline std::string& SB = platform::WorldState::Static<std::string>();

    // ---- comparers: 1, -1 or 0 ----
    static int SortAscent(int a, int b) {
        return a > b ? 1 : (a < b ? -1 : 0);
    }
    static int SortAscent(float a, float b) {
        return a > b ? 1 : (a < b ? -1 : 0);
    }
    static int SortDescent(int a, int b) {
        return a > b ? -1 : (a < b ? 1 : 0);
    }
    static int SortDescent(float a, float b) {
        return a > b ? -1 : (a < b ? 1 : 0);
    }

    // Half the screen size in whole pixels.
    static platform::Vector2 CenterOfScreen();
    // CenterOfScreen as a world position of the interface camera, on the canvas plane; the screen
    // position itself while there is no interface camera.
    static platform::Vector3 CenterOfScreenInUICameraWorldPos();

    // Names of the audio middleware's global parameters.
    struct RTPC {
        static constexpr const char* exploration = "exploration";
        static constexpr const char* human = "human";
        static constexpr const char* war = "war";
        static constexpr const char* holy = "holy";
        static constexpr const char* prismamplification = "prismamplification";
        static constexpr const char* debris = "debris";
        static constexpr const char* volume_main = "volume_main";
        static constexpr const char* volume_sfx = "volume_sfx";
        static constexpr const char* volume_music = "volume_music";
        static constexpr const char* volume_voice = "volume_voice";
        static constexpr const char* battle_speed = "battle_speed";
    };
    // State values (v_ + value) and state groups of the audio middleware.
    struct AudioState {
        static constexpr const char* v_yes = "yes";
        static constexpr const char* v_no = "no";
        static constexpr const char* v_none = "none";
        static constexpr const char* v_victory = "victory";
        static constexpr const char* v_lose = "lose";
        static constexpr const char* v_progress_1 = "progress_1";
        static constexpr const char* v_progress_2 = "progress_2";
        static constexpr const char* v_progress_3 = "progress_3";
        static constexpr const char* v_lowcut = "lowcut";
        static constexpr const char* v_normal = "normal";
        static constexpr const char* awaken = "awaken";
        static constexpr const char* deck = "deck";
        static constexpr const char* nomove = "nomove";
        static constexpr const char* shop = "shop";
        static constexpr const char* shoplevel = "shoplevel";
        static constexpr const char* node = "node";
        static constexpr const char* turn = "turn";
        static constexpr const char* beattack = "beattack";
        static constexpr const char* alertlevel = "alertlevel";
        static constexpr const char* situation = "situation";
        static constexpr const char* profession = "profession";
        static constexpr const char* end = "end";
        static constexpr const char* brain_speed = "brain_speed";
        static constexpr const char* boss_arrogant = "boss_arrogant";
        static constexpr const char* battle_end = "battle_end";
        static constexpr const char* progress = "progress";
        static constexpr const char* dangerous = "dangerous";
        static constexpr const char* maintitle_music_control = "maintitle_music_control";
    };
    // Switch groups of the audio middleware.
    struct AudioSwitch {
        static constexpr const char* shiplevel = "shiplevel";
        static constexpr const char* explolevel = "explolevel";
    };
};
