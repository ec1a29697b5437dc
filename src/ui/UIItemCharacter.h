#pragma once
// A speaker's portrait in a conversation: slides in when new, colour when speaking (with a cycling
// connection caption), grey when silent, and may shake for a while.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
}  // namespace platform
class ItemConfigPhotograph;

class UIItemCharacter : public platform::Component {
public:
    platform::RectTransform* Node = nullptr;
    platform::RectTransform* Box = nullptr;
    platform::Image* Character = nullptr;
    platform::Label* ConnectingText = nullptr;
    std::shared_ptr<ItemConfigPhotograph> ConfigLine;
    platform::SequenceHandle SpeakingSeq;
    int SpeakingTextIndex = 0;
    float ShockDuration = -1;
    float ShockTimesPerSecond = 0, ShockMinDist = 0, ShockMaxDist = 0, ShockTimesTimer = 0;
    bool IsSpeaking = false;

    void Init(const std::string& id, bool isLeft, bool isAnim);
    void InitWithPlayerRole(bool isLeft, bool isAnim);
    void Refresh(bool isLeft, bool isAnim);
    void SetSpeaking(bool isSpeaking);
    void SetConnectingText();
    // The portrait mirrored on request; the caption faces inwards (mirrored on the left side).
    void SetMirror(bool isMirror, bool isLeft);
    void StartShock(const std::vector<std::string>& setting);
    void StartShock(float duration, float timesPerSecond, float minDist, float maxDist);
    void StopShock();
    // Whether the slide-in ran for this line.
    bool WasAnimated() const { return m_animated; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_animated = false;
};
