#pragma once
// Base of the controls a player presses: interactable (its own flag and the canvas groups above),
// a target graphic tinted by state (normal, highlighted, pressed, selected, disabled), and the pointer
// and selection bookkeeping that drives the state.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class Graphic;

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    // The own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    // Falls back to the graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return m_transition; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool WantsFrameCalls() const override { return true; }
    // Applies the look of a state; instant when the state is not to be animated.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;

private:
    bool m_interactable = true;
    Weak<Graphic> m_targetGraphic;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SelectionState m_lastState = SelectionState::Normal;
    bool m_applied = false;
    unsigned m_groupVersion = ~0u;
    const Transform* m_groupParent = nullptr;
};

}  // namespace platform
