#pragma once
// The player profile's static accessor. So far only the free key/value store that operator strings
// ("TUD", "FUD") count in; the profile issue completes the record and its life on disk.
#include <any>
#include <map>
#include <memory>
#include <string>

#include "data/CellConvert.h"

struct UserDataStruct {
    // Free values of the operator strings, by key.
    std::map<std::string, std::any> DataDict;
};

class UserData {
public:
    // The current profile; none until it is loaded or created.
    static std::unique_ptr<UserDataStruct> Data;

    static void SetData(const std::string& key, std::any value);
    template <class T>
    static T GetData(const std::string& key, T defaultValue) {
        if (!Data) return defaultValue;
        auto [it, added] = Data->DataDict.try_emplace(key, std::any(defaultValue));
        return CellConvert::MyChangeType<T>(it->second);
    }
};
