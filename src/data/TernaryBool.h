#pragma once
// A three-state flag: unset, true or false. A constant reference shares the constant's flag.
#include <memory>
#include <optional>

#include "core/Reflected.h"
#include "data/MyBool.h"

struct JsonStruct;

class TernaryBool {
public:
    REFLECTED(TernaryBool);
    virtual ~TernaryBool() = default;

    // None while unset.
    MyBoolPtr SubValue;

    std::optional<bool> TBool() const;
    // A row's optional cell: unset when absent.
    static std::optional<bool> ValueOf(const std::shared_ptr<TernaryBool>& v) { return v ? v->TBool() : std::nullopt; }
    // Empty: unset; a constant reference: that constant's flag; anything else: a new flag.
    static std::shared_ptr<TernaryBool> __Create(const JsonStruct& info);
};
