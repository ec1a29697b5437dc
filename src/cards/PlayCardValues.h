#pragma once
// Card and side fields as the play road reads them: a field left unset acts as off or 0.
#include "data/MyBool.h"
#include "data/MyFloat.h"

inline float FloatOrZero(const MyFloatPtr& value) {
    return value ? MyFloat::ToFloat(value) : 0.0f;
}
