#pragma once
// Small blocks that come and go by the thousand while a battle runs (the callbacks and states of
// step chains, effect steps) are kept in lists by size once freed and handed out again, so that a busy turn
// does not pay the allocator for each one.
#include <cstddef>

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

}  // namespace platform
