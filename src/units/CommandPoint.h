#pragma once
// One command point of a unit: an instance of a command-point row that allows moving, attacking or
// both.
#include <memory>
#include <string>

class ItemConfigCommandPoint;

class CommandPoint {
public:
    // A point of the row `id`; the table's default row for an id it lacks.
    explicit CommandPoint(const std::string& id);
    std::shared_ptr<ItemConfigCommandPoint> ConfigLine;
    // Spending a point changes nothing on it; the unit drops it from its list.
    void Consume() {}
};
