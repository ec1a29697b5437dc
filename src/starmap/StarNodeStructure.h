#pragma once
// The structure standing on a star node: its row and the node it stands on (none once destroyed).
#include <memory>
#include <string>

class ItemConfigStructure;
class StarNode;

class StarNodeStructure {
public:
    std::shared_ptr<ItemConfigStructure> ConfigLine;
    StarNode* Owner = nullptr;

    // Counts the structure among the run's standing ones.
    void Init(const std::string& id, StarNode* owner);
    // Takes it off that count and off its node.
    void Destroy();
    // Runs the row's structure effects for the trigger. Unless the row ignores power, the strength
    // scales with `power`; a structure on a fitting miracle also runs that miracle's effects.
    void TriggerEffect(const std::string& triggerType, int power, float nodeEfficiency);
};
