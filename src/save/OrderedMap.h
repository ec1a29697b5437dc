/*
 * Keeps the entries in a vector and searches it from the front for each lookup, so the cost of a
 * lookup grows with the number of keys.
 */
#pragma once
// A map from text to value that keeps the order keys were first added in (currencies are listed
// in table order, and records copy them in that order).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V& operator[](const std::string& key) {
        if (auto* v = Find(key)) return *v;
        // A missing key is added at the end with a default value, so even reading through this
        // operator adds it; Find looks without adding. The returned reference, like a pointer from
        // Find, must not be kept across a later addition or removal, which can move the entries.
        m_entries.emplace_back(key, V{});
        return m_entries.back().second;
    }
    V* Find(const std::string& key) {
        auto it =
            std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == m_entries.end() ? nullptr : &it->second;
    }
    // The cast only selects the other overload, which changes no entry.
    const V* Find(const std::string& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    bool Remove(const std::string& key) {
        auto it =
            std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == m_entries.end()) return false;
        // Later entries move up; a key added again afterwards goes to the end.
        m_entries.erase(it);
        return true;
    }
    void Clear() { m_entries.clear(); }
    std::size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    // Order counts: the keys a, b and b, a with the same values are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};
