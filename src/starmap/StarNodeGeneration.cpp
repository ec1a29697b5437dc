// A new galaxy: the nodes of its layout, their places, their links and their depths.
#include "starmap/StarNodeGeneration.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace {
using platform::Vector2;
using platform::Vector3;

constexpr float Half = 2500;
constexpr float Full = 5000;

bool Contains(const std::vector<StarNode*>& list, const StarNode* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

void Place(StarNode* node, Vector2 xz) {
    if (node) node->transform()->SetPosition(Vector3(xz.x, 0, xz.y));
}

Vector2 PositionOf(const StarNode* node) {
    const Vector3 p = node->transform()->position();
    return {p.x, p.z};
}

// Moves the node by up to radius from where it stands now, so it has to follow Place, and a second
// call adds to the first.
void Scatter(StarNode* node, float radius) {
    const Vector2 r = platform::Random::insideUnitCircle() * radius;
    Place(node, PositionOf(node) + r);
}

float SignDraw() {
    return platform::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
}

// Rect and DoubleHelix share the diamond: (s·c, s·r) turned 45° and moved down by 2500.
Vector2 DiamondPosition(int row, int col, float s) {
    const Vector2 p = Util::GetRotatedCoordinate(s * static_cast<float>(col), s * static_cast<float>(row), 45);
    return {p.x, p.y - Half};
}

// A null end makes this a no-op; the DoubleHelix loops rely on that at the borders, where their
// lookup returns null.
void Link(const GalaxyGeneration& g, StarNode* a, StarNode* b) {
    if (a && b) a->AddLinkedNode(b, g.LinkID);
}

// Draws k distinct rows of the candidates and adds a node at the end of each.
template <class MakeNode>
void AddSideNodes(std::vector<int> candidates, int count, MakeNode&& make) {
    // An erased row can't be drawn again, so a row gains at most one node per call. A count of
    // zero or less, such as d - 2 for d = 1, adds nothing.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const int pick = platform::Random::Range(0, static_cast<int>(candidates.size()));
        const int row = candidates[static_cast<size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        make(row);
    }
}
}  // namespace

bool GalaxyGeneration::IsCentre(const StarNode* node) const {
    return Contains(CenterArea, node);
}

StarNode* GalaxyGeneration::Start() const {
    return StarNodeManager::Instance().GetNode(0, 0);
}

// The end opposite the start, at grid corner (d - 1, d - 1). Line and Circular have none here,
// although they do set Target.
StarNode* GalaxyGeneration::FarNode() const {
    if (Type == EGalaxyType::Rect) return Target;
    if (Type == EGalaxyType::DoubleHelix) return StartPoint;
    return nullptr;
}

bool GalaxyGeneration::IsFarNode(const StarNode* node) const {
    const StarNode* far = FarNode();
    // Without the test on far, a null node would count as the far node in layouts that have none.
    return far && node == far;
}

// Builds the galaxy over many frames: clear, place, link, measure depths, fill with content. g
// carries results between the stages. The parameters are taken by value because a coroutine can
// outlive its caller's arguments, and a reference could dangle after a wait. Raw node pointers are
// held across the waits, so StarNodes must not be cleared or rebuilt before the callback.
platform::Routine StarNodeManager::Co_CreateNewStarNodes(std::string galaxyID, Action callback) {
    ClearStarNodes();
    // Already true while nodes are still being made, so it doesn't tell that generation has
    // finished; the callback does.
    IsStarNodesInited = true;
    auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    SetGalaxyConfigLine(galaxies ? galaxies->GetItem(galaxyID) : nullptr);
    GalaxyGeneration g;
    bool known = false;
    const std::string type = ConfigLine ? MyString::ToText(ConfigLine->Type) : std::string();
    for (EGalaxyType t : {EGalaxyType::Rect, EGalaxyType::Line, EGalaxyType::Circular, EGalaxyType::DoubleHelix})
        if (!known && IsGalaxyType(t)) {
            g.Type = t;
            known = true;
        }
    if (!known && ConfigLine)
        Logger::LogError(fmt::format("StarNodeManager: galaxy \"{}\" has no layout \"{}\"", galaxyID, type));
    if (known) {
        g.LinkID = MyString::ToText(ConfigLine->NormalStarLink);
        g.D = ValueOr(ConfigLine->Diameter);
        if (ValueOr(ConfigLine->IsCanCustomize) && UserData::Data) {
            int index = 0;
            g.D = UserData::Data->GetGalaxyDiameter(galaxyID, index);
            if (SaveData::Data) SaveData::Data->GalaxySizeIndex = index;
        }
        auto* looks = ConfigManager::Instance().GetConfig<ConfigStarNode>();
        const std::string lookID = MyString::ToText(ConfigLine->StarNode);
        auto look = looks ? looks->GetItem(lookID) : nullptr;
        // Appends one node to a row, so StarNodes must be resized first. The column is the row's
        // current length, not the grid column: in a DoubleHelix with d = 5, row 3 begins at grid
        // column 2, yet its first node is stored as (3, 0).
        auto make = [&](int row, int index) -> StarNode* {
            StarNode* node = SpawnNode(lookID);
            if (!node) return nullptr;
            node->SetCoordinate(row, static_cast<int>(StarNodes[static_cast<size_t>(row)].size()));
            node->Init(look, {"main_stage_0"}, EStarNodeStatus::Hidden, "", index, false, false);
            node->TriggerAwakeEvent("");
            node->TriggerOpportunity("");
            StarNodes[static_cast<size_t>(row)].push_back(node);
            return node;
        };
        const int d = g.D;
        const float spacing = d >= 2 ? Full / static_cast<float>(d - 1) : 0;
        // Grid step of the diamond. Dividing by the root of 2 makes the diagonal, not the side,
        // 5000 long: d = 5 gives a step of about 884 and a side of about 3536.
        const float diamond = d >= 2 ? Full / std::sqrt(2.0f) / static_cast<float>(d - 1) : 0;

        // ---- placement ----
        if (d >= 1 && (g.Type == EGalaxyType::Rect || g.Type == EGalaxyType::DoubleHelix)) {
            const int h = d / 2;
            StarNodes.resize(static_cast<size_t>(d));
            int index = 0;
            for (int r = 0; r < d; ++r)
                for (int c = 0; c < d; ++c) {
                    // Leaves out two opposite quarters, so two squares remain that meet in the
                    // middle row. With d = 5, rows 0 and 1 keep columns 0 to 2, row 2 keeps 0 to
                    // 4, and rows 3 and 4 keep 2 to 4: 17 nodes.
                    if (g.Type == EGalaxyType::DoubleHelix && ((r < h && c > h) || (r > h && c < h))) continue;
                    StarNode* node = make(r, g.Type == EGalaxyType::Rect ? c + r * d : index);
                    ++index;
                    if (!node) continue;
                    const Vector2 p = DiamondPosition(r, c, diamond);
                    Place(node, p);
                    const bool fixed = (r == 0 && c == 0) || (std::abs(p.x) <= 10 && std::abs(p.y) <= 10) ||
                                       (r == d - 1 && c == d - 1);
                    // Neighbours one step apart each move by a third of a step at most, so at
                    // least a third remains between them.
                    if (!fixed) Scatter(node, diamond / 3);
                }
        } else if (d >= 1 && g.Type == EGalaxyType::Line) {
            StarNodes.resize(static_cast<size_t>(d));
            for (int r = 0; r < d; ++r) make(r, r);
            std::vector<int> candidates;
            for (int r = 0; r <= d - 2; ++r) candidates.push_back(r);
            int sideIndex = d;
            // CenterAreaDiameter serves here as the number of side nodes. With d = 6 and a value
            // of 3, three of rows 0 to 4 gain a node, numbered 6, 7 and 8. The last row isn't a
            // candidate.
            AddSideNodes(candidates, std::min(d - 2, ValueOr(ConfigLine->CenterAreaDiameter)),
                         [&](int row) { make(row, sideIndex++); });
            const float sigma = SignDraw();
            const Vector2 start{0, -Half}, corner{sigma * Half, 0};
            const int half = d / 2;
            const Vector2 step = half > 0 ? (corner - start) / static_cast<float>(half) : Vector2{};
            for (int r = 0; r <= d - 2; ++r) {
                auto& row = StarNodes[static_cast<size_t>(r)];
                // Rows up to half climb straight from the start to the corner; later rows sit at z
                // = 1250 and run back towards x = 0. With d = 6 and sigma = 1, rows 0 to 3 go from
                // (0, -2500) to (2500, 0) and row 4 lands on (1250, 1250).
                const Vector2 first = r <= half ? start + step * static_cast<float>(r)
                                                : Vector2{corner.x - corner.x / static_cast<float>(d - half - 1) *
                                                                         static_cast<float>(r - half),
                                                          Half / 2};
                Place(row[0], first);
                // Past the corner the path runs sideways, so a side node goes above it; up to the
                // corner it goes left or right.
                for (size_t i = 1; i < row.size(); ++i)
                    Place(row[i], r > half ? first + Vector2{0, spacing} : first + Vector2{SignDraw() * spacing, 0});
            }
            Place(GetNode(0, 0), start);
            Place(GetNode(d - 1, 0), {0, 0});
            Foreach([&](StarNode* n) {
                if (n != GetNode(0, 0) && n != GetNode(d - 1, 0)) Scatter(n, spacing / 3 * 0.4f);
            });
        } else if (d >= 1 && g.Type == EGalaxyType::Circular) {
            // 2d - 2 rows for every diameter: the two arms then end on rows of their own.
            const int rows = 2 * d - 2;
            StarNodes.resize(static_cast<size_t>(std::max(rows, d)));
            for (int r = 0; r < static_cast<int>(StarNodes.size()); ++r) make(r, r);
            int nextIndex = static_cast<int>(StarNodes.size());
            const int k = std::min(d - 2, ValueOr(ConfigLine->CenterAreaDiameter));
            if (k > 0) {
                std::vector<int> left, right;
                for (int r = 1; r <= d - 2; ++r) left.push_back(r);
                for (int r = d + 1; r <= rows - 2; ++r) right.push_back(r);
                AddSideNodes(left, k, [&](int row) { make(row, nextIndex++); });
                AddSideNodes(right, std::min(k, static_cast<int>(right.size())), [&](int row) { make(row, nextIndex++); });
            }
            StarNode* start = GetNode(0, 0);
            g.Target = GetNode(d - 1, 0);
            Place(start, {0, -Half});
            Place(g.Target, {0, 0});
            const int half = d / 2;
            for (int arm = 0; arm < 2; ++arm) {
                const Vector2 corner{arm == 0 ? -Half : Half, 0};
                const Vector2 step = half > 0 ? (corner - PositionOf(start)) / static_cast<float>(half) : Vector2{};
                // e is the row that lands on the arm's corner. With d = 6, half is 3: the left arm
                // reaches (-2500, 0) at row 3, the right arm (2500, 0) at row 6 + 2 = 8, where m
                // is 3 as well.
                const int e = arm == 0 ? half : d + (d - 2) / 2;
                const int from = arm == 0 ? 1 : d, to = arm == 0 ? d - 2 : rows - 1;
                for (int i = from; i <= to; ++i) {
                    auto& row = StarNodes[static_cast<size_t>(i)];
                    const int m = arm == 0 ? i : i - d + 1;
                    const Vector2 first =
                        i > e ? Vector2{corner.x - corner.x / static_cast<float>(d - half - 1) * static_cast<float>(i - e),
                                        Half * 0.5f}
                              : PositionOf(start) + step * static_cast<float>(m);
                    Place(row[0], first);
                    for (size_t j = 1; j < row.size(); ++j)
                        Place(row[j], i > e ? first + Vector2{0, spacing} : first + Vector2{SignDraw() * spacing, 0});
                }
                Foreach([&](StarNode* n) {
                    if (n != start && n != g.Target) Scatter(n, spacing / 3 * 0.4f);
                });
            }
        }
        co_await platform::NextFrame{};

        // ---- links ----
        const int rowCount = static_cast<int>(StarNodes.size());
        if (rowCount > 0 && g.Type == EGalaxyType::Rect) {
            g.Source = GetNode(0, 0);
            g.Target = GetNode(d - 1, d - 1);
            if (auto centre = GetCenterAreaNodes()) g.CenterArea = *centre;
            if (!g.CenterArea.empty()) Place(g.CenterArea.front(), {0, 0});
            g.MainLine = GetMainLine(g.Source, g.Target, &g.CenterArea);
            for (size_t i = 0; i + 1 < g.MainLine.size(); ++i) Link(g, g.MainLine[i], g.MainLine[i + 1]);
            co_await platform::NextFrame{};

            // Grows branches off the main line, depth first. The path is pushed in reverse, so its
            // first node is on top. A node is popped once it offers no usable orphan, and the loop
            // can end because a link stops its neighbour from being an orphan.
            std::vector<StarNode*> stack(g.MainLine.rbegin(), g.MainLine.rend());
            while (!stack.empty()) {
                StarNode* top = stack.back();
                StarNode* n = GetFirstOrphanNeighbour(top, true);
                if (n && g.IsCentre(n)) n = nullptr;
                if (!n) {
                    stack.pop_back();
                    continue;
                }
                Link(g, top, n);
                stack.push_back(n);
            }
            co_await platform::NextFrame{};

            const float poss = ValueOr(ConfigLine->ConnectionPossibility);
            Foreach([&](StarNode* node) {
                if (g.IsCentre(node)) return;
                for (StarNode* other : GetPossibleNeighbours(node))
                    if (!g.IsCentre(other) && Util::Probability(poss)) Link(g, node, other);
            });
            co_await platform::NextFrame{};

            // Upper nodes outside the centre are skipped, so this pass adds links within the
            // centre area and none out of it.
            for (StarNode* centre : g.CenterArea)
                for (StarNode* upper : GetUpperNodes(centre))
                    if (g.IsCentre(upper)) Link(g, centre, upper);
            co_await platform::NextFrame{};

            // Leaves the start with one exit. (0, 0) has two neighbours on the grid, (0, 1) and
            // (1, 0), which also neighbour each other. If both are linked, the one off the main
            // line is hung on the second node instead, so it stays reachable.
            if (g.Source && g.Source->GetLinkedStarNodes().size() >= 2 && g.MainLine.size() >= 2) {
                StarNode* second = g.MainLine[1];
                StarNode* other = nullptr;
                for (StarNode* n : g.Source->GetLinkedStarNodes())
                    if (!other && n != second) other = n;
                if (other) {
                    g.Source->ClearLinks();
                    Link(g, g.Source, second);
                    Link(g, second, other);
                }
            }
            co_await platform::NextFrame{};
        } else if (rowCount > 0 && (g.Type == EGalaxyType::Line || g.Type == EGalaxyType::Circular)) {
            StarNode* centre = g.Type == EGalaxyType::Line ? GetNode(rowCount - 1, 0) : GetNode(d - 1, 0);
            g.Target = centre;
            if (g.Type == EGalaxyType::Line) {
                for (int r = 0; r < rowCount; ++r) g.MainLine.push_back(GetNode(r, 0));
                // The pair that ends in the centre is skipped, and the centre's row has no side
                // nodes, so the passes in this branch leave that node without a link.
                for (size_t i = 0; i + 1 < g.MainLine.size(); ++i)
                    if (g.MainLine[i + 1] != centre) Link(g, g.MainLine[i], g.MainLine[i + 1]);
            } else {
                for (int r = 0; r < d; ++r) g.MainLine.push_back(GetNode(r, 0));
                for (size_t i = 0; i + 1 < g.MainLine.size(); ++i)
                    if (g.MainLine[i + 1] != centre && g.MainLine[i] != centre) Link(g, g.MainLine[i], g.MainLine[i + 1]);
                std::vector<StarNode*> right;
                for (int r = d; r < rowCount; ++r) right.push_back(GetNode(r, 0));
                for (size_t i = 0; i + 1 < right.size(); ++i) Link(g, right[i], right[i + 1]);
                // This link and the next close the ring around the centre. With d = 6 it runs
                // through rows 0, 1, 2, 3, 4, 9, 8, 7, 6 and back to 0, while row 5, the centre,
                // stays off it.
                if (!right.empty()) Link(g, GetNode(0, 0), right.front());
                if (d - 1 >= 2 && !right.empty()) Link(g, GetNode(d - 2, 0), right.back());
            }
            co_await platform::NextFrame{};
            for (const auto& row : StarNodes)
                for (size_t i = 1; i < row.size(); ++i) Link(g, row[i], row[i - 1]);
            co_await platform::NextFrame{};
        } else if (rowCount > 0 && g.Type == EGalaxyType::DoubleHelix) {
            const int h = d / 2;
            if (auto centre = GetCenterAreaNodes()) g.CenterArea = *centre;
            g.MainLine = g.CenterArea;
            if (!g.CenterArea.empty()) Place(g.CenterArea.front(), {0, 0});
            co_await platform::NextFrame{};
            std::vector<std::vector<StarNode*>> lower;
            // The lower square without its centre nodes. Dropping them closes the gap, so j below
            // is a place in the list, which equals the column as long as the dropped nodes were at
            // the row's end.
            for (int r = 0; r <= h; ++r) {
                std::vector<StarNode*> list;
                for (int c = 0; c <= h; ++c)
                    if (StarNode* n = GetNode(r, c); n && !g.IsCentre(n)) list.push_back(n);
                lower.push_back(std::move(list));
            }
            auto at = [](const std::vector<std::vector<StarNode*>>& rows, int i, int j) -> StarNode* {
                if (i < 0 || j < 0 || i >= static_cast<int>(rows.size())) return nullptr;
                const auto& row = rows[static_cast<size_t>(i)];
                return j < static_cast<int>(row.size()) ? row[static_cast<size_t>(j)] : nullptr;
            };
            for (int i = 0; i < static_cast<int>(lower.size()); ++i)
                for (int j = 0; j < static_cast<int>(lower[static_cast<size_t>(i)].size()); ++j) {
                    StarNode* n = lower[static_cast<size_t>(i)][static_cast<size_t>(j)];
                    // Three of the six directions are enough: upper right, upper left and left.
                    // The other three are covered when the loop stands on the neighbour, so a pair
                    // is linked once.
                    Link(g, n, at(lower, i, j + 1));
                    Link(g, n, at(lower, i + 1, j));
                    Link(g, n, at(lower, i + 1, j - 1));
                }
            g.StartPoint = StarNodes.back().empty() ? nullptr : StarNodes.back().back();
            g.UpArea.clear();
            std::vector<StarNode*> first;
            for (int p = h; p < static_cast<int>(StarNodes[static_cast<size_t>(h)].size()); ++p)
                if (StarNode* n = GetNode(h, p); n && !g.IsCentre(n)) first.push_back(n);
            g.UpArea.push_back(std::move(first));
            for (int k = 1; k <= d - 1 - h; ++k) g.UpArea.push_back(StarNodes[static_cast<size_t>(h + k)]);
            for (int i = 0; i < static_cast<int>(g.UpArea.size()); ++i)
                for (int j = 0; j < static_cast<int>(g.UpArea[static_cast<size_t>(i)].size()); ++j) {
                    StarNode* n = g.UpArea[static_cast<size_t>(i)][static_cast<size_t>(j)];
                    Link(g, n, at(g.UpArea, i, j + 1));
                    // When (h, h) is a centre node, the first list starts one column later than
                    // the lists above it, so its j is shifted by one. With d = 5 its first node is
                    // grid (2, 3): the upper left (3, 3) is entry 1 of the next list and the left
                    // (3, 2) is entry 0.
                    Link(g, n, at(g.UpArea, i + 1, i == 0 ? j + 1 : j));
                    Link(g, n, at(g.UpArea, i + 1, i == 0 ? j : j - 1));
                }
            // The two squares meet at the centre, which is left out of both, so without these two
            // links they would stay separate. With d = 5 and (2, 2) as the centre, grid (1, 2)
            // joins (2, 3) and (2, 1) joins (3, 2), one on either side.
            if (h >= 1 && !lower[static_cast<size_t>(h - 1)].empty() && !g.UpArea[0].empty())
                Link(g, lower[static_cast<size_t>(h - 1)].back(), g.UpArea[0].front());
            if (!lower[static_cast<size_t>(h)].empty() && g.UpArea.size() > 1 && !g.UpArea[1].empty())
                Link(g, lower[static_cast<size_t>(h)].back(), g.UpArea[1].front());
            co_await platform::NextFrame{};
        }

        // ---- depth ----
        StarNode* start = GetNode(0, 0);
        // One node per frame, so 17 nodes take 17 frames. The loops keep iterators into StarNodes
        // across the waits; adding or removing rows or nodes meanwhile could invalidate them.
        for (const auto& row : StarNodes)
            for (StarNode* node : row) {
                node->Depth = GetDistance(start, node);
                co_await platform::NextFrame{};
            }
        co_await platform::NextFrame{};

        // ---- content ----
        GalaxyContent::Miracles(g);
        if (g.Type == EGalaxyType::Line || g.Type == EGalaxyType::Circular) GalaxyContent::LineFixedMiracles(g);
        co_await platform::NextFrame{};
        GalaxyContent::Stages(g);
        co_await platform::NextFrame{};
        GalaxyContent::Events(g);
        co_await platform::NextFrame{};
        GalaxyContent::SpecificEvents(g);
        co_await platform::NextFrame{};
        if (g.Type == EGalaxyType::Rect || g.Type == EGalaxyType::DoubleHelix) GalaxyContent::GuideGalaxy(g);
        GalaxyContent::Finish(g);
    }
    if (SaveData::Data) SaveData::SyncFrom(1);
    // Also runs when no layout matched, so being called doesn't prove that nodes were made.
    if (callback) callback();
}
