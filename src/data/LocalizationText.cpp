/*
 * Resolves TranslatedText and writes it to the Label of the same object, at Start and at each
 * spawn that follows a despawn, then refreshes the layout around it.
 */
#include "data/LocalizationText.h"

#include "core/ExtendFunc.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"

void LocalizationText::Start() {
    Apply();
}

void LocalizationText::OnSpawned() {
    if (!IsDespawned) return;
    IsDespawned = false;
    Apply();
}

void LocalizationText::Apply() {
    auto* label = gameObject()->GetComponent<platform::Label>();
    if (label)
        ExtendFunc::SetText(label, TranslatedText ? TranslatedText->ToString() : std::string(), true, nullptr,
                            true, false);
    // New text can change the label's size, so the fitter is recomputed first and the parent's
    // layout is rebuilt after it.
    if (auto* fitter = gameObject()->GetComponent<platform::ContentSizeFitter>()) fitter->ForceRecompute();
    if (platform::Transform* parent = transform()->parent())
        if (auto* rect = platform::RectTransform::Of(parent)) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
