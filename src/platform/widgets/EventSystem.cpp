/*
 * Turns the mouse state into events on interface objects, once per frame, through a single frame
 * hook that calls Process() on the current event system. Process() serves the selected object
 * first, then casts one ray at the mouse and hands the topmost object to hover, press, drag and
 * scroll handling in that order. Each button has its own PointerEventData, which carries the
 * pressed, clicked and dragged objects from the press to the release. Handlers may change or
 * destroy objects, so targets are held weakly and often read again after a call.
 */
#include "platform/widgets/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerOnColliders.h"
#include "platform/engine/Time.h"
#include "platform/widgets/CanvasUpdate.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/UIGraph.h"

namespace platform {
namespace {
struct SystemState {
    std::vector<EventSystem*> enabled;  // most recent last
    bool installed = false;
};
SystemState& State() {
    static auto* s = new SystemState;  // outlives event systems destroyed at exit
    return *s;
}

void Install() {
    auto& s = State();
    if (s.installed) return;
    s.installed = true;
    CanvasUpdate::Install();
    // One hook serves every event system: it looks up the current one each frame, so enabling or
    // disabling systems needs no new registration.
    Engine::Get().AddFrameHook(FramePhase::BeforeUpdate, [] {
        if (EventSystem* es = EventSystem::current()) es->Process();
    });
    PointerOnColliders::SetPointerOverInterface([] { return IsPointerOverInterface(); });
}

// The nearest object that is an ancestor of both, where an object counts as its own ancestor: for
// a panel and a button inside it, the panel. Null when they share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = a->transform(); x; x = x->parent())
        for (Transform* y = b->transform(); y; y = y->parent())
            if (x == y) return x->gameObject();
    return nullptr;
}

bool Contains(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}
}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

EventSystem::EventSystem() {
    Install();
    for (int i = 0; i < 3; ++i) {
        // Buttons 0, 1 and 2 get the ids -1, -2 and -3. The index is also the PointerButton value
        // and the number passed to Input, so the three must stay in step.
        m_buttons[i].pointerId = -1 - i;
        m_buttons[i].button = static_cast<PointerButton>(i);
        m_buttons[i].eventSystem = this;
    }
}

EventSystem::~EventSystem() {
    std::erase(State().enabled, this);
}

EventSystem* EventSystem::current() {
    auto& list = State().enabled;
    // Searches from the most recently enabled back: with A enabled before B, B is current, and A
    // takes over again once B is disabled or destroyed.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (!(*it)->IsDestroyed()) return *it;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& list = State().enabled;
    // Removing any earlier entry first keeps the list free of duplicates and moves this system to
    // the end, which makes it current.
    std::erase(list, this);
    list.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(State().enabled, this);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Calls made from inside a select or deselect handler are dropped, so the two notifications
    // cannot nest.
    if (m_selecting || go == m_selected.Get()) return;
    m_selecting = true;
    BaseEventData data;
    data.eventSystem = this;
    if (GameObject* old = m_selected.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    // Changed between the two calls: OnDeselect handlers still see the old object as selected,
    // OnSelect handlers the new one.
    m_selected = Weak<GameObject>(go);
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    m_selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
    struct Hit {
        UISortKey key;
        int depth;
        RaycastResult result;
    };
    std::vector<Hit> hits;
    UIGraph::Walk(
        [&](const GraphicVisit& v) {
            if (!v.graphic->raycastTarget() || !v.blocksRaycasts) return;
            if (v.clipped && !Contains(v.clipRect, p)) return;
            if (!UIGraph::PointInQuad(v.screenCorners, p)) return;
            if (!v.graphic->IsRaycastLocationValid(p, v.camera)) return;
            RaycastResult r;
            r.gameObject = Weak<GameObject>(v.gameObject);
            r.graphic = v.graphic;
            r.sortingOrder = v.key.sortingOrder;
            r.depth = v.depth;
            r.screenPosition = p;
            // The middle of the graphic, as the mean of two corners, not the point that was hit.
            r.worldPosition = (v.worldCorners[0] + v.worldCorners[2]) * 0.5f;
            hits.push_back({v.key, v.depth, r});
        },
        true);
    // Both comparisons are reversed to put the topmost first: a higher key wins, and within equal
    // keys the greater depth. Position 0 is therefore what RaycastFirst() and Process() take as
    // the target.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.key != b.key) return b.key < a.key;
        return a.depth > b.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        hits[i].result.index = static_cast<int>(i);
        out.push_back(hits[i].result);
    }
    return out;
}

GameObject* EventSystem::RaycastFirst(Vector2 p) const {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

const std::vector<RaycastResult>& EventSystem::HitsAtMouse() const {
    Vector3 m = Input::mousePosition();
    Vector2 p{m.x, m.y};
    // Within a frame the answer is kept; a later frame keeps it while the pointer and everything the
    // ray cast reads stay as they were. Outside frames (tests poking the world) it is always fresh.
    bool inFrame = Engine::Get().InFrame();
    long long frame = Time::frameCount();
    // A second call in the same frame at the same position skips even the stamp, so changes made
    // by handlers during the frame show up in the next one.
    if (inFrame && m_hitsFrame == frame && m_hitsPosition == p) return m_hits;
    uint64_t stamp = UIGraph::Stamp();
    // A new frame casts again only if the position or the stamp changed. If frame 10 did the cast
    // and nothing moved, frame 11 reuses the hits and just records its own number.
    if (!inFrame || m_hitsPosition != p || m_hitsStamp != stamp || m_hitsFrame < 0) {
        m_hits = RaycastAll(p);
        m_hitsPosition = p;
        m_hitsStamp = stamp;
    }
    // The -1 marks hits taken outside a frame, which forces a new cast on the next call.
    m_hitsFrame = inFrame ? frame : -1;
    return m_hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    return !HitsAtMouse().empty();
}

bool EventSystem::IsPointerOverGameObjectExceptTag(std::string_view tag) const {
    for (const RaycastResult& r : HitsAtMouse())
        if (GameObject* go = r.gameObject.Get(); go && !go->CompareTag(tag)) return true;
    return false;
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // With no new target, or no living old one, there is no path to compare, so everything still
    // recorded as hovered gets an exit. The loop runs over a copy because handlers may alter the
    // list.
    if (!newEnter || !data.pointerEnter) {
        auto hovered = data.hovered;
        for (auto& h : hovered)
            if (GameObject* go = h.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    // Objects from the common one upward stay hovered and get neither event. Moving from button A
    // to button B in one panel exits A and enters B; moving from a panel onto its child only
    // enters the child.
    GameObject* common = FindCommonRoot(old, newEnter);
    if (old) {
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [go](const Weak<GameObject>& w) { return w.Get() == go || !w; });
        }
    }
    data.pointerEnter = Weak<GameObject>(newEnter);
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
        GameObject* go = t->gameObject();
        data.hovered.emplace_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // A press on empty space finds no handler, which differs from any live selection and so clears
    // it.
    if (handler != m_selected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, GameObject* over) {
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Must come before the down handlers, so that a selection they make is not cleared again.
        if (data.button == PointerButton::Left) DeselectIfSelectionChanged(over);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, data, &IPointerDownHandler::OnPointerDown);
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // An object that takes clicks but not downs still counts as pressed, so its clicks can be
        // counted and it can receive the up event.
        if (!newPressed) newPressed = newClick;
        float now = Time::unscaledTime();
        // With the default 0.3 seconds, presses on one object at 1.0, 1.2 and 1.6 count 1, 2 and
        // 1, since the last gap is 0.4. The gap is measured between presses, not releases.
        if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < m_doubleClickTime)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = Weak<GameObject>(newPressed);
        data.rawPointerPress = Weak<GameObject>(over);
        data.pointerClick = Weak<GameObject>(newClick);
        data.pointerDrag = Weak<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
        // Sent at the press, after useDragThreshold was set, so a handler can turn the threshold
        // off before the drag starts.
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        if (GameObject* press = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* click = data.pointerClick.Get();
        // Press and release must lead to the same click handler, not the same object: pressing a
        // button's label and releasing on its background is still a click.
        if (click && click == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(click, data, &IPointerClickHandler::OnPointerClick);
        // The drop goes out before the end of the drag, while pointerDrag is still set for the
        // receiver to read.
        if (data.dragging && data.pointerDrag)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
        data.lastPress = data.pointerPress ? data.pointerPress : data.lastPress;
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        data.pointerClick.Reset();
        data.dragging = false;
        data.pointerDrag.Reset();
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(m_dragThreshold);
        // Squared lengths avoid a root: at a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (7, 7) gives 98 and does not.
        if (!data.useDragThreshold ||
            (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
            data.eligibleForClick = false;  // a drag is not a click, whoever takes it
        }
    }
    if (!data.dragging) return;
    // When a parent takes the drag, such as a scrolling area around a button, the pressed child
    // gets its up event now and loses the press, so the release sends it neither up nor click.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Also reached in the frame the drag begins, so OnBeginDrag is followed at once by a first
    // OnDrag.
    if (GameObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, data, &IDragHandler::OnDrag);
}

void EventSystem::Process() {
    CanvasUpdate::Run();
    BaseEventData base;
    base.eventSystem = this;
    if (GameObject* sel = m_selected.Get()) {
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, base, &IUpdateSelectedHandler::OnUpdateSelected);
        if (m_sendNavigation) {
            // The selection is tested and read again before each event, because the handler before
            // it may have cleared or moved it.
            if (Input::GetButtonDown("Submit") && m_selected)
                ExecuteEvents::Execute<ISubmitHandler>(m_selected.Get(), base, &ISubmitHandler::OnSubmit);
            if (Input::GetButtonDown("Cancel") && m_selected)
                ExecuteEvents::Execute<ICancelHandler>(m_selected.Get(), base, &ICancelHandler::OnCancel);
        }
    }

    Vector3 m = Input::mousePosition();
    Vector2 pos{m.x, m.y};
    Vector2 delta = m_hasLastPosition ? pos - m_lastPosition : Vector2{};
    m_lastPosition = pos;
    m_hasLastPosition = true;
    const auto& hits = HitsAtMouse();
    // Copied, because a handler that asks for the hits again may replace the cached list.
    RaycastResult top = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = top.gameObject.Get();
    for (int b = 0; b < 3; ++b) {
        PointerEventData& d = m_buttons[b];
        d.Reset();
        d.position = pos;
        d.delta = delta;
        d.scrollDelta = b == 0 ? Input::mouseScrollDelta() : Vector2{};
        d.pointerCurrentRaycast = top;
    }
    // Enter and exit are the left button's: it is the pointer the others share.
    HandlePointerExitAndEnter(m_buttons[0], over);
    for (int b = 0; b < 3; ++b) {
        if (IsDestroyed()) return;  // a handler may end the world
        ProcessPress(m_buttons[b], Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), over);
        ProcessDrag(m_buttons[b]);
    }
    PointerEventData& left = m_buttons[0];
    if (left.IsScrolling()) {
        if (GameObject* h = ExecuteEvents::GetEventHandler<IScrollHandler>(over))
            ExecuteEvents::Execute<IScrollHandler>(h, left, &IScrollHandler::OnScroll);
    }
}

bool IsPointerOverInterface() {
    EventSystem* es = EventSystem::current();
    return es && es->IsPointerOverGameObject();
}

bool IsPointerOverInterfaceExceptTag(std::string_view tag) {
    EventSystem* es = EventSystem::current();
    return es && es->IsPointerOverGameObjectExceptTag(tag);
}

}  // namespace platform
