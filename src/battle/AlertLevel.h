#pragma once
// An alert level reached in the running battle.
#include <memory>

class ItemConfigAlertLevel;

class AlertLevel {
public:
    explicit AlertLevel(std::shared_ptr<ItemConfigAlertLevel> configLine) : ConfigLine(std::move(configLine)) {}
    std::shared_ptr<ItemConfigAlertLevel> ConfigLine;
};
