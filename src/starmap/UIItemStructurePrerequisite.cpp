/*
 * Fills a prerequisite row's icon and text, and shows the joining And or Or only when the caller
 * passes a value for it.
 */
#include "starmap/UIItemStructurePrerequisite.h"

#include "core/ExtendFunc.h"
#include "platform/widgets/Label.h"
#include "starmap/StarMapUIText.h"

void UIItemStructurePrerequisite::Set(const std::string& icon, const std::string& text, std::optional<bool> isOr) {
    if (Operator) {
        ExtendFunc::TrySetActive(Operator->gameObject(), isOr.has_value());
        if (isOr) Operator->SetText(starmap_ui::Key(*isOr ? "Common|Or" : "Common|And"));
    }
    UIIconText::Set(icon, text);
}
