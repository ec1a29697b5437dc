#pragma once
// One profession of a side, with its table row.
#include <memory>

class ItemConfigProfession;

class Profession {
public:
    std::shared_ptr<ItemConfigProfession> ConfigLine;
};
