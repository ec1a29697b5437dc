#pragma once
// A coordinate-keyed container that iterates in insertion order.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/CoordinateBox.h"
#include "platform/hexgrid/HexLayout.h"

namespace platform::hexgrid {

template <class T>
class CoordinateMap {
public:
    using Entry = std::pair<AxialCoordinates, T>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    CoordinateMap() = default;
    // The index points into the map's own entries: a copy rebuilds it.
    CoordinateMap(const CoordinateMap& other) { *this = other; }
    CoordinateMap& operator=(const CoordinateMap& other) {
        if (this == &other) return *this;
        Clear();
        for (const Entry& e : other.m_items) Set(e.first, e.second);
        return *this;
    }
    CoordinateMap(CoordinateMap&& other) noexcept { *this = std::move(other); }
    CoordinateMap& operator=(CoordinateMap&& other) noexcept {
        m_items = std::move(other.m_items);
        m_bounds = other.m_bounds;
        m_dense = other.m_dense;
        m_slots = std::move(other.m_slots);
        m_index = std::move(other.m_index);
        m_version = NextVersion();
        other.Clear();
        return *this;
    }

    // Unique among the maps of this type and changed by every Set, Remove and Clear (not by writes
    // through Find or an iterator): what lets a copy made from the map tell that it is still current.
    uint64_t Version() const { return m_version; }

    // Stores value under c. A new key goes last; an existing key keeps its place and the value it
    // held is returned.
    std::optional<T> Set(AxialCoordinates c, T value) {
        m_version = NextVersion();
        if (Entry* e = FindEntry(c)) {
            T old = std::move(e->second);
            e->second = std::move(value);
            return old;
        }
        m_items.emplace_back(c, std::move(value));
        Index(c, std::prev(m_items.end()));
        return std::nullopt;
    }

    T* Find(AxialCoordinates c) {
        Entry* e = FindEntry(c);
        return e ? &e->second : nullptr;
    }
    const T* Find(AxialCoordinates c) const {
        const Entry* e = const_cast<CoordinateMap*>(this)->FindEntry(c);
        return e ? &e->second : nullptr;
    }
    bool Contains(AxialCoordinates c) const { return Find(c) != nullptr; }

    bool Remove(AxialCoordinates c) {
        m_version = NextVersion();
        if (m_dense) {
            if (!m_bounds.Contains(c)) return false;
            std::optional<iterator>& slot = m_slots[m_bounds.IndexOf(c)];
            if (!slot) return false;
            m_items.erase(*slot);
            slot.reset();
            return true;
        }
        auto it = m_index.find(c);
        if (it == m_index.end()) return false;
        m_items.erase(it->second);
        m_index.erase(it);
        return true;
    }
    void Clear() {
        m_version = NextVersion();
        m_items.clear();
        m_index.clear();
        m_slots.clear();
        m_bounds = {};
        m_dense = true;
    }

    // Every key lies inside; it grows with new keys and does not shrink when keys go.
    const CoordinateBox& Bounds() const { return m_bounds; }

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Adds every child of grid's object that valueOf turns into a value, keyed by the coordinate of
    // its local position; the child is moved onto that coordinate (its height kept). A value that a
    // later child replaces is returned, not destroyed: the caller decides what to do with it.
    std::vector<T> FillFromChildren(const HexGrid& grid,
                                    const std::function<std::optional<T>(Transform*)>& valueOf) {
        std::vector<T> replaced;
        const auto children = grid.transform()->children();  // copy: valueOf may reparent
        for (Transform* child : children) {
            std::optional<T> value = valueOf(child);
            if (!value) continue;
            const Vector3 local = child->localPosition();
            const AxialCoordinates c = grid.Calculator().LocalToHex(local);
            Vector3 placed = grid.Calculator().HexToLocal(c);
            placed.y = local.y;
            child->SetLocalPosition(placed);
            if (auto old = Set(c, std::move(*value))) replaced.push_back(std::move(*old));
        }
        return replaced;
    }

private:
    // Keys spread this thin over their box go into the hash index instead of the flat one.
    static constexpr size_t DenseMinArea = 4096;
    static constexpr size_t DenseAreaPerKey = 16;

    Entry* FindEntry(AxialCoordinates c) {
        if (m_dense) {
            if (!m_bounds.Contains(c)) return nullptr;
            const std::optional<iterator>& slot = m_slots[m_bounds.IndexOf(c)];
            return slot ? &**slot : nullptr;
        }
        auto it = m_index.find(c);
        return it == m_index.end() ? nullptr : &*it->second;
    }

    void Index(AxialCoordinates c, iterator it) {
        const CoordinateBox grown = m_bounds.Including(c);
        if (m_dense && !(grown.MinX == m_bounds.MinX && grown.MinY == m_bounds.MinY &&
                         grown.Width == m_bounds.Width && grown.Height == m_bounds.Height)) {
            if (grown.Area() > std::max(DenseMinArea, DenseAreaPerKey * m_items.size())) {
                m_dense = false;
                m_slots.clear();
                for (auto at = m_items.begin(); at != m_items.end(); ++at) m_index.emplace(at->first, at);
                m_bounds = grown;
                return;
            }
            Regrow(grown);
        }
        m_bounds = grown;
        if (m_dense) m_slots[m_bounds.IndexOf(c)] = it;
        else m_index.emplace(c, it);
    }

    void Regrow(const CoordinateBox& box) {
        std::vector<std::optional<iterator>> slots(box.Area());
        for (size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i]) slots[box.IndexOf(m_bounds.At(i))] = m_slots[i];
        m_slots.swap(slots);
    }

    static uint64_t NextVersion() {
        static std::atomic<uint64_t> last{0};
        return ++last;
    }

    std::list<Entry> m_items;
    CoordinateBox m_bounds;
    // Flat while the keys fill their box well enough: one entry per coordinate of the box.
    bool m_dense = true;
    std::vector<std::optional<iterator>> m_slots;
    std::unordered_map<AxialCoordinates, iterator> m_index;
    uint64_t m_version = NextVersion();
};

}  // namespace platform::hexgrid
