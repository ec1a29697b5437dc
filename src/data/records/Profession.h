#pragma once
// One profession of a side, with its table row.
#include <memory>
#include <string>

class ItemConfigProfession;
class Player;

class Profession {
public:
    Profession() = default;
    // The row `id` of ConfigProfession (the table's default row for a missing id), owned by `side`.
    Profession(const std::string& id, Player* side);

    std::shared_ptr<ItemConfigProfession> ConfigLine;
    Player* Owner = nullptr;
};
