#pragma once
// A tech of the run bound to its row. Its effects come with the campaign's techs; until then
// switching them on or off changes nothing.
#include <string>

class Tech {
public:
    std::string ID;

    void Init(const std::string& id) { ID = id; }
    void TriggerEffect(bool isLoadingSaves) { (void)isLoadingSaves; }
    void TriggerOffEffect(bool isLoadingSaves) { (void)isLoadingSaves; }
};
