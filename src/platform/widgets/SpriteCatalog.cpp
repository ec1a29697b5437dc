/*
 * Looks up a picture's size and borders by path, first among registered entries and then through
 * the installed loader, whose answers are not stored here.
 */
#include "platform/widgets/SpriteCatalog.h"

#include <map>

#include "platform/engine/Engine.h"

namespace platform {
namespace {
struct CatalogState {
    std::map<std::string, SpriteInfo, std::less<>> entries;
    SpriteCatalog::Loader loader;
    bool hooked = false;
};
CatalogState& State() {
    static CatalogState s;
    if (!s.hooked) {
        // Set before registering, so a nested call to State does not add the hook twice.
        s.hooked = true;
        Engine::Get().AddResetHook([] { State().entries.clear(); });
    }
    return s;
}
}  // namespace

void SpriteCatalog::Register(std::string path, SpriteInfo info) {
    State().entries[std::move(path)] = info;
}

void SpriteCatalog::SetLoader(Loader loader) {
    State().loader = std::move(loader);
}

std::optional<SpriteInfo> SpriteCatalog::Find(std::string_view path) {
    if (path.empty()) return std::nullopt;
    auto& s = State();
    if (auto it = s.entries.find(path); it != s.entries.end()) return it->second;
    if (s.loader) return s.loader(path);
    return std::nullopt;
}

void SpriteCatalog::Reset() {
    // The loader stays installed; only the entries go.
    State().entries.clear();
}

}  // namespace platform
