#pragma once
// Table and row classes used by the data tests, with a column of each common kind.
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigBase.h"
#include "data/ConfigValues.h"
#include "data/RandomInt.h"

class ItemConfigSample : public ItemConfigBase {
public:
    REFLECTED(ItemConfigSample);
    MyIntPtr Cost;
    MyFloatPtr Speed;
    MyBoolPtr Enabled;
    MyStringPtr Tag;
    int Plain = 42;
    float Ratio = 0;
    bool Flag = false;
    std::string Text = "initial";
    std::vector<MyIntPtr> Costs;
    std::shared_ptr<RandomInt> Range;
    std::string __Hidden = "untouched";
};

class ConfigSample : public ConfigBase<ItemConfigSample> {};
class ConfigDuplicate : public ConfigBase<ItemConfigSample> {};
