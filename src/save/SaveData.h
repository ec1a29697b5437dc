#pragma once
// The run record's static accessor. So far only the free key/value store that operator strings
// ("TSD", "FSD") count in; the run-record issue completes the record and its life on disk.
#include <any>
#include <map>
#include <memory>
#include <string>

#include "data/CellConvert.h"

struct SaveDataStruct {
    // Free values of the operator strings, by key.
    std::map<std::string, std::any> DataDict;
};

class SaveData {
public:
    // The current run record; none until a run is created or loaded.
    static std::unique_ptr<SaveDataStruct> Data;

    // Without a record nothing is stored.
    static void SetData(const std::string& key, std::any value);
    // Without a record: the default. Otherwise the default is stored under a missing key first, and
    // the entry is returned converted by the cell conversion.
    template <class T>
    static T GetData(const std::string& key, T defaultValue) {
        if (!Data) return defaultValue;
        auto [it, added] = Data->DataDict.try_emplace(key, std::any(defaultValue));
        return CellConvert::MyChangeType<T>(it->second);
    }
};
