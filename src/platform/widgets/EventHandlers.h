#pragma once
// The interfaces a component implements to take pointer and selection events, and the dispatch
// that finds them: on one object, or on the first object up the hierarchy that has one.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/PointerEventData.h"

namespace platform {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
// Sent every frame to the selected object (input fields read the keyboard here).
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

class ExecuteEvents {
public:
    // The enabled handlers of type I on the object, in component order.
    template <class I>
    static std::vector<I*> Handlers(const GameObject* go) {
        std::vector<I*> out;
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return out;
        for (auto& c : go->Components()) {
            if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<I*>(c.get())) out.push_back(h);
        }
        return out;
    }
    template <class I>
    static bool CanHandle(const GameObject* go) {
        return !Handlers<I>(go).empty();
    }
    // Calls every handler on the object; true when there was one.
    template <class I, class Data>
    static bool Execute(GameObject* go, Data& data, void (I::*fn)(Data&)) {
        auto handlers = Handlers<I>(go);
        for (I* h : handlers) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && (c->IsDestroyed() || !c->isActiveAndEnabled())) continue;
            (h->*fn)(data);
        }
        return !handlers.empty();
    }
    // The object itself or the first ancestor with a handler of type I; null when none.
    template <class I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<I>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    // Executes on the first object up from go that handles the event; returns that object.
    template <class I, class Data>
    static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (I::*fn)(Data&)) {
        GameObject* target = GetEventHandler<I>(go);
        if (target) Execute<I>(target, data, fn);
        return target;
    }
};

}  // namespace platform
