#pragma once
// How hand cards paid as a card's cost leave the hand; card rows name the method by text.
#include <string>

enum class ECostCardMethod : int {
    DiscardHand = 0,
    ExhaustHand = 1,
    RedrawHandRandomly = 2,
    CheckDiscard = 3,
};

// False for a text that names no method; `method` is then left as it was.
inline bool TryParseECostCardMethod(const std::string& text, ECostCardMethod& method) {
    static constexpr struct {
        const char* name;
        ECostCardMethod value;
    } names[] = {{"DiscardHand", ECostCardMethod::DiscardHand},
                 {"ExhaustHand", ECostCardMethod::ExhaustHand},
                 {"RedrawHandRandomly", ECostCardMethod::RedrawHandRandomly},
                 {"CheckDiscard", ECostCardMethod::CheckDiscard}};
    for (const auto& entry : names)
        if (text == entry.name) {
            method = entry.value;
            return true;
        }
    return false;
}
