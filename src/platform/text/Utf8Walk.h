#pragma once
// Stepping through UTF-8 text a character at a time, without decoding it: continuation bytes
// belong to the character before them.
#include <cstddef>
#include <string_view>

namespace platform {

// The byte offset of the character after the one at `at`; the size of the text at its end.
inline std::size_t NextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// How many characters (code points) the text holds.
inline std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at)) ++n;
    return n;
}

}  // namespace platform
