/*
 * Turns free text into a test name in one left-to-right pass, writing a separator only when a kept
 * character follows, so none leads or trails.
 */
#include "support/CaseName.h"

#include <cctype>

namespace testing_support {

std::string CaseName(std::string_view text) {
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        auto alnum = [&](std::size_t at) { return std::isalnum(static_cast<unsigned char>(text[at])) != 0; };
        // A sign keeps "f(-2)" apart from "f(2)".
        if (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
            (i == 0 || !alnum(i - 1))) {
            // "f(-2)" gives "f_minus2", while "a-2" gives "a_2" because a letter stands before the
            // sign.
            if (!out.empty()) out += '_';
            out += "minus";
            gap = false;
        } else if (alnum(i)) {
            if (gap && !out.empty()) out += '_';
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.empty() ? "_" : out;
}

}  // namespace testing_support
