#pragma once
// A cell type holding a text-to-text map. No table has a column of it; a cell never gives a value.
#include <map>
#include <memory>
#include <string>

#include "core/Reflected.h"

struct JsonStruct;

class LocalizationFile {
public:
    REFLECTED(LocalizationFile);
    virtual ~LocalizationFile() = default;

    std::map<std::string, std::string> Dict;

    void Load() {}
    static std::shared_ptr<LocalizationFile> __Create(const JsonStruct& info);
};
