#pragma once
// The latest entries of a record of calls (the effects played, the camera requests, the items
// handed out), oldest first: a ring of at most `Capacity` entries, so that a long session does not
// grow it. `Count()` still tells how many were ever added since the last clear.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

template <class T, std::size_t Capacity = 1024>
class RecentList {
    static_assert(Capacity > 0);

public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = const T&;
    using const_reference = const T&;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        const_iterator() = default;
        const_iterator(const RecentList* list, std::size_t index) : m_list(list), m_index(index) {}
        const T& operator*() const { return (*m_list)[m_index]; }
        const T* operator->() const { return &(*m_list)[m_index]; }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++m_index;
            return was;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        const RecentList* m_list = nullptr;
        std::size_t m_index = 0;
    };
    using iterator = const_iterator;

    void push_back(T value) {
        ++m_count;
        if (m_items.size() < Capacity) {
            m_items.push_back({std::move(value)});
            return;
        }
        m_items[m_start].value = std::move(value);
        m_start = (m_start + 1) % Capacity;
    }
    void clear() {
        m_items.clear();
        m_start = 0;
        m_count = 0;
    }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    static constexpr std::size_t capacity() { return Capacity; }
    // Every entry added since the last clear, the ones the ring let go included.
    std::size_t Count() const { return m_count; }

    const T& operator[](std::size_t i) const { return m_items[(m_start + i) % m_items.size()].value; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[m_items.size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_items.size()}; }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    bool operator==(const std::vector<T>& other) const {
        if (other.size() != size()) return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (!((*this)[i] == other[i])) return false;
        return true;
    }

private:
    // Wrapped so that a list of bools keeps real elements to hand out references to.
    struct Slot {
        T value;
    };
    std::vector<Slot> m_items;
    std::size_t m_start = 0;  // the oldest entry once the ring is full
    std::size_t m_count = 0;
};
