// Key bindings answer only while the interface takes keys (and, for stage keys, in a stage).
#include <set>
#include <string>
#include <unordered_set>
#include <vector>
#include "battle/StageManager.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/MyValue.h"
#include "platform/engine/WorldState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/UIManager.h"

namespace {
// Ids already warned about; a binding is asked every frame, so one line per id is enough.
std::unordered_set<std::string>& WarnedKeyCodeIDs() {
    static auto& ids = platform::WorldState::Static<std::unordered_set<std::string>>();
    return ids;
}
}  // namespace

std::string ConfigKeyCode::GetKeyCode(const std::string& id) {
    auto& ui = UIManager::Instance();
    if (!ui.IsCanControlUI() || ui.IsFocusOnInputText()) return {};
    auto* table = ConfigManager::Instance().GetConfig<ConfigKeyCode>();
    std::shared_ptr<ItemConfigKeyCode> row = table ? table->GetItem(id) : nullptr;
    if (!row) {
        if (WarnedKeyCodeIDs().insert(id).second)
            platform::Log::Warning("ConfigKeyCode has no row \"" + id + "\" and no default row: no binding");
        return {};
    }
    if (ValueOr(row->IsInStage) && !StageManager::Instance().IsInStage) return {};
    return ValueOr(row->KeyCode);
}
