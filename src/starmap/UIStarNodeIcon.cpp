#include "starmap/UIStarNodeIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/StarNode.h"

void UIStarNodeIcon::OnBtnClick() {
    if (Owner) Owner->OnPointerClick();
}

void UIStarNodeIcon::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({80, 80});
    go.AddComponent<UIStarNodeIcon>();
}
