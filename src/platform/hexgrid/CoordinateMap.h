#pragma once
// A coordinate-keyed container that iterates in insertion order.
#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/HexLayout.h"

namespace platform::hexgrid {

template <class T>
class CoordinateMap {
public:
    using Entry = std::pair<AxialCoordinates, T>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    // Stores value under c. A new key goes last; an existing key keeps its place and the value it
    // held is returned.
    std::optional<T> Set(AxialCoordinates c, T value) {
        if (auto it = m_index.find(c); it != m_index.end()) {
            T old = std::move(it->second->second);
            it->second->second = std::move(value);
            return old;
        }
        m_items.emplace_back(c, std::move(value));
        m_index.emplace(c, std::prev(m_items.end()));
        return std::nullopt;
    }

    T* Find(AxialCoordinates c) {
        auto it = m_index.find(c);
        return it == m_index.end() ? nullptr : &it->second->second;
    }
    const T* Find(AxialCoordinates c) const {
        auto it = m_index.find(c);
        return it == m_index.end() ? nullptr : &it->second->second;
    }
    bool Contains(AxialCoordinates c) const { return m_index.count(c) != 0; }

    bool Remove(AxialCoordinates c) {
        auto it = m_index.find(c);
        if (it == m_index.end()) return false;
        m_items.erase(it->second);
        m_index.erase(it);
        return true;
    }
    void Clear() {
        m_items.clear();
        m_index.clear();
    }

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
    std::list<Entry> m_items;
    std::unordered_map<AxialCoordinates, iterator> m_index;
};

}  // namespace platform::hexgrid
