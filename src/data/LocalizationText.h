#pragma once
// Puts a translated text (all markup expanded) on the rich-text label of its interface object when
// the object starts, and again each time a pooled object is reused. Texts already on screen are not
// refreshed when the store changes.
#include "data/TranslatedString.h"
#include "platform/engine/Component.h"
#include "platform/pool/IPoolHooks.h"

class LocalizationText : public platform::Component, public platform::IPoolHooks {
public:
    // Set on the object template.
    TranslatedStringPtr TranslatedText;
    bool IsDespawned = false;

    void Start() override;
    void OnSpawned() override;
    void OnDespawned() override { IsDespawned = true; }

private:
    void Apply();
};
