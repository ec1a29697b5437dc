#pragma once
// Small pieces the unit information views share: texts of rows, sprite paths, and the one hover
// box an element opens at its own position.
#include <functional>
#include <memory>
#include <string>

#include "data/TranslatedString.h"

class ImagePath;
class UIPopDescBox;
namespace platform {
class GameObject;
}

namespace unit_info {
// A text that is set and translates; empty otherwise.
bool IsSet(const TranslatedStringPtr& text);
std::string TextOf(const TranslatedStringPtr& text);
std::string TextOf(const char* key);
// The picture's path; empty when it is unset or cannot be read.
std::string SpritePath(const std::shared_ptr<ImagePath>& image);
// Opens a box at the element's position, offset by half its size; none when `box` is already open
// or there is nothing to show.
void PopBoxAt(UIPopDescBox*& box, platform::GameObject* element, const std::string& name,
              const std::string& desc);
void CloseBox(UIPopDescBox*& box);
// Calls `enter` and `exit` as the pointer enters and leaves the element.
void OnHover(platform::GameObject* element, std::function<void()> enter, std::function<void()> exit);
}  // namespace unit_info
