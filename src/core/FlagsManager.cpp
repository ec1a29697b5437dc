#include "core/FlagsManager.h"

bool FlagsManager::IsValidBits(uint32_t target, uint32_t filter, EFilterRelation relation,
                               EFilterInclusive inclusive) {
    uint32_t c = target & filter;
    bool inc = inclusive == EFilterInclusive::Inclusive;
    if (relation == EFilterRelation::Or) return inc ? c != 0 : c != filter;
    return inc ? c == filter : c == 0;
}
