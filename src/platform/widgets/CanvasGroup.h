#pragma once
// Alpha, interactivity and ray-cast blocking for a whole subtree. Groups multiply down the
// hierarchy until one ignores its parents.
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class GameObject;

class CanvasGroup : public UIBehaviour {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on);

    // The nearest enabled group on the object or above it.
    static CanvasGroup* FindInParents(const GameObject* go);
    // The product of the group alphas above (and on) the object.
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    // Grows whenever some group's interactivity may have changed, so that controls need not walk
    // their parents every frame to notice.
    static unsigned InteractionVersion();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static float Mathf01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace platform
