// The random battlefield shapes: a new strip-shaped field between two bases, or growth around the
// field that stands. Every choice draws from the engine's random source, so a seed repeats a field.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "platform/engine/Random.h"

using platform::hexgrid::AxialCoordinates;
using platform::hexgrid::Directions;

namespace {
// A list that also answers "do you hold this?" quickly; growth asks it for every neighbour.
struct Shape {
    // List keeps the order of insertion, which growth and the later picks walk through, so the
    // hash order of Set never decides a result. List must stay declared before Set, because the
    // constructor fills Set from the finished List.
    std::vector<AxialCoordinates> List;
    std::unordered_set<AxialCoordinates> Set;

    explicit Shape(std::vector<AxialCoordinates> list = {}) : List(std::move(list)), Set(List.begin(), List.end()) {}
    bool Has(AxialCoordinates c) const { return Set.count(c) != 0; }
    bool Add(AxialCoordinates c) {
        // A coordinate already held changes neither container, so callers may add without asking
        // first.
        if (!Set.insert(c).second) return false;
        List.push_back(c);
        return true;
    }
};

bool IsNeighbour(AxialCoordinates a, AxialCoordinates b) { return AxialCoordinates::Distance(a, b) == 1; }

bool Contains(const std::vector<AxialCoordinates>& list, AxialCoordinates c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Passes of growth: every coordinate present when a pass starts tries each direction with the chance.
template <class Skip, class OnAdded>
void Grow(Shape& shape, int passes, float chance, Skip skip, OnAdded onAdded) {
    for (int pass = 0; pass < passes; ++pass) {
        // The size is taken once per pass, so coordinates added during it start growing only in
        // the next one. Access goes by index because Add may reallocate List.
        const size_t m = shape.List.size();
        for (size_t i = 0; i < m; ++i)
            for (AxialCoordinates d : Directions) {
                // The roll comes before the tests, so a pass makes one for every direction of
                // every starting coordinate, even towards held ones. A free coordinate touching
                // two of them gets two tries: at chance 0.5 it joins with 0.75.
                if (!Util::Probability(chance)) continue;
                AxialCoordinates x = shape.List[i] + d;
                if (skip(x) || shape.Has(x)) continue;
                shape.Add(x);
                onAdded(x);
            }
    }
}

// Directions of each baseline around its base, by where the end base lies.
struct BaselineDirections {
    // Indexes into Directions, used without wrapping, so they must stay within 0 to 5.
    std::vector<int> Player, Opponent;
};

// In every case the opponent's directions are the player's shifted by three, as {5, 0, 1} against
// {2, 3, 4}.
BaselineDirections BaselinesFor(AxialCoordinates end, int distance) {
    // Integer thirds of the distance: for 9, t is 3, so an end X of 0 to 3 either way takes the
    // first case, 4 to 6 the four-direction case and 7 to 9 the last.
    const int t = distance / 3;
    const int k = std::abs(end.X);
    if (k <= t) return {{5, 0, 1}, {2, 3, 4}};
    const bool left = end.X < 0;
    if (k <= 2 * t) return left ? BaselineDirections{{4, 5, 0, 1}, {1, 2, 3, 4}} : BaselineDirections{{5, 0, 1, 2}, {2, 3, 4, 5}};
    return left ? BaselineDirections{{4, 5, 0}, {1, 2, 3}} : BaselineDirections{{0, 1, 2}, {3, 4, 5}};
}

std::vector<AxialCoordinates> Rotated(const std::vector<AxialCoordinates>& list, int rotation) {
    return CellManager::RotateCoordinates(&list, rotation);
}

std::vector<AxialCoordinates> CoordinatesOf(const std::vector<HexCell*>& cells) {
    std::vector<AxialCoordinates> out;
    for (HexCell* cell : cells)
        if (cell) out.push_back(cell->Coordinates);
    return out;
}
}  // namespace

// Finds single-coordinate holes only: two free coordinates side by side have at most five held
// neighbours each and stay open. The list must not repeat a coordinate, since each entry adds to
// the counts. The holes are returned, not added.
std::vector<AxialCoordinates> CellManager::FillHoles(const std::vector<AxialCoordinates>& shape) {
    const std::unordered_set<AxialCoordinates> held(shape.begin(), shape.end());
    std::vector<AxialCoordinates> order;
    std::unordered_map<AxialCoordinates, int> counts;
    for (AxialCoordinates c : shape)
        for (AxialCoordinates around : platform::hexgrid::Ring(c, 1)) {
            if (held.count(around)) continue;
            // A new count starts at 0, so a coordinate enters order at its first sighting only;
            // reading the result from order keeps it independent of the map's hashing.
            if (counts[around]++ == 0) order.push_back(around);
        }
    std::vector<AxialCoordinates> holes;
    for (AxialCoordinates c : order)
        if (counts[c] == 6) holes.push_back(c);
    return holes;
}

CellManager::FieldLayout CellManager::GenerateRandomField(int distance, int passes, float chance, float tacticalShare,
                                                          int rotation, bool isMiracleInPlayerBaseline,
                                                          bool isMiracleInOpponentBaseline) {
    const AxialCoordinates start{0, 0};
    std::vector<AxialCoordinates> walk{start};
    AxialCoordinates at = start;
    // The loop tests distance reached, not steps taken. One step changes it by at most 1, so the
    // end lies exactly at distance; 0 or less leaves the end on the start.
    while (AxialCoordinates::Distance(start, at) < distance) {
        at += platform::hexgrid::Direction(platform::Random::Range(0, 3) + 5);
        walk.push_back(at);
    }
    const AxialCoordinates end = walk.back();

    Shape shape(walk);
    // Growth keeps off the coordinates around both bases, so that the baselines below can be laid
    // there by direction.
    Grow(
        shape, passes, chance, [&](AxialCoordinates x) { return IsNeighbour(x, start) || IsNeighbour(x, end); },
        [](AxialCoordinates) {});

    FieldLayout layout;
    const BaselineDirections baselines = BaselinesFor(end, distance);
    for (int d : baselines.Player) {
        // The walk may already hold this coordinate; Add then does nothing, but the baseline still
        // lists it.
        shape.Add(start + Directions[static_cast<size_t>(d)]);
        layout.PlayerBaseline.push_back(start + Directions[static_cast<size_t>(d)]);
    }
    for (int d : baselines.Opponent) {
        shape.Add(end + Directions[static_cast<size_t>(d)]);
        layout.OpponentBaseline.push_back(end + Directions[static_cast<size_t>(d)]);
    }
    for (AxialCoordinates hole : FillHoles(shape.List)) shape.Add(hole);

    std::vector<AxialCoordinates> candidates;
    for (AxialCoordinates c : shape.List) {
        if (c == start || c == end) continue;
        if (!isMiracleInPlayerBaseline && Contains(layout.PlayerBaseline, c)) continue;
        if (!isMiracleInOpponentBaseline && Contains(layout.OpponentBaseline, c)) continue;
        candidates.push_back(c);
    }
    // Up to three picks, fewer when candidates run out. Erasing each one prevents a repeat, and
    // adding its neighbours to the shape encloses it.
    for (int i = 0; i < 3 && !candidates.empty(); ++i) {
        auto picked = candidates.begin() + platform::Random::Range(0, static_cast<int>(candidates.size()));
        AxialCoordinates c = *picked;
        candidates.erase(picked);
        layout.MiraclePool.push_back(c);
        for (AxialCoordinates d : Directions) shape.Add(c + d);
    }
    // Runs after the picks because the neighbours they added can enclose further candidates.
    for (AxialCoordinates c : candidates) {
        bool enclosed = std::all_of(Directions.begin(), Directions.end(),
                                    [&](AxialCoordinates d) { return shape.Has(c + d); });
        if (enclosed && !Contains(layout.MiraclePool, c)) layout.MiraclePool.push_back(c);
    }

    // Counted once the shape is complete, so holes and the surroundings of picks are included: a
    // share of 0.25 over 40 coordinates gives 10.
    layout.TacticalLocationCount = ExtendFunc::ToInt(tacticalShare * static_cast<float>(shape.List.size()));
    // Everything above works unrotated; each list must get the same rotation here or it would no
    // longer match Cells.
    layout.Cells = Rotated(shape.List, rotation);
    layout.PlayerPylons = Rotated({start}, rotation);
    layout.OpponentPylons = Rotated({end}, rotation);
    layout.PlayerBaseline = Rotated(layout.PlayerBaseline, rotation);
    layout.OpponentBaseline = Rotated(layout.OpponentBaseline, rotation);
    layout.MiraclePool = Rotated(layout.MiraclePool, rotation);
    return layout;
}

CellManager::FieldLayout CellManager::GrowRandomField(int passes, float chance, float tacticalShare) const {
    FieldLayout layout;
    if (!AllCells) return layout;
    std::vector<AxialCoordinates> pylons = CoordinatesOf(GetPlayerPylonCells());
    for (AxialCoordinates c : CoordinatesOf(GetOpponentPylonCells())) pylons.push_back(c);
    // Pylon and baseline coordinates are left out of the shape, so they start no growth.
    std::unordered_set<AxialCoordinates> kept(pylons.begin(), pylons.end());
    for (AxialCoordinates c : CoordinatesOf(GetPlayerBaseLine())) kept.insert(c);
    for (AxialCoordinates c : CoordinatesOf(GetOpponentBaseline())) kept.insert(c);

    Shape shape;
    for (auto& [c, cell] : *AllCells)
        if (!kept.count(c)) shape.Add(c);
    std::vector<AxialCoordinates> added;
    Grow(
        shape, passes, chance,
        [&](AxialCoordinates x) {
            return std::any_of(pylons.begin(), pylons.end(), [x](AxialCoordinates p) { return IsNeighbour(x, p); });
        },
        [&](AxialCoordinates x) { added.push_back(x); });
    for (AxialCoordinates hole : FillHoles(shape.List)) added.push_back(hole);

    // The share is of the added coordinates, not the whole field, and must be read before added is
    // moved from.
    layout.TacticalLocationCount = ExtendFunc::ToInt(tacticalShare * static_cast<float>(added.size()));
    layout.Cells = std::move(added);
    return layout;
}
