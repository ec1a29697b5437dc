/*
 * Evaluates operator strings against a number and gives the change, not the new value.
 * GetDeltaNumber cuts a text into steps, Result works out the new value of one step, and
 * ReturnGetDeltaNumber subtracts the input again. TSD and TUD steps call back into GetDeltaNumber
 * for their operand and write to SaveData or UserData, so evaluating such a text changes stored
 * state. ApplyToText carries the operators over to texts.
 */
#include "data/OperatorString.h"

#include "platform/text/Format.h"

#include <cmath>
#include <vector>

#include "core/Logger.h"
#include "data/CellConvert.h"
#include "data/DataError.h"
#include "data/MyInt.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace {
// The pieces are views into `text` and must not outlive its characters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// An operand: empty is 0, a number is read in the invariant culture, any other text names a
// constant (the "V|" prefix may be left out).
float Operand(std::string_view text) {
    return CellConvert::ToFloat(text);
}

float Truth(bool condition) {
    return condition ? 1.0f : 0.0f;
}

struct FreeNumber {
    std::string key;
    std::string_view operand;
};

FreeNumber FreeNumberParts(std::string_view text) {
    // The prefixes are three characters long: "TSDgold^*2" gives the key "gold" and the operand
    // "*2".
    auto parts = Split(text.substr(3), '^');
    if (parts.size() < 2)
        throw DataError(fmt::format("operator \"{}\" needs a key and an operand joined by \"^\"", text));
    return {std::string(parts[0]), parts[1]};
}

// The range forms in the order they are looked for, so that "=<>=" is never read as a shorter one.
struct RangeForm {
    std::string_view op;
    bool lowInclusive, highInclusive;
};
constexpr RangeForm kRanges[] = {
    {"=<>=", true, true}, {"=<>", true, false}, {"<>=", false, true}, {"<>", false, false}};

// Gives the new value after one step. The order of the tests matters: "<=" must be tried before
// "<", or "<=2" would be read as "<" with the operand "=2".
float Result(std::string_view text, float n) {
    float x = 0;
    if (CellConvert::TryReadFloat(text, x)) return n + x;
    if (text.starts_with('*')) return n * Operand(text.substr(1));
    if (text.starts_with('/')) return n / Operand(text.substr(1));
    if (text.starts_with('%')) return std::fmod(n, Operand(text.substr(1)));
    if (text.starts_with("Set")) return Operand(text.substr(3));
    if (text.starts_with("<=")) return Truth(n <= Operand(text.substr(2)));
    if (text.starts_with(">=")) return Truth(n >= Operand(text.substr(2)));
    if (text.starts_with("==")) {
        float v = Operand(text.substr(2));
        return Truth(n == v || CellConvert::Approximately(n, v));
    }
    if (text.starts_with('<')) return Truth(n < Operand(text.substr(1)));
    if (text.starts_with('>')) return Truth(n > Operand(text.substr(1)));
    if (text.starts_with("Ceil")) return std::ceil(n);
    if (text.starts_with("Floor")) return std::floor(n);
    if (text.starts_with('!')) return -n;
    // The bounds stand on both sides of the word: "2Clamp8" turns 9 into 8 and 1 into 2. An empty
    // side is a bound of 0, not an open end.
    if (auto at = text.find("Clamp"); at != std::string_view::npos) {
        float a = Operand(text.substr(0, at)), b = Operand(text.substr(at + 5));
        return n < a ? a : n > b ? b : n;
    }
    // For "1<>5" only the last form is found, giving a = 1 and b = 5: n = 3 yields 1, while n = 5
    // yields 0 because neither end is included.
    for (const RangeForm& f : kRanges) {
        auto at = text.find(f.op);
        if (at == std::string_view::npos) continue;
        float a = Operand(text.substr(0, at)), b = Operand(text.substr(at + f.op.size()));
        bool low = f.lowInclusive ? a <= n : a < n;
        bool high = f.highInclusive ? n <= b : n < b;
        return Truth(low && high);
    }
    // The bare form takes n itself and must be tested before the prefix form, which ignores n:
    // "NP10" gives 11.
    if (text == "NP")
        return static_cast<float>(OperatorString::GetNextPrimeNumber(CellConvert::Float2Int(n)));
    if (text.starts_with("NP"))
        return static_cast<float>(OperatorString::GetNextPrimeNumber(CellConvert::ToInt(text.substr(2))));
    if (text == "Sqrt") return std::sqrt(n);
    if (text.starts_with("Pow")) return std::pow(n, Operand(text.substr(3)));
    if (text.starts_with("TSD") || text.starts_with("TUD")) {
        FreeNumber f = FreeNumberParts(text);
        bool run = text.starts_with("TSD");
        float v = run ? SaveData::GetData<float>(f.key, 0.0f) : UserData::GetData<float>(f.key, 0.0f);
        // The operand works on the stored number, not on n: with 10 stored under "gold",
        // "TSDgold^*2" stores and returns 20. Every evaluation applies the step again.
        float updated = v + OperatorString::GetDeltaNumber(f.operand, v);
        if (run)
            SaveData::SetData(f.key, updated);
        else
            UserData::SetData(f.key, updated);
        return updated;
    }
    if (text.starts_with("FSD") || text.starts_with("FUD")) {
        FreeNumber f = FreeNumberParts(text);
        // The operand is only the default handed to the lookup; nothing is written back.
        float d = Operand(f.operand);
        return text.starts_with("FSD") ? SaveData::GetData<float>(f.key, d)
                                       : UserData::GetData<float>(f.key, d);
    }
    // Unknown text changes nothing; say which operator it was.
    Logger::LogError(fmt::format("unknown operator \"{}\"", text));
    return n;
}
}  // namespace

float OperatorString::ReturnGetDeltaNumber(std::string_view text, float number) {
    // "Set3" on 10 gives -7, and "<=2" on 10 gives 0 - 10 = -10, so a caller adding the delta ends
    // at 3 and at 0.
    return Result(text, number) - number;
}

float OperatorString::GetDeltaNumber(std::string_view text, float number) {
    if (text.empty()) return 0;
    // The first separator kind found decides alone: "a&b|c" is cut at "&" only, and "b|c" is then
    // handed on as a single step.
    std::vector<std::string_view> pieces;
    if (text.starts_with('[')) {
        // For a lone "[" the size() - 2 below would wrap around.
        if (text.size() < 2) throw DataError(fmt::format("operator list \"{}\" is cut short", text));
        pieces = Split(text.substr(1, text.size() - 2), ',');
    } else if (text.find('&') != std::string_view::npos) {
        pieces = Split(text, '&');
    } else if (text.find('|') != std::string_view::npos) {
        pieces = Split(text, '|');
    } else {
        return ReturnGetDeltaNumber(text, number);
    }
    // Each step sees what the one before it left: "*2&3" on 10 goes to 20, then 23, and the delta
    // is 13.
    float v = number;
    for (std::string_view piece : pieces) {
        // "[]" ends here too, since splitting an empty text gives one empty piece.
        if (piece.empty()) throw DataError(fmt::format("operator list \"{}\" has an empty step", text));
        v += ReturnGetDeltaNumber(piece, v);
    }
    return v - number;
}

int OperatorString::GetDeltaNumber(std::string_view text, int number) {
    return CellConvert::Float2Int(GetDeltaNumber(text, static_cast<float>(number)));
}

int OperatorString::GetNextPrimeNumber(int num) {
    // Held in long long because num + 1 would overflow an int at 2147483647, where the clamp below
    // answers instead.
    for (long long candidate = static_cast<long long>(num) + 1;; ++candidate) {
        if (candidate < 2) continue;
        if (candidate > 2147483647LL) return 2147483647;
        bool prime = true;
        // A composite number has a divisor no greater than its square root. For num = 8, 9 falls
        // to 3, 10 falls to 2, and 11 is returned.
        for (long long b = 2; b * b <= candidate; ++b)
            if (candidate % b == 0) {
                prime = false;
                break;
            }
        if (prime) return static_cast<int>(candidate);
    }
}

float OperatorString::GetDeltaNumberWithUnit(std::string_view text, float number) {
    if (text.empty()) return 0;
    // Unlike Operand, this looks up no constants: an operand that is not a number raises
    // DataError.
    auto strict = [&](std::string_view s) {
        float v = 0;
        if (!CellConvert::TryReadFloat(s, v)) throw DataError(fmt::format("\"{}\" is not a number", s));
        return v;
    };
    float x = 0;
    // A bare number is already the delta, so nothing is subtracted from it.
    if (CellConvert::TryReadFloat(text, x)) return x;
    if (text.starts_with('*')) return number * strict(text.substr(1)) - number;
    if (text.starts_with('/')) return number / strict(text.substr(1)) - number;
    if (text.starts_with("Set")) return strict(text.substr(3)) - number;
    Logger::LogError(fmt::format("unknown operator \"{}\"", text));
    return 0;
}

std::string OperatorString::ApplyToText(const std::string& text, std::string_view ope) {
    int n = 0;
    // Integers are tried first so that an integer text stays one: "10" with "*1.5" has the delta 5
    // and becomes "15".
    if (CellConvert::TryReadInt(text, n))
        return fmt::format("{}", MyInt::Wrap(static_cast<long long>(n) + GetDeltaNumber(ope, n)));
    float x = 0;
    if (CellConvert::TryReadFloat(text, x)) return CellConvert::FormatFloat(x + GetDeltaNumber(ope, x));
    // Without this check substr(1) would throw std::out_of_range on an empty operator.
    if (ope.empty())
        throw DataError(fmt::format("text \"{}\" needs an operator of at least one character", text));
    return text + std::string(ope.substr(1));
}
