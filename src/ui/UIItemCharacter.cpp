/*
 * Shows a speaker's portrait and caption, with separate objects for separate motions: the slide-in
 * moves Node, while the shake moves Box inside it, so neither overwrites the other. Both Init
 * methods choose a sprite and go through Refresh, which ends earlier motion before setting the
 * start state. SetSpeaking runs or pauses a looping caption sequence, and Update drives the shake.
 * The widgets are made in Awake, which must have run before either Init or SetSpeaking.
 */
#include "ui/UIItemCharacter.h"

#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"

namespace {
// Serves both as the length of the slide-in and as the time between caption steps; 0 when the
// setting is absent.
float FadeDuration() {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings && settings->BattleResultRewardTitleFadeInDuration
               ? settings->BattleResultRewardTitleFadeInDuration->Value()
               : 0.0f;
}
std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}
}  // namespace

void UIItemCharacter::Awake() {
    Node = platform::UIFactory::CreateObject("Node", transform());
    Box = platform::UIFactory::CreateObject("Box", Node->transform());
    Character = platform::UIFactory::CreateImage("Character", Box->transform(), {300, 400});
    ConnectingText = platform::UIFactory::CreateLabel("ConnectingText", Box->transform(), "");
}

// The sequence and the tweens hold this object or its widgets in their callbacks, so they must end
// before it goes.
void UIItemCharacter::OnDestroy() {
    SpeakingSeq.Kill();
    platform::Tween::Kill(this);
}

void UIItemCharacter::Init(const std::string& id, bool isLeft, bool isAnim) {
    const platform::Sprite* sprite =
        ConfigManager::Instance().GetConfig<ConfigPhotograph>()->GetPhotographSprite(id, ConfigLine);
    Character->SetSprite(sprite ? sprite->imagePath : std::string{});
    Refresh(isLeft, isAnim);
}

void UIItemCharacter::InitWithPlayerRole(bool isLeft, bool isAnim) {
    // The player's portrait does not come from a photograph row, so a row kept from an earlier
    // Init is dropped.
    ConfigLine = nullptr;
    const platform::Sprite* sprite =
        ConfigRolePortrait::GetPortraitSprite(SaveData::Data ? SaveData::Data->RolePortrait : std::string{});
    Character->SetSprite(sprite ? sprite->imagePath : std::string{});
    Refresh(isLeft, isAnim);
}

void UIItemCharacter::Refresh(bool isLeft, bool isAnim) {
    (void)isLeft;  // the side's alignment comes from its container here
    // Must come before the position and colour are set, or a tween still running would overwrite
    // them. The caption sequence has the same target as the slide and the fade.
    platform::Tween::Kill(this);
    StopShock();
    m_animated = isAnim;
    if (isAnim) {
        Node->SetAnchoredPosition({180, 0});
        Character->SetColor(platform::Color{1, 1, 1, 0});
        platform::RectTransform* node = Node;
        platform::Image* image = Character;
        const float d = FadeDuration();
        // SetTarget is what lets Tween::Kill(this) find this tween and the fade below.
        platform::Tween::To([node] { return node->anchoredPosition(); },
                            [node](platform::Vector2 p) { node->SetAnchoredPosition(p); },
                            platform::Vector2{0, 0}, d)
            .SetTarget(this);
        platform::Tween::To([image] { return image->color().a; }, [image](float a) { image->SetAlpha(a); },
                            1.0f, d)
            .SetTarget(this);
    } else {
        Node->SetAnchoredPosition({0, 0});
        Character->SetColor(platform::Color::white());
    }
    SpeakingTextIndex = 0;
}

void UIItemCharacter::SetSpeaking(bool isSpeaking) {
    IsSpeaking = isSpeaking;
    if (isSpeaking) {
        UIManager::Instance().SetUIGray(false, Box->transform());
        // A repeated call while the caption is cycling changes nothing more, so the caption does
        // not jump back to its first text.
        if (SpeakingSeq && SpeakingSeq.IsPlaying()) return;
        SpeakingTextIndex = 0;
        // A sequence paused by an earlier silence is reused; a new one is built only when there is
        // none.
        if (SpeakingSeq) {
            SpeakingSeq.Restart();
            return;
        }
        SpeakingSeq = platform::Tween::Sequence();
        // One loop is a caption change followed by a wait, so the text advances once per
        // FadeDuration until the sequence is paused or killed.
        SpeakingSeq.AppendCallback([this] { SetConnectingText(); });
        SpeakingSeq.AppendInterval(FadeDuration());
        SpeakingSeq.SetLoops(-1);
        SpeakingSeq.SetTarget(this);
        return;
    }
    UIManager::Instance().SetUIGray(true, Box->transform());
    SpeakingTextIndex = 0;
    // Paused rather than killed so that the next speaking turn can restart it, and paused before
    // the idle caption is set.
    if (SpeakingSeq) SpeakingSeq.Pause();
    ConnectingText->SetText(Text("Battle|No_Connecting"));
}

void UIItemCharacter::SetConnectingText() {
    static const char* const kKeys[] = {"Battle|Connecting_0", "Battle|Connecting_1", "Battle|Connecting_2",
                                        "Battle|Connecting_3"};
    // Wrapping before use keeps the index inside the four keys: after text 3 the index is 4, and 4
    // % 4 gives text 0 again.
    SpeakingTextIndex %= 4;
    ConnectingText->SetText(Text(kKeys[SpeakingTextIndex]));
    ++SpeakingTextIndex;
}

void UIItemCharacter::SetMirror(bool isMirror, bool isLeft) {
    platform::Transform* portrait = Character->transform();
    platform::Vector3 s = portrait->localScale();
    // Sets x outright instead of negating it, so repeated calls with the same arguments give the
    // same result.
    s.x = isMirror ? -1.0f : 1.0f;
    portrait->SetLocalScale(s);
    platform::Transform* caption = ConnectingText->transform();
    platform::Vector3 c = caption->localScale();
    c.x = isLeft ? -1.0f : 1.0f;
    caption->SetLocalScale(c);
}

void UIItemCharacter::StartShock(const std::vector<std::string>& setting) {
    // Entries 1 to 4 are duration, rate, least and greatest distance; entry 0 is not read. A
    // shorter list leaves the current shake as it is.
    if (setting.size() < 5) return;
    StartShock(CellConvert::ToFloat(setting[1]), CellConvert::ToFloat(setting[2]),
               CellConvert::ToFloat(setting[3]), CellConvert::ToFloat(setting[4]));
}

void UIItemCharacter::StartShock(float duration, float timesPerSecond, float minDist, float maxDist) {
    ShockDuration = duration;
    ShockTimesPerSecond = timesPerSecond;
    ShockMinDist = minDist;
    ShockMaxDist = maxDist;
    // Starting from 0 means the first jolt comes one full interval after the start.
    ShockTimesTimer = 0;
}

void UIItemCharacter::StopShock() {
    // A duration of 0 or less means no shake, which Update tests first.
    ShockDuration = -1;
    if (Box) Box->SetAnchoredPosition({0, 0});
}

void UIItemCharacter::Update() {
    if (ShockDuration <= 0 || ShockTimesPerSecond <= 0) return;
    // Unscaled time keeps the shake running at its own pace when the game's time scale changes.
    const float dt = platform::Time::unscaledDeltaTime();
    ShockDuration -= dt;
    if (ShockDuration <= 0) {
        StopShock();
        return;
    }
    ShockTimesTimer += dt;
    // At 10 times per second the interval is 0.1 s. The timer restarts from 0, so there is at most
    // one jolt per frame, and the box holds its offset in between.
    if (ShockTimesTimer >= 1.0f / ShockTimesPerSecond) {
        ShockTimesTimer = 0;
        // The random vector has a length from 0 to 1 and scales the distance: a length of 0.5 with
        // a distance of 20 moves the box by 10.
        platform::Vector2 dir = platform::Random::insideUnitCircle();
        Box->SetAnchoredPosition(dir * platform::Random::Range(ShockMinDist, ShockMaxDist));
    }
}
