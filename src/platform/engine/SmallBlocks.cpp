#include "platform/engine/SmallBlocks.h"

#include <array>
#include <new>

namespace platform {
namespace {

constexpr std::size_t kGrain = 16;
#if defined(__SANITIZE_ADDRESS__)
// The address checker should see every block freed, so none is kept.
constexpr std::size_t kLargest = 0;
#else
constexpr std::size_t kLargest = 512;
#endif
constexpr std::size_t kBuckets = kLargest / kGrain;
// A size keeps at most this many spare blocks; more go back to the allocator.
constexpr std::size_t kSparePerSize = 512;

// A freed block holds the link to the next spare one of its size.
struct SpareList {
    void* head = nullptr;
    std::size_t count = 0;
};

struct Spares {
    std::array<SpareList, kBuckets + 1> bySize;
};

// Never destroyed: blocks freed during static destruction still find their list. The library is
// loaded with the program, so its thread-local data may sit in the fast static block.
Spares& SparesOfThread() {
    thread_local Spares* spares __attribute__((tls_model("initial-exec"))) = nullptr;
    if (!spares) spares = new Spares;
    return *spares;
}

std::size_t Bucket(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

std::size_t BucketBytes(std::size_t bucket) { return (bucket + 1) * kGrain; }

}  // namespace

void* TakeSmallBlock(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t bucket = Bucket(size);
    SpareList& spare = SparesOfThread().bySize[bucket];
    if (void* block = spare.head) {
        spare.head = *static_cast<void**>(block);
        --spare.count;
        return block;
    }
    return ::operator new(BucketBytes(bucket));
}

void GiveSmallBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargest) return ::operator delete(block);
    SpareList& spare = SparesOfThread().bySize[Bucket(size)];
    if (spare.count >= kSparePerSize) return ::operator delete(block);
    *static_cast<void**>(block) = spare.head;
    spare.head = block;
    ++spare.count;
}

}  // namespace platform
