#pragma once
// The filter test of flag sets: does a target carry any, all, not all or none of a filter's flags.
#include <cstdint>
#include <type_traits>

#include "core/Singleton.h"

enum class EFilterRelation : int { Or = 0, And = 1 };
enum class EFilterInclusive : int { Inclusive = 0, Exclusive = 1 };

class FlagsManager : public Singleton<FlagsManager> {
public:
    // Only flag enumerations with a 32-bit integer base are accepted.
    template <class E>
    requires(std::is_enum_v<E> && sizeof(std::underlying_type_t<E>) == 4 &&
             std::is_integral_v<std::underlying_type_t<E>>) bool IsValid(E target, E filter,
                                                                         EFilterRelation relation,
                                                                         EFilterInclusive inclusive) const {
        return IsValidBits(static_cast<uint32_t>(target), static_cast<uint32_t>(filter), relation, inclusive);
    }
    static bool IsValidBits(uint32_t target, uint32_t filter, EFilterRelation relation,
                            EFilterInclusive inclusive);

private:
    friend class Singleton<FlagsManager>;
    FlagsManager() = default;
};
