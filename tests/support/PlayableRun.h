#pragma once
// The smallest run record that Continue takes: a profession and a galaxy of the test's tables and
// one star node, for tests about what happens around a continued run rather than in it.
#include <memory>
#include <string>

#include "data/records/StarNodeData.h"
#include "save/SaveData.h"

namespace testing_support {

inline std::unique_ptr<SaveDataStruct> PlayableRun(const std::string& profession, const std::string& galaxy) {
    auto run = std::make_unique<SaveDataStruct>();
    run->ProfessionsList = {profession};
    run->GalaxyID = galaxy;
    run->StarNodeData = {std::make_shared<StarNodeData>()};
    return run;
}

}  // namespace testing_support
