/*
 * Builds the displayed name and the description of a keyword from its ConfigKeyword row.
 * GetKeyword wraps the name in rich-text tags for the styles set in the row, while GetKeywordDesc
 * returns the description without adding tags and warns once per id when no row is found.
 */
#include "data/KeywordManager.h"

#include "platform/text/Format.h"

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/MyValue.h"
#include "data/tables/CardTables.h"

#include <unordered_set>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {
bool IsSet(const MyStringPtr& text) {
    return !ValueOr(text).empty();
}
}  // namespace

std::string KeywordManager::GetKeyword(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigKeyword>();
    // An unknown id returns an empty text here, before GetItem could answer with a default row.
    if (!table->IsIDExist(id)) return {};
    auto row = table->GetItem(id);
    std::string name = row->Name ? row->Name->ToString() : std::string();
    std::string open, close;
    auto wrap = [&](bool on, std::string start, std::string end) {
        if (!on) return;
        // Opening tags are appended and closing tags put in front, so they nest: with colour and
        // bold, bold opens last and closes first.
        open += start;
        close.insert(0, end);
    };
    // The arguments are evaluated before wrap looks at its flag, so the field is tested again to
    // avoid reading through a null Color.
    wrap(IsSet(row->Color), IsSet(row->Color) ? fmt::format("<color={0}>", row->Color->Value()) : "",
         "</color>");
    wrap(IsSet(row->FontSize), IsSet(row->FontSize) ? fmt::format("<size={0}>", row->FontSize->Value()) : "",
         "</size>");
    wrap(ValueOr(row->IsBold), "<b>", "</b>");
    wrap(ValueOr(row->IsItalic), "<i>", "</i>");
    wrap(ValueOr(row->IsUnderline), "<u>", "</u>");
    wrap(ValueOr(row->IsStrikeThrough), "<s>", "</s>");
    return open + name + close;
}

namespace {
std::unordered_set<std::string>& WarnedKeywordIDs() {
    static auto& ids = platform::WorldState::Static<std::unordered_set<std::string>>();
    return ids;
}

}  // namespace

std::string KeywordManager::GetKeywordDesc(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigKeyword>();
    auto row = table->GetItem(id);
    if (!row) {
        // The insert succeeds only the first time an id is seen, which limits the warning to one
        // per id held in the set.
        if (WarnedKeywordIDs().insert(id).second)
            platform::Log::Warning("ConfigKeyword has no row \"" + id +
                                   "\" and no default row: no description");
        return {};
    }
    return row->Desc ? row->Desc->ToString() : std::string();
}
