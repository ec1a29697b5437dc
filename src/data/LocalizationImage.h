#pragma once
// Shows the picture of the current language on its interface image: the entry whose LangKey is the
// loaded language, else the first entry. Set again each time a pooled object is reused.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/pool/IPoolHooks.h"

// One language's picture.
struct LocalImage {
    std::string LangKey;
    std::string Sprite;
};

class LocalizationImage : public platform::Component, public platform::IPoolHooks {
public:
    // Set on the object template; must not be empty.
    bool IsSetNativeSize = false;
    std::vector<LocalImage> ImageList;
    bool IsDespawned = false;

    void Start() override;
    void OnSpawned() override;
    void OnDespawned() override { IsDespawned = true; }

private:
    void Apply();
};
