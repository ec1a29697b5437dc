// The static helpers that need the interface camera.
#include "core/Util.h"

#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"

bool Util::RectangleContainsScreenPoint(const platform::RectTransform* rect, platform::Vector2 pos) {
    return rect && rect->ContainsScreenPoint(pos, UIManager::Instance().GetUICamera());
}
