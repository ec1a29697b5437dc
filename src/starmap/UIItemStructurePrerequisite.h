#pragma once
// A row naming one prerequisite structure, with the And or Or that joins it to the next.
#include <optional>
#include <string>

#include "ui/UIIconText.h"

namespace platform {
class Label;
}

class UIItemStructurePrerequisite : public UIIconText {
public:
    platform::Label* Operator = nullptr;

    void Set(const std::string& icon, const std::string& text, std::optional<bool> isOr = std::nullopt);
};
