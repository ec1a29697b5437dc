#include "app/UiReport.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"

using namespace platform;

namespace UiReport {
namespace {

// The interface is looked at every few frames: often enough for a reader, cheap for the game.
constexpr long long kEvery = 3;
// Even unchanged, the file is rewritten this often so that its frame line moves on.
constexpr long long kRefresh = 30;

struct State {
    bool asked = false;
    std::string path;
    std::string last;
    long long sameSince = 0;
    long long written = -kRefresh;
};

State& TheState() {
    static State state = [] {
        State s;
        const std::vector<std::string>& args = Application::GetCommandLineArgs();
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "--ui-report") {
                s.asked = true;
                s.path = args[i + 1];
            }
        return s;
    }();
    return state;
}

// Shown: active, under an enabled canvas, in no hidden view, under canvas groups with some alpha,
// and drawn by its own graphic when it has one.
bool Shown(const GameObject* go) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    if (auto* g = go->GetComponent<Graphic>(); g && !g->enabled()) return false;
    float alpha = 1;
    bool groupsDone = false, underCanvas = false;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (auto* c = o->GetComponent<Canvas>()) {
            if (!c->enabled()) return false;
            underCanvas = true;
        }
        if (auto* v = o->GetComponent<UIView>(); v && v->IsHidden()) return false;
        if (!groupsDone)
            for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
                if (!g->enabled()) continue;
                alpha *= g->alpha();
                if (g->ignoreParentGroups()) groupsDone = true;
            }
    }
    return underCanvas && alpha > 0;
}

std::string PathOf(const GameObject* go) {
    std::vector<const std::string*> names;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        names.push_back(&t->gameObject()->name());
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + **it;
    return path;
}

// One line of text: the report is read line by line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

std::optional<std::string> Box(const GameObject* go) {
    auto* r = RectTransform::Of(go);
    if (!r) return std::nullopt;
    const Rect rect = r->GetScreenRect();
    const int h = Screen::height();
    // Window pixels: the origin at the top left, y down.
    return fmt::format("{} {} {} {}", static_cast<int>(rect.xMin()), static_cast<int>(h - rect.yMax()),
                       static_cast<int>(rect.xMax()), static_cast<int>(h - rect.yMin()));
}

bool IsRelated(const GameObject* a, const GameObject* b) {
    return a && b && (a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform()));
}

}  // namespace

std::string Compose() {
    std::string out;
    EventSystem* events = EventSystem::current();
    for (Canvas* root : Canvas::RootCanvases()) {
        if (!root->gameObject()->activeInHierarchy()) continue;
        for (IPointerClickHandler* handler : root->gameObject()->GetComponentsInChildren<IPointerClickHandler>(false)) {
            auto* component = dynamic_cast<Component*>(handler);
            if (!component) continue;
            GameObject* go = component->gameObject();
            if (auto* s = dynamic_cast<Selectable*>(component); s && !s->IsInteractable()) continue;
            if (!Shown(go)) continue;
            auto* r = RectTransform::Of(go);
            if (!r) continue;
            // Only what a click at its centre reaches: a widget under a veil is not offered.
            GameObject* top = events ? events->RaycastFirst(r->GetScreenRect().center()) : nullptr;
            if (!IsRelated(top, go)) continue;
            Label* label = go->GetComponentInChildren<Label>(false);
            out += fmt::format("button {} {} | {}\n", *Box(go), PathOf(go),
                               label && Shown(label->gameObject()) ? OneLine(label->GetParsedText()) : "");
        }
        for (Label* l : root->gameObject()->GetComponentsInChildren<Label>(false)) {
            if (!Shown(l->gameObject())) continue;
            std::string text = OneLine(l->GetParsedText());
            if (text.find_first_not_of(' ') == std::string::npos) continue;
            if (auto box = Box(l->gameObject())) out += fmt::format("text {} {} | {}\n", *box, PathOf(l->gameObject()), text);
        }
    }
    return out;
}

void AfterFrame() {
    State& s = TheState();
    if (!s.asked) return;
    const long long frame = Time::frameCount();
    if (frame % kEvery != 0) return;
    std::string now = Compose();
    const bool changed = now != s.last;
    if (changed) {
        s.last = std::move(now);
        s.sameSince = frame;
    }
    if (!changed && frame - s.written < kRefresh) return;
    s.written = frame;
    // Written aside and moved over, so that a reader never meets half a report.
    const std::string tmp = s.path + ".tmp";
    if (std::FILE* f = std::fopen(tmp.c_str(), "wb")) {
        const std::string head =
            fmt::format("frame {} {} {} same-since {}\n", frame, Screen::width(), Screen::height(), s.sameSince);
        std::fwrite(head.data(), 1, head.size(), f);
        std::fwrite(s.last.data(), 1, s.last.size(), f);
        std::fclose(f);
        std::error_code ec;
        std::filesystem::rename(tmp, s.path, ec);
    }
}

}  // namespace UiReport
