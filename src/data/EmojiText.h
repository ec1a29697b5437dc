#pragma once
// Inline icons in a rich-text label: each emoji token "[E:id]" (optionally "[E:id|*1.5]" for a
// factor on the character size or "[E:id|24]" for an absolute size) is replaced by an invisible
// wide placeholder character, and an icon image from the emoji table is laid over it.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/pool/IPoolHooks.h"
#include "platform/widgets/TextLayout.h"

#include "platform/engine/WorldState.h"
#include "platform/widgets/Image.h"

namespace platform {
class Label;
}  // namespace platform

// The text with placeholders and where each placeholder and its token went.
struct EmojiSetting {
    std::string ReplacedString;
    std::vector<int> RealSpaceIndexList;   // character index of each placeholder
    std::vector<std::string> EmojiIDList;  // each token's inner part: "id" or "id|size"
    platform::TextInfo Info;
};

struct EmojiIcon {
    platform::Weak<platform::Image> Icon;  // the label's pooling may take the image first
    int CharacterIndex = 0;
    static EmojiIcon Create(platform::Image* icon, int index) {
        return {platform::Weak<platform::Image>(icon), index};
    }
};

class EmojiText : public platform::Component, public platform::IPoolHooks {
public:
    using Finish = std::function<void(EmojiText*)>;

    static inline std::string& SB = platform::WorldState::Static<std::string>();
    static constexpr const char* SpaceStr = "<color=#00000000>森</color>";
    static constexpr const char* EmojiIconPrefabName = "EmojiIcon";

    platform::Label* Text = nullptr;
    std::vector<EmojiIcon> AllEmojiIcons;

    // The component beside the label, added when missing.
    static EmojiText* Get(platform::Label* label);

    void SetText(const std::string& text, bool isClearEarlyEmoji, Finish finish, bool isWaitOneFrame);
    static EmojiSetting ReplaceString(platform::Label* label, std::string text);
    void ReadyToCreateIcon(EmojiSetting& setting, const Finish& finish);
    void CreateIcon(const platform::TextInfo& info, const std::vector<int>& realSpaceIndexList,
                    const std::vector<std::string>& emojiIDList);
    void CreateEmojiIconAt(platform::Vector2 offset, platform::Vector2 size, const std::string& emojiID,
                           platform::Color color, int index);
    static platform::Vector2 GetCharSize(const platform::TextCharacterInfo& info);
    void ClearEmojiIcons();

    void OnDespawned() override { ClearEmojiIcons(); }

protected:
    void Awake() override;

private:
    platform::Label* Label();
};
