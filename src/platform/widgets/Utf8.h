#pragma once
// UTF-8 decoding and encoding: labels and input fields count characters as code points, and the
// game's texts are mostly not ASCII.
#include <string>
#include <string_view>

namespace platform::Utf8 {
// Invalid or truncated sequences decode to U+FFFD, one per bad byte.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t cp);
size_t Length(std::string_view text);
// Byte offset of the code point at index (the size of the text when index is past the end).
size_t ByteOffset(std::string_view text, size_t index);
}  // namespace platform::Utf8
