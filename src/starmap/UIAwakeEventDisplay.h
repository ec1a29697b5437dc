#pragma once
// The list of completed awake events beside the star map, with its completion panel: an entry per
// completed tech; a completion in play also opens the panel that presents it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"

namespace platform {
class GameObject;
class Label;
class RectTransform;
class Transform;
}  // namespace platform
class UIAnotherAwakeEventComplete;

class UIAwakeEventDisplay : public platform::Component {
public:
    static inline platform::Weak<UIAwakeEventDisplay>& Instance =
        platform::WorldState::Static(platform::Weak<UIAwakeEventDisplay>{});

    platform::RectTransform* Content = nullptr;
    platform::Label* Title = nullptr;
    platform::GameObject* Endline = nullptr;
    UIAnotherAwakeEventComplete* Another = nullptr;

    void AddAwakeEvent(const std::string& id, bool isPopCompletePanel, bool isEraseOneAwakeEvent);
    void RemoveAwakeEvent(const std::string& id);
    void Clear();

    // The list on the left of `layer` below the banner, and its completion panel over the screen.
    static UIAwakeEventDisplay* Build(platform::Transform* layer);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshTitle();
};
