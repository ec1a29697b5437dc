#pragma once
// One command point of a unit: an instance of a command-point row that allows moving, attacking or
// both.
#include <memory>
#include <string>

class ItemConfigCommandPoint;

class CommandPoint {
public:
    std::shared_ptr<ItemConfigCommandPoint> ConfigLine;
};
