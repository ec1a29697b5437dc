/*
 * Shows icons inside a label's text. SetText cuts the emoji tokens out, puts a placeholder in each
 * one's place and remembers the character index and id of each. After the label has been laid out,
 * at once or a frame later, the icons are placed over those characters. Icons are created and
 * released through Factory, and AllEmojiIcons keeps track of them until they are cleared.
 */
#include "data/EmojiText.h"

#include <charconv>

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/regex/Regex.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"

using platform::Vector2;

namespace {
// Reads the leading number and ignores what follows it, so "12px" gives 12. Text that does not
// start with a number, or is out of range, gives the fallback.
float ParseNumber(std::string_view text, float fallback) {
    float value = fallback;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() ? value : fallback;
}

void RecomputeFitters(platform::GameObject* root) {
    for (auto* fitter : root->GetComponentsInChildren<platform::ContentSizeFitter>())
        if (fitter->isActiveAndEnabled()) fitter->ForceRecompute();
}

// Works from the label towards the root because a parent's size depends on its children. Fitters
// are recomputed first; then each rect is rebuilt, and under a layout group the fitters are
// refreshed and the rect rebuilt again so that it uses their new sizes.
void RebuildLayoutsUpward(platform::Label* label) {
    for (platform::Transform* t = label->transform(); t; t = t->parent()) {
        auto* fitter = t->gameObject()->GetComponent<platform::ContentSizeFitter>();
        if (fitter && fitter->isActiveAndEnabled()) fitter->ForceRecompute();
    }
    for (platform::Transform* t = label->transform(); t; t = t->parent()) {
        auto* rect = platform::RectTransform::Of(t);
        if (!rect) continue;
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        if (t->gameObject()->GetComponent<platform::HorizontalOrVerticalLayoutGroup>()) {
            RecomputeFitters(t->gameObject());
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            RecomputeFitters(t->gameObject());
        }
    }
}
}  // namespace

void EmojiText::Awake() {
    Label();
}

// Looks the label up on demand, so it also works before Awake has run.
platform::Label* EmojiText::Label() {
    if (!Text) Text = gameObject()->GetComponent<platform::Label>();
    return Text;
}

EmojiText* EmojiText::Get(platform::Label* label) {
    if (!label) return nullptr;
    auto* emoji = label->gameObject()->GetComponent<EmojiText>();
    if (!emoji) emoji = label->gameObject()->AddComponent<EmojiText>();
    emoji->Text = label;
    return emoji;
}

// Keeps two kinds of position: byte offsets for editing the string, and character indices for
// finding the placeholder in the layout. They differ as soon as a multi-byte character precedes a
// token. For "a[E:1]b[E:2]" the tokens start at characters 1 and 7; the first shrinks from 5
// characters to 1, so the second index becomes 7 - 4 = 3, matching "a_b_" with "_" as the
// placeholder.
EmojiSetting EmojiText::ReplaceString(platform::Label* label, std::string text) {
    static const platform::Regex pattern(CommonValue::EmojiRegexPattern);
    EmojiSetting setting;
    std::vector<size_t> positions;
    platform::TextInfo original;
    bool laidOut = false;
    int a = 0;
    int sum = 0;
    while (true) {
        platform::RegexMatch match = pattern.Match(text);
        // An empty match would erase nothing and the loop would never end.
        if (!match || match.Length() == 0) break;
        const std::string value = match.Value();
        size_t pos = text.find(value);
        if (pos == std::string::npos) break;
        positions.push_back(pos);
        // Laid out once, while all tokens are still in the text; the character scan relies on this
        // unedited layout, and text without tokens skips the extra work.
        if (!laidOut) {
            original = label->GetTextInfo(text);
            laidOut = true;
        }
        const auto& chars = original.characterInfo;
        int count = static_cast<int>(chars.size());
        int found = -1;
        for (int i = a; i < count - 2; ++i) {
            if (chars[i].character == U'[' && chars[i + 1].character == U'E' &&
                chars[i + 2].character == U':') {
                found = i;
                break;
            }
        }
        a = found < 0 ? 0 : found;
        setting.RealSpaceIndexList.push_back(a - sum);
        // Strips the three leading characters "[E:" and the closing one: "[E:12]" leaves "12".
        setting.EmojiIDList.push_back(value.substr(3, value.size() - 4));
        text.erase(pos, value.size());
        a += static_cast<int>(value.size());
        sum += static_cast<int>(value.size()) - 1;
    }
    // Each offset was taken with the earlier tokens already erased, so inserting from last to
    // first keeps the remaining offsets valid.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) text.insert(*it, SpaceStr);
    setting.Info = label->GetTextInfo(text);
    setting.ReplacedString = std::move(text);
    return setting;
}

// `finish` is called on every path, even when there is no label or no icon. After the one-frame
// wait its argument can be null, so it must cope with that.
void EmojiText::SetText(const std::string& text, bool isClearEarlyEmoji, Finish finish, bool isWaitOneFrame) {
    platform::Label* label = Label();
    if (!label) {
        if (finish) finish(this);
        return;
    }
    if (isClearEarlyEmoji) ClearEmojiIcons();
    EmojiSetting setting = ReplaceString(label, text);
    label->SetText(setting.ReplacedString);
    label->ForceMeshUpdate();
    RebuildLayoutsUpward(label);
    if (!isWaitOneFrame) {
        ReadyToCreateIcon(setting, finish);
        return;
    }
    // The component may be gone by the next frame, hence the weak reference. An inactive object
    // gets no icons, but the caller is still told.
    platform::Weak<EmojiText> self(this);
    TimerManager::Instance().SetNextFrameAndForget(
        [self, setting = std::move(setting), finish = std::move(finish)]() mutable {
            EmojiText* me = self.Get();
            if (me && me->gameObject()->activeInHierarchy())
                me->ReadyToCreateIcon(setting, finish);
            else if (finish)
                finish(me);
        });
}

void EmojiText::ReadyToCreateIcon(EmojiSetting& setting, const Finish& finish) {
    if (!setting.RealSpaceIndexList.empty() && Label()) {
        Text->ForceMeshUpdate();
        if (auto* rect = platform::RectTransform::Of(gameObject()))
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        // The layout measured in ReplaceString is replaced by the label's current one, since the
        // rebuild may have moved the characters.
        setting.Info = Text->textInfo();
        CreateIcon(setting.Info, setting.RealSpaceIndexList, setting.EmojiIDList);
    }
    if (finish) finish(this);
}

Vector2 EmojiText::GetCharSize(const platform::TextCharacterInfo& info) {
    return {info.pointSize, info.pointSize};
}

void EmojiText::CreateIcon(const platform::TextInfo& info, const std::vector<int>& indices,
                           const std::vector<std::string>& ids) {
    const int count = static_cast<int>(info.characterInfo.size());
    for (int k = static_cast<int>(indices.size()) - 1; k >= 0; --k) {
        if (k >= static_cast<int>(ids.size())) continue;
        int index = indices[k];
        // A token the character scan missed has no placeholder of its own to sit on.
        if (index < 0 || index >= count) continue;
        std::string id = ids[k];
        float factor = 1;
        float absolute = -1;
        // An id may carry a size: "7|*1.5" scales the character's point size, so 20 becomes 30,
        // while "7|40" sets 40 by 40 and drops any fraction. An empty or unreadable size yields
        // -1, which stands for the point size.
        if (auto bar = id.find('|'); bar != std::string::npos) {
            std::string size = id.substr(bar + 1);
            id = id.substr(0, bar);
            if (!size.empty() && size[0] == '*')
                factor = ParseNumber(std::string_view(size).substr(1), 1);
            else
                absolute = static_cast<float>(static_cast<int>(ParseNumber(size, -1)));
        }
        const auto& ch = info.characterInfo[index];
        Vector2 size = absolute == -1 ? GetCharSize(ch) : Vector2{absolute, absolute};
        size = size * factor;
        // The height is raised by the same distance as the origin lies right of the glyph's left
        // edge: origin x 100 and bottom left (98, 10) give (100, 12).
        Vector2 position{ch.origin.x, ch.bottomLeft.y + (ch.origin.x - ch.bottomLeft.x)};
        CreateEmojiIconAt(position, size, id, ch.color, index);
    }
}

void EmojiText::CreateEmojiIconAt(Vector2 offset, Vector2 size, const std::string& emojiID, platform::Color,
                                  int index) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigEmoji>();
    // An unknown id, or a row without a sprite, draws nothing; the placeholder gap stays in the
    // text.
    if (!table || !table->IsIDExist(emojiID)) return;
    auto row = table->GetItem(emojiID);
    const platform::Sprite* sprite = row && row->Icon ? row->Icon->Sprite() : nullptr;
    if (!sprite) return;
    platform::Transform* t = Factory::Instance().Create(EmojiIconPrefabName, platform::Vector3(offset),
                                                        platform::Quaternion::identity(), transform());
    if (!t) return;
    auto* image = t->gameObject()->GetComponent<platform::Image>();
    if (!image) image = t->gameObject()->AddComponent<platform::Image>();
    auto* rect = platform::RectTransform::Of(t);
    auto* labelRect = platform::RectTransform::Of(gameObject());
    if (rect) {
        Vector2 labelSize = labelRect ? labelRect->size() : Vector2{};
        Vector2 pivot = labelRect ? labelRect->pivot() : Vector2{};
        // Moves the reference point from the label's pivot to its lower left corner: with size 200
        // by 50 and pivot (0.5, 0.5), offset (-80, -5) becomes (20, 20).
        rect->SetAnchoredPosition(offset + Vector2{labelSize.x * pivot.x, labelSize.y * pivot.y});
        rect->SetSizeDelta(size);
    }
    image->SetSprite(sprite->imagePath);
    // White leaves the sprite's own colours untinted; the text colour is not applied.
    image->SetColor(platform::Color::white());
    image->SetMaterial("");
    AllEmojiIcons.push_back(EmojiIcon::Create(image, index));
}

void EmojiText::ClearEmojiIcons() {
    for (auto& icon : AllEmojiIcons) {
        platform::Image* image = icon.Icon.Get();
        // An image may already be destroyed or back in the pool, so only one that is still spawned
        // is released; this avoids returning the same object twice.
        if (image && platform::PoolManager::Get().IsSpawned(image->gameObject()))
            Factory::Instance().Destroy(image->transform());
        icon.Icon.Reset();
    }
    AllEmojiIcons.clear();
}
