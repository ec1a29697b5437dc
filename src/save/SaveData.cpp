#include "save/SaveData.h"

#include "platform/engine/Engine.h"

std::unique_ptr<SaveDataStruct> SaveData::Data;

// A world reset (tests) starts without a run record.
[[maybe_unused]] static const bool s_saveDataResetHooked =
    (platform::Engine::Get().AddResetHook([] { SaveData::Data.reset(); }), true);

void SaveData::SetData(const std::string& key, std::any value) {
    if (!Data) return;
    Data->DataDict[key] = std::move(value);
}
