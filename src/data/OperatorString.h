#pragma once
// Operator strings: how table data says to change a number ("*1.5", "Set3", "<=2", "1<>5", lists of
// steps). The evaluators give the delta that the caller adds to its number. These are the operator
// helpers of Util (GetDeltaNumber and its companions); Util forwards to them.
#include <string>
#include <string_view>

class OperatorString {
public:
    // Computed in float; the final delta is turned into an integer by Float2Int.
    static int GetDeltaNumber(std::string_view text, int number);
    // A single operator or a list: "[a,b]", "a&b" or "a|b", applied in order.
    static float GetDeltaNumber(std::string_view text, float number);
    // One single operator.
    static float ReturnGetDeltaNumber(std::string_view text, float number);
    // The smallest prime greater than num (2 when num is below 2).
    static int GetNextPrimeNumber(int num);
    // The reduced set: a number, "*x", "/x" and "Setx", with strict number reading.
    static float GetDeltaNumberWithUnit(std::string_view text, float number);

    // A text changed by an operator: an integer text gets n + the integer delta, a float text
    // x + the float delta (at most 7 significant digits), any other text the operator's text after
    // its first character appended. An empty operator over a non-numeric text raises DataError.
    static std::string ApplyToText(const std::string& text, std::string_view ope);
};
