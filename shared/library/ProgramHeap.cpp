#include "shared/library/ProgramHeap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::uintptr_t kHugePage = 2 << 20;
constexpr int kHeapReserve = 64 << 20;
// glibc's own ceiling for the size it moves large blocks to separate mappings at.
constexpr int kLargestHeapBlock = 32 << 20;
// Larger than the heap's free top at start, so asking for it grows the heap.
constexpr std::size_t kGrowingBlock = 16 << 20;

char* alignedUp(void* address) {
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    return reinterpret_cast<char*>((value + kHugePage - 1) & ~(kHugePage - 1));
}

} // namespace

void PrepareProgramHeap() {
    // A start touches some 20 MB of fresh heap a page at a time, and a page fault can cost 15 us
    // on a virtual machine: the heap grows 64 MB at once and asks for huge pages there, with the
    // drawing buffers in it too, so the start takes a few dozen faults instead of thousands.
    mallopt(M_TOP_PAD, kHeapReserve);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    void* block = std::malloc(kGrowingBlock);
    char* begin = alignedUp(block);
    char* end = static_cast<char*>(sbrk(0));
    if (end > begin)
        madvise(begin, static_cast<std::size_t>(end - begin), MADV_HUGEPAGE);
    std::free(block);
}
