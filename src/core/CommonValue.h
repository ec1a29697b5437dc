/*
 * Gathers constants that are fixed at compile time with a few shared objects that exist once at
 * run time. The event members are generated from the lists, and AllGameEvents expands the same
 * lists into a table, so members and table hold the same events in the same order. The empty
 * containers and Empty are only declared here and get their storage in the source file. SB is one
 * string for all its users, so an assembler that starts another one while its own text is still in
 * SB loses that text.
 */
#pragma once
// Values many subsystems share: every event name of the bus with its argument form (the lists are
// in core/EventNames.h), the text markup patterns, property and trigger names, layers, a few
// numbers, colours and parking positions, the audio middleware names, and the int and float
// comparers.
#include <memory>
#include <string>
#include <vector>

#include "core/EventNames.h"
#include "core/GameEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldState.h"

// The declaration is enough for the shared pointer member below; code that looks inside Empty
// needs the full type.
class MyString;

class CommonValue {
public:
// Turns an entry into a typed constant whose text equals its identifier.
// X(GameEvent_Saves_SyncData, int) becomes a GameEventName<int> holding
// "GameEvent_Saves_SyncData", so renaming the entry also changes the text. An entry without types
// gives GameEventName<>.
#define COMMONVALUE_DECLARE_EVENT(name, ...) static constexpr GameEventName<__VA_ARGS__> name{#name};
    COMMONVALUE_ALL_EVENTS(COMMONVALUE_DECLARE_EVENT)
#undef COMMONVALUE_DECLARE_EVENT

    // One event name with the type names of its arguments ("string", "Player", "EGameStatus").
    struct EventInfo {
        // Same text as the identifier of the event member.
        std::string name;
        std::vector<std::string> arguments;
    };
    static const std::vector<EventInfo>& AllGameEvents();

    // ---- text markup patterns ----
    static constexpr const char* FormatStringRegexPattern = R"(\[p\])";
    // Needs exactly two parts of letters, digits, underscores or hyphens: [V:hp|max-1] matches,
    // [V:hp] does not.
    static constexpr const char* ValRegexPattern = R"(\[V:[A-Za-z0-9_-]+\|[A-Za-z0-9_-]+\])";
    // Takes unsigned whole numbers only: [D:12] matches, [D:-3] and [D:1.5] do not.
    static constexpr const char* DamageRegexPattern = R"(\[D:[0-9]+\])";
    static constexpr const char* LocalizationRegexPattern = R"(\[L:[A-Za-z0-9_-]+\|[A-Za-z0-9_-]+\])";
    // At least one character must stand between Config and the colon, so [ConfigCard:a|b] matches
    // and [Config:a|b] does not.
    static constexpr const char* ConfigRegexPattern =
        R"(\[Config[A-Za-z0-9_-]+:[A-Za-z0-9_-]+\|[A-Za-z0-9_-]+\])";
    static constexpr const char* KeywordRegexPattern = R"(\[KW:[A-Za-z0-9_-]+\])";
    static constexpr const char* NewLineRegexPattern = R"(\[n\])";
    // A name, a bar, then a dotted path in which each step starts with a letter or underscore:
    // [Method:Foo|a.b2] matches, [Method:Foo|a.2] does not. The Field and Property patterns have
    // the same shape.
    static constexpr const char* MethodRegexPattern =
        R"(\[Method:[A-Za-z_]+[A-Za-z0-9_]*\|[A-Za-z_]+[A-Za-z0-9_]*(\.[A-Za-z_]+[A-Za-z0-9_]*)*\])";
    static constexpr const char* FieldRegexPattern =
        R"(\[Field:[A-Za-z_]+[A-Za-z0-9_]*\|[A-Za-z_]+[A-Za-z0-9_]*(\.[A-Za-z_]+[A-Za-z0-9_]*)*\])";
    static constexpr const char* PropertyRegexPattern =
        R"(\[Property:[A-Za-z_]+[A-Za-z0-9_]*\|[A-Za-z_]+[A-Za-z0-9_]*(\.[A-Za-z_]+[A-Za-z0-9_]*)*\])";
    // Looser than the three patterns above: dots and bars may mix, later steps may start with a
    // digit, and the first name may stand alone. [Ref:a.0|b] and [Ref:a] both match.
    static constexpr const char* ReflectionRegexPattern =
        R"(\[Ref:[A-Za-z_]+[A-Za-z0-9_]*((\.{1}|\|{1})[A-Za-z0-9_]+)*\])";
    // One operator sign, then at least two numbers parted by bars: [+:1|-2.5|3] matches, [+:1]
    // does not. A fraction needs a digit before its point, so .5 is not taken as a number.
    static constexpr const char* OperatorRegexPattern =
        R"(\[[/%\*\+-]{1}:(-?\d*[0-9](\.\d*[0-9])?){1}(\|-?\d*[0-9](\.\d*[0-9])?)+\])";
    // The number after the bar is optional and may carry a leading star: [E:star], [E:star|24] and
    // [E:star|*1.5] all match.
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
    // The text leaves out the ending of the constant's name, so unlike the flags above it cannot
    // be derived from the identifier.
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
    // A mask is one bit at the layer's number, so layer 0 gives 1, not 0, and layer 14 gives
    // 16384. Masks can be joined with a bitwise or; layer numbers cannot.
    static constexpr int LayerMask_Default = 1 << Layer_Default;
    static constexpr int LayerMask_Cells = 1 << Layer_Cells;
    static constexpr int LayerMask_HorizonPlane = 1 << Layer_HorizonPlane;
    static constexpr int LayerMask_Fore = 1 << Layer_Fore;
    static constexpr int LayerMask_AfterFOW = 1 << Layer_AfterFOW;
    // Bit 30 is the highest that keeps a 32-bit int positive.
    static constexpr int LayerMask_AfterFOWFore = 1 << Layer_AfterFOWFore;

    // ---- numbers, colours, positions ----
    static constexpr int DoTextSpeed = 60;
    // Rounded to three decimals: its square is about 1.9994, so do not test results for equality
    // with exact values.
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
        // Compares instead of subtracting, since a - b would overflow for pairs such as
        // -2147483648 and 1.
        return a > b ? 1 : (a < b ? -1 : 0);
    }
    static int SortAscent(float a, float b) {
        // A NaN on either side makes both comparisons false, so it counts as equal to every
        // number.
        return a > b ? 1 : (a < b ? -1 : 0);
    }
    static int SortDescent(int a, int b) {
        // The larger value comes first: for 5 and 3 this gives -1. The result is three-way, so a
        // sort that expects a true or false predicate must test it for less than 0; used directly,
        // 1 and -1 would both read as true.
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
        // Plain text to the compiler, so a misspelt parameter name is not caught at build time.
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
        // The v_ prefix marks a value and its absence a group, which keeps v_progress_1 apart from
        // progress.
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
