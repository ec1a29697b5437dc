#pragma once
// The strip holding one live counter per currency the interface shows; rebuilt whenever a run
// record is created or loaded and whenever money comes back from the save.
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

class UIMoneyContent : public BaseUI {
public:
    platform::RectTransform* Content = nullptr;
    std::string PrefabName = "GlobalMoneyIcon";

    void OnSaveLoaded();

    // The strip under `parent`.
    static UIMoneyContent* Build(platform::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;
};
