#include "platform/engine/WorldState.h"

#include <vector>

namespace platform {

namespace {
struct Owner {
    void* object = nullptr;
    void (*drop)(void*) = nullptr;
};
struct StaticValue {
    void* value;
    void (*refresh)(void*);
};
struct Registry {
    std::vector<Owner> owners;      // by owner type
    std::vector<std::size_t> made;  // indexes, in the order the owners were made
    std::vector<StaticValue> statics;
};
// Never destroyed: owners may be reached while other statics are torn down at exit.
Registry& R() {
    static auto* r = new Registry;
    return *r;
}
}  // namespace

std::size_t WorldState::NextIndex() {
    auto& r = R();
    r.owners.emplace_back();
    return r.owners.size() - 1;
}

void* WorldState::Slot(std::size_t index) {
    return R().owners[index].object;
}

void WorldState::Adopt(std::size_t index, void* object, void (*drop)(void*)) {
    auto& r = R();
    r.owners[index] = {object, drop};
    r.made.push_back(index);
}

void WorldState::AdoptStatic(void* value, void (*refresh)(void*)) {
    R().statics.push_back({value, refresh});
}

void WorldState::Reset() {
    auto& r = R();
    // One at a time, so an owner's destructor still sees the owners made after it; an owner made
    // again meanwhile belongs to the next world.
    auto made = std::move(r.made);
    r.made.clear();
    for (std::size_t index : made) {
        Owner owner = std::exchange(r.owners[index], Owner{});
        if (owner.object) owner.drop(owner.object);
    }
    for (const auto& s : r.statics) s.refresh(s.value);
}

}  // namespace platform
