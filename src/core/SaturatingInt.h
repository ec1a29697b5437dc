#pragma once
// Whole-number sums that stop at the ends of int instead of overflowing: values from data may be
// anywhere in range, and a wrapped sum turns a huge bonus into a huge malus.
#include <climits>

namespace SaturatingInt {
constexpr int FromWide(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
constexpr int Add(int a, int b) { return FromWide(static_cast<long long>(a) + b); }
constexpr int Sub(int a, int b) { return FromWide(static_cast<long long>(a) - b); }
constexpr int Mul(int a, int b) { return FromWide(static_cast<long long>(a) * b); }
}  // namespace SaturatingInt
