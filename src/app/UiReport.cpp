#include "app/UiReport.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/views/Shown.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"
#include "units/BaseUnitBar.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using namespace platform;

namespace UiReport {
namespace {

// The interface is looked at every few frames: often enough for a reader, cheap for the game.
constexpr long long kEvery = 3;
// Even unchanged, the file is rewritten this often so that its frame line moves on: a reader that
// waits some frames sees them pass within a look or two. The file is small; the look costs more.
constexpr long long kRefresh = 2 * kEvery;

struct State {
    bool asked = false;
    std::string path;
    std::string last;
    std::string still;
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

// Where a thing of the battlefield is drawn, in window pixels; none when it lies behind the camera.
std::optional<std::string> OnScreen(const GameObject* go) {
    Camera* camera = Camera::main();
    if (!go || !camera || !go->activeInHierarchy()) return std::nullopt;
    const Vector3 at = camera->WorldToScreenPoint(go->transform()->position());
    if (at.z <= 0) return std::nullopt;
    return fmt::format("{} {}", static_cast<int>(at.x), static_cast<int>(Screen::height() - at.y));
}

// The battlefield's cells and units, which are drawn in the scene and not by the interface: a test
// clicks a unit or a cell where it is drawn.
// `still` gets the units by cell only: a unit that sways where it stands leaves the field standing.
std::string Battlefield(std::string* still) {
    std::string out;
    CellManager& cells = CellManager::Instance();
    if (!cells.AllCells) return out;
    for (const auto& [coordinates, cell] : *cells.AllCells) {
        if (!cell) continue;
        if (auto at = OnScreen(cell->gameObject())) {
            const std::string line = fmt::format("cell {} {} {}\n", *at, coordinates.X, coordinates.Y);
            out += line;
            if (still) *still += line;
        }
    }
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || unit->IsDead() || !unit->Cell) continue;
        auto at = OnScreen(unit->gameObject());
        if (!at) continue;
        const char* side = !unit->Owner ? "none" : unit->Owner->IsMainPlayer() ? "own" : "other";
        const std::string where = fmt::format("{} {} {} {}", unit->Cell->Coordinates.X, unit->Cell->Coordinates.Y, side,
                                              unit->ConfigLine ? unit->ConfigLine->ID : std::string("-"));
        out += fmt::format("unit {} {}\n", *at, where);
        // The health bar is drawn over its unit: a test that reads pixels tells the two apart by it.
        if (BaseUnitBar* bar = unit->UIHealthBar; bar && IsShown(bar->gameObject()))
            if (auto box = Box(bar->gameObject())) out += fmt::format("bar {} {}\n", *box, where);
        if (still) *still += fmt::format("unit {}\n", where);
    }
    return out;
}

}  // namespace

std::string Compose(std::string* still) {
    std::string out;
    EventSystem* events = EventSystem::current();
    for (Canvas* root : Canvas::RootCanvases()) {
        if (!root->gameObject()->activeInHierarchy()) continue;
        // A widget may carry several click handlers (a button and a pointer listener): one line.
        std::set<const GameObject*> seen;
        for (IPointerClickHandler* handler : root->gameObject()->GetComponentsInChildren<IPointerClickHandler>(false)) {
            auto* component = dynamic_cast<Component*>(handler);
            if (!component) continue;
            GameObject* go = component->gameObject();
            if (auto* s = dynamic_cast<Selectable*>(component); s && !s->IsInteractable()) continue;
            if (!IsShown(go) || !seen.insert(go).second) continue;
            auto* r = RectTransform::Of(go);
            if (!r) continue;
            // Only what a click at its centre reaches: a widget under a veil is not offered.
            GameObject* top = events ? events->RaycastFirst(r->GetScreenRect().center()) : nullptr;
            if (!IsRelated(top, go)) continue;
            Label* label = go->GetComponentInChildren<Label>(false);
            const std::string line = fmt::format("button {} {} | {}\n", *Box(go), PathOf(go),
                                                 label && IsShown(label->gameObject()) ? OneLine(label->GetParsedText()) : "");
            out += line;
            if (still) *still += line;
        }
        for (Label* l : root->gameObject()->GetComponentsInChildren<Label>(false)) {
            if (!IsShown(l->gameObject())) continue;
            std::string text = OneLine(l->GetParsedText());
            if (text.find_first_not_of(' ') == std::string::npos) continue;
            auto box = Box(l->gameObject());
            if (!box) continue;
            out += fmt::format("text {} {} | {}\n", *box, PathOf(l->gameObject()), text);
            // A text on the move (a ticker) leaves the interface standing; one that changes does not.
            if (still) *still += fmt::format("text {} | {}\n", PathOf(l->gameObject()), text);
        }
    }
    // Units move and fall without the interface changing: they count for the interface standing still.
    out += Battlefield(still);
    return out;
}

void AfterFrame() {
    State& s = TheState();
    if (!s.asked) return;
    const long long frame = Time::frameCount();
    if (frame % kEvery != 0) return;
    std::string still;
    std::string now = Compose(&still);
    if (still != s.still) {
        s.still = std::move(still);
        s.sameSince = frame;
    }
    const bool changed = now != s.last;
    if (changed) s.last = std::move(now);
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
