#pragma once
// An owned item or relic with its experience, kept in the profile.
#include <string>
#include <utility>

class Item;
namespace platform {
class GameObject;
}

class ItemData {
public:
    // Not clamped to the item's highest threshold.
    int EXP = 0;
    std::string ID;

    ItemData() = default;
    ItemData(int exp, std::string id) : EXP(exp), ID(std::move(id)) {}

    // A view of this record on `host`: its row and its EXP with levels (defined with Item).
    Item* ToItem(platform::GameObject* host) const;
    static ItemData FromItem(const Item& item);
};
