#include "cards/PanelCardShower.h"

#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"

// Always shown: it holds no picture of its own, only the cards on show.
void BuildPanelCardShower(platform::Transform* layer) {
    auto* view = platform::UIView::Create("Panel", "PanelCardShower", layer, true);
    auto* rect = platform::RectTransform::GetOrAdd(view->gameObject());
    rect->SetSizeDelta({800, 400});
    rect->SetAnchoredPosition({0, 60});
    view->ResetTo(platform::ViewState::Visible);
}
