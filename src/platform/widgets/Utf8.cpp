/*
 * Converts between UTF-8 bytes and code points. Decode, Length and ByteOffset all step through the
 * text with Next, so they agree on what counts as one character even in malformed text; Encode is
 * a loop over Append.
 */
#include "platform/widgets/Utf8.h"

namespace platform::Utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence starting with this byte; 0 for a byte that cannot start one.
int SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 0;
}

// Decodes one code point at i and advances i; false leaves i on the next byte.
char32_t Next(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = SequenceLength(c);
    // A sequence cut off by the end of the text is caught before its bytes are read.
    if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
        ++i;
        return kReplacement;
    }
    if (n == 1) {
        ++i;
        return c;
    }
    // The mask strips the length bits of the first byte: for 0xE2, n is 3, the mask is 0x0F and 2
    // remains.
    char32_t cp = c & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Only the first byte is skipped, so the byte that broke the sequence is read again
            // and may start a valid character.
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(n);
    return cp;
}
}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // There are never more code points than bytes, so this reserve is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

// Index 2 in "aé" gives 3, as the second character takes two bytes.
size_t ByteOffset(std::string_view text, size_t index) {
    size_t i = 0;
    for (size_t k = 0; k < index && i < text.size(); ++k) Next(text, i);
    return i;
}
}  // namespace platform::Utf8
