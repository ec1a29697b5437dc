/*
 * Turns widget paths and label texts into objects, then acts on them by setting mouse and keyboard
 * state on Input and stepping the engine so the event system reacts. Widget actions share one
 * route: a find picks the object, Pointable checks that a raycast at its centre reaches it, MoveTo
 * puts the pointer there, and each button change gets its own frame. Failures go through
 * ADD_FAILURE, which lets the test run on, so callers must check the returned bool. Pointer
 * position, held buttons and focus live in the engine, so a call starts from what the last one
 * left.
 */
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/views/Shown.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIFactory.h"

using namespace platform;

namespace testing_support {
namespace {

// Empty names are dropped, so "/A//B/" gives A and B, and an empty path gives nothing. The parts
// are views into the path and must not outlive its text.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Follows the remaining names through children, collecting every full match.
void MatchRest(Transform* t, const std::vector<std::string_view>& parts, size_t i,
               std::vector<GameObject*>& out) {
    // The index counts names already matched. FindAll starts at 1, so a path of one name is
    // complete here at once.
    if (i == parts.size()) {
        out.push_back(t->gameObject());
        return;
    }
    for (Transform* c : t->children())
        if (c->gameObject()->name() == parts[i]) MatchRest(c, parts, i + 1, out);
}

// Accepts either direction because the raycast may hit a child, such as the label on a button, or
// an ancestor, such as the button around a label found by its text.
bool IsRelated(const GameObject* a, const GameObject* b) {
    return a && b && (a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform()));
}

EventSystem* Events() {
    return UIFactory::EnsureEventSystem();
}

void Step() {
    Engine::Get().Step();
}

}  // namespace

std::vector<GameObject*> UiDriver::FindAll(std::string_view path) const {
    std::vector<GameObject*> out;
    auto parts = Split(path);
    if (parts.empty()) return out;
    // Every object bearing the first name starts its own match, so repeated widgets such as list
    // items all come back.
    for (Canvas* root : Canvas::RootCanvases()) {
        root->transform()->WalkDescendants(
            [&](Transform* t) {
                if (t->gameObject()->name() == parts[0]) MatchRest(t, parts, 1, out);
            },
            true, true);
    }
    return out;
}

GameObject* UiDriver::Find(std::string_view path) const {
    auto all = FindAll(path);
    for (GameObject* go : all)
        if (IsVisible(go)) return go;
    // A hidden match is still returned, which lets callers report "not visible" apart from
    // "nothing at that path".
    return all.empty() ? nullptr : all.front();
}

GameObject* UiDriver::FindByText(std::string_view text) const {
    GameObject* hidden = nullptr;
    for (Canvas* root : Canvas::RootCanvases()) {
        for (Label* l : root->gameObject()->GetComponentsInChildren<Label>(true)) {
            // Compares the text as set and the text after parsing, so a label with markup is found
            // by either form.
            if (l->text() != text && l->GetParsedText() != text) continue;
            if (IsVisible(l->gameObject())) return l->gameObject();
            if (!hidden) hidden = l->gameObject();
        }
    }
    return hidden;
}

std::string UiDriver::PathOf(const GameObject* go) {
    if (!go) return "<none>";
    std::vector<std::string> names;
    // Climbs from the object to its root canvas, then joins the names in reverse: Text, BtnOK,
    // Main becomes "Main/BtnOK/Text". Siblings of one name share a path.
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        names.push_back(t->gameObject()->name());
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

bool UiDriver::IsVisible(const GameObject* go) {
    return IsShown(go);
}

bool UiDriver::IsSettled(const GameObject* go) {
    // Waits pass in the null of a failed find, so this check must turn null away before the climb
    // reads its transform.
    if (!IsVisible(go)) return false;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (auto* v = t->gameObject()->GetComponent<UIView>(); v && !v->IsVisible()) return false;
    return true;
}

bool UiDriver::IsVisible(std::string_view path) const {
    return IsVisible(Find(path));
}

// Returns the text with its markup. The label may be inactive, and an empty result can also mean a
// recorded failure.
std::string UiDriver::Text(std::string_view path) const {
    GameObject* go = Find(path);
    Label* l = go ? go->GetComponentInChildren<Label>(true) : nullptr;
    if (!l) {
        ADD_FAILURE() << "Text(\"" << path << "\"): " << (go ? "no label there" : "nothing at that path");
        return {};
    }
    return l->text();
}

std::string UiDriver::PlainText(std::string_view path) const {
    GameObject* go = Find(path);
    Label* l = go ? go->GetComponentInChildren<Label>(true) : nullptr;
    if (!l) {
        ADD_FAILURE() << "PlainText(\"" << path
                      << "\"): " << (go ? "no label there" : "nothing at that path");
        return {};
    }
    return l->GetParsedText();
}

// False also covers a missing widget or one without a Selectable, and no failure is recorded.
bool UiDriver::IsInteractable(std::string_view path) const {
    GameObject* go = Find(path);
    auto* s = go ? go->GetComponent<Selectable>() : nullptr;
    return s && s->IsInteractable();
}

Vector2 UiDriver::ScreenCenter(const GameObject* go) const {
    auto* r = RectTransform::Of(go);
    return r ? r->GetScreenRect().center() : Vector2{};
}

GameObject* UiDriver::ObjectAt(Vector2 p) const {
    return Events()->RaycastFirst(p);
}

bool UiDriver::Pointable(GameObject* go, std::string_view what, Vector2& at) const {
    if (!go) {
        ADD_FAILURE() << what << ": nothing at that path";
        return false;
    }
    if (!IsVisible(go)) {
        ADD_FAILURE() << what << ": " << PathOf(go) << " is not visible";
        return false;
    }
    // Brings the layout up to date before the rectangle is read; a widget moved since the last
    // frame would otherwise be tested at its old place.
    Canvas::ForceUpdateCanvases();
    at = ScreenCenter(go);
    GameObject* top = ObjectAt(at);
    if (!top) {
        ADD_FAILURE() << what << ": nothing takes the pointer at " << fmt::format("({}, {})", at.x, at.y)
                      << " over " << PathOf(go);
        return false;
    }
    if (!IsRelated(top, go)) {
        ADD_FAILURE() << what << ": the pointer at " << fmt::format("({}, {})", at.x, at.y) << " hits "
                      << PathOf(top) << " instead of " << PathOf(go);
        return false;
    }
    return true;
}

void UiDriver::MoveTo(Vector2 p) {
    // The event system has to be there before the step, since that frame is when it notices the
    // new position.
    Events();
    Input::SetMousePosition(p);
    Step();
}

bool UiDriver::MoveTo(std::string_view path) {
    Vector2 at;
    if (!Pointable(Find(path), fmt::format("MoveTo(\"{}\")", path), at)) return false;
    MoveTo(at);
    return true;
}

bool UiDriver::PointAt(const GameObject* go) {
    platform::Camera* camera = platform::Camera::main();
    if (!go || !camera) {
        ADD_FAILURE() << "PointAt(" << (go ? go->name() : std::string("null")) << "): "
                      << (go ? "no main camera" : "no object");
        return false;
    }
    const platform::Vector3 screen = camera->WorldToScreenPoint(go->transform()->position());
    // The z of a screen point is its depth in front of the camera. At zero or below, x and y name
    // no place the pointer could usefully go.
    if (screen.z <= 0) {
        ADD_FAILURE() << "PointAt(" << go->name() << "): the object is behind the camera";
        return false;
    }
    MoveTo(Vector2{screen.x, screen.y});
    return true;
}

// Presses wherever the pointer already is and leaves the button down until Release.
void UiDriver::Press(int button) {
    Input::PressMouse(button);
    Step();
}

void UiDriver::Hold(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void UiDriver::Release(int button) {
    Input::ReleaseMouse(button);
    Step();
}

bool UiDriver::ClickObject(const GameObject* go, int button) {
    if (!PointAt(go)) return false;
    Press(button);
    Release(button);
    return true;
}

bool UiDriver::Click(GameObject* go, int button) {
    Vector2 at;
    if (!Pointable(go, fmt::format("Click({})", PathOf(go)), at)) return false;
    // The pointer gets a frame over the widget before the press, so hovering is handled first; a
    // click takes three frames in all.
    MoveTo(at);
    Input::PressMouse(button);
    Step();
    Input::ReleaseMouse(button);
    Step();
    return true;
}

// A button that is on its way in (a box growing, a list filling) is waited for a moment, as a player
// waits for it before clicking.
constexpr int kAppearFrames = 60;

bool UiDriver::Click(std::string_view path, int button) {
    GameObject* go = Find(path);
    // Looks the widget up again after each frame, since it may be created or replaced meanwhile.
    // After 60 frames a widget that is visible but still animating is clicked anyway.
    for (int i = 0; i < kAppearFrames && !IsSettled(go); ++i) {
        Step();
        go = Find(path);
    }
    if (!go) {
        ADD_FAILURE() << "Click(\"" << path << "\"): nothing at that path";
        return false;
    }
    return Click(go, button);
}

bool UiDriver::ClickText(std::string_view text, int button) {
    GameObject* go = FindByText(text);
    for (int i = 0; i < kAppearFrames && !IsSettled(go); ++i) {
        Step();
        go = FindByText(text);
    }
    if (!go) {
        ADD_FAILURE() << "ClickText(\"" << text << "\"): no label shows that text";
        return false;
    }
    return Click(go, button);
}

bool UiDriver::DoubleClick(std::string_view path) {
    return DoubleClick(Find(path), fmt::format("DoubleClick(\"{}\")", path));
}

bool UiDriver::DoubleClick(GameObject* go) {
    return DoubleClick(go, fmt::format("DoubleClick({})", PathOf(go)));
}

bool UiDriver::DoubleClick(GameObject* go, const std::string& what) {
    Vector2 at;
    if (!Pointable(go, what, at)) return false;
    MoveTo(at);
    // The two presses are two frames apart, and the pointer does not move between them.
    for (int i = 0; i < 2; ++i) {
        Input::PressMouse(0);
        Step();
        Input::ReleaseMouse(0);
        Step();
    }
    return true;
}

bool UiDriver::DragBy(std::string_view path, Vector2 delta, int steps, int button) {
    GameObject* go = Find(path);
    Vector2 at;
    if (!Pointable(go, fmt::format("DragBy(\"{}\")", path), at)) return false;
    MoveTo(at);
    Input::PressMouse(button);
    Step();
    // Keeps the division below from dividing by zero.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Each position is worked out from the start, so the last lands on the full delta: 80
        // pixels in 8 steps go 10, 20, up to 80.
        Input::SetMousePosition(at + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    Input::ReleaseMouse(button);
    Step();
    return true;
}

bool UiDriver::Drag(std::string_view fromPath, std::string_view toPath, int steps, int button) {
    GameObject* to = Find(toPath);
    if (!to) {
        ADD_FAILURE() << "Drag(\"" << fromPath << "\", \"" << toPath << "\"): nothing at the target path";
        return false;
    }
    GameObject* from = Find(fromPath);
    Vector2 at;
    // Run here for the start point, and again inside DragBy. No frame passes between, so both see
    // the same centre: from (100, 50) to (300, 50) the delta is (200, 0). The target needs only to
    // exist; it may be covered.
    if (!Pointable(from, fmt::format("Drag(\"{}\")", fromPath), at)) return false;
    return DragBy(fromPath, ScreenCenter(to) - at, steps, button);
}

bool UiDriver::Scroll(std::string_view path, Vector2 delta) {
    // The pointer must be over the widget first, because scrolling goes to what lies under it.
    if (!MoveTo(path)) return false;
    Input::AddScroll(delta);
    Step();
    return true;
}

// Does not take the focus itself; click the field beforehand.
bool UiDriver::Type(std::string_view text) {
    GameObject* sel = Events()->currentSelectedGameObject();
    auto* field = sel ? sel->GetComponent<InputField>() : nullptr;
    if (!field || !field->isFocused()) {
        ADD_FAILURE() << "Type(\"" << text << "\"): no input field has the focus";
        return false;
    }
    Input::TypeText(text);
    Step();
    return true;
}

void UiDriver::PressKey(KeyCode key) {
    Input::PressKey(key);
    // The frame between press and release lets the interface see the key down.
    Step();
    Input::ReleaseKey(key);
    Step();
}

void UiDriver::Frames(int n) {
    Engine::Get().RunFrames(n);
}

bool UiDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, int frames) {
    // A negative frame count stands for the driver's own budget; 0 or more is used as given.
    int budget = Budget(frames);
    if (Engine::Get().RunUntil(condition, budget)) return true;
    ADD_FAILURE() << "timed out after " << budget << " frames waiting for " << what;
    return false;
}

bool UiDriver::WaitVisible(std::string_view path, int frames) {
    return WaitUntil([&] { return IsSettled(Find(path)); }, fmt::format("\"{}\" to be visible", path),
                     frames);
}

bool UiDriver::WaitHidden(std::string_view path, int frames) {
    // Find prefers a visible match, so every widget on the path must be hidden. One that has not
    // appeared yet passes too, so wait for it to show first.
    return WaitUntil([&] { return !IsVisible(Find(path)); }, fmt::format("\"{}\" to be hidden", path),
                     frames);
}

bool UiDriver::WaitExists(std::string_view path, int frames) {
    return WaitUntil([&] { return Find(path) != nullptr; }, fmt::format("\"{}\" to exist", path), frames);
}

bool UiDriver::WaitText(std::string_view path, std::string_view text, int frames) {
    return WaitUntil(
        [&] {
            // Looked up afresh on each check, so the widget may appear or be rebuilt during the
            // wait. Only the first label found on or under it is compared.
            GameObject* go = Find(path);
            Label* l = go ? go->GetComponentInChildren<Label>(true) : nullptr;
            return l && (l->text() == text || l->GetParsedText() == text);
        },
        fmt::format("\"{}\" to show \"{}\"", path, text), frames);
}

}  // namespace testing_support
