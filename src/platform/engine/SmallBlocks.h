#pragma once
// Small blocks that come and go by the thousand while a battle runs (the callbacks and states of
// step chains, effect steps) are kept in lists by size once freed and handed out again, so that a busy turn
// does not pay the allocator for each one.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

void* TakeSmallBlock(std::size_t size);
// `size` is the one the block was taken with.
void GiveSmallBlock(void* block, std::size_t size) noexcept;

// A base that makes `new T` take its block from the lists; std::function stores a callable it
// cannot keep inline with a plain new, so such a callable reuses blocks too.
template <class T>
struct SmallBlockNew {
    static void* operator new(std::size_t size) { return TakeSmallBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveSmallBlock(block, size); }
};

// For std::allocate_shared: an object and its count of holders in one reused block.
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakeSmallBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GiveSmallBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept { return true; }
};

// A list whose first N items sit inline: the snapshots a trigger pass takes hold a few.
template <class T, std::size_t N>
class SmallList {
public:
    void Add(T item) {
        if (m_more.empty() && m_size < N) {
            m_inline[m_size++] = std::move(item);
            return;
        }
        if (m_more.empty())
            for (std::size_t i = 0; i < m_size; ++i) m_more.push_back(std::move(m_inline[i]));
        m_more.push_back(std::move(item));
    }
    std::size_t size() const { return m_more.empty() ? m_size : m_more.size(); }
    const T* begin() const { return m_more.empty() ? m_inline.data() : m_more.data(); }
    const T* end() const { return begin() + size(); }

private:
    std::array<T, N> m_inline{};
    std::size_t m_size = 0;
    std::vector<T> m_more;
};

}  // namespace platform
