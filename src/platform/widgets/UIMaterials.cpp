/*
 * Keeps copies of materials by name in a registry held by the world state and hands out pointers
 * into it.
 */
#include "platform/widgets/UIMaterials.h"

#include <map>
#include <string>

#include "platform/engine/WorldState.h"

namespace platform {

namespace {
struct Registry {
    // The transparent comparator allows lookups by string_view without building a string.
    std::map<std::string, Material, std::less<>> materials;
};
Registry& Materials() { return WorldState::Of<Registry>(); }
}  // namespace

void UIMaterials::Register(const Material& material) {
    // Replacing assigns into the existing entry, so pointers from Find stay valid and show the new
    // values, until Unregister erases the entry.
    Materials().materials.insert_or_assign(material.name(), material);
}

const Material* UIMaterials::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& materials = Materials().materials;
    auto it = materials.find(name);
    return it == materials.end() ? nullptr : &it->second;
}

Material* UIMaterials::FindMutable(std::string_view name) {
    return const_cast<Material*>(Find(name));
}

void UIMaterials::Unregister(std::string_view name) {
    auto& materials = Materials().materials;
    if (auto it = materials.find(name); it != materials.end()) materials.erase(it);
}

}  // namespace platform
