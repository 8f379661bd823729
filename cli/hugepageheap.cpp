#include "cli/hugepageheap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>

namespace ferolan {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// The C library's allocator (glibc, 64-bit): a block begins with two size words before the
// address malloc returns, and a request of n bytes takes a block of n plus one size word,
// rounded up to 16.
constexpr std::uintptr_t kBlockHeader = 2 * sizeof(std::size_t);
constexpr std::uintptr_t kSizeWord = sizeof(std::size_t);
// Its defaults for the settings changed while the heap is laid.
constexpr int kDefaultTopPad = 128 * 1024;
constexpr int kDefaultMmapThreshold = 128 * 1024;

// The block that fills the heap below the huge page: written only in its header, never freed.
void* belowHugePage = nullptr;

std::uintptr_t ProgramBreak() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

HugePageHeap LayOnNextHugePage(std::uintptr_t page) {
    // A block larger than the free space at the top of the heap grows the heap and begins where
    // that space began: the top, whose end is the program break.
    const std::uintptr_t breakBefore = ProgramBreak();
    const std::size_t topSize = mallinfo2().keepcost;
    void* const probe = std::malloc(topSize + page);
    if (probe == nullptr) return {};
    const std::uintptr_t breakAfter = ProgramBreak();
    const std::uintptr_t top = reinterpret_cast<std::uintptr_t>(probe) - kBlockHeader;
    // Anything else means another allocator (valgrind's), or a heap not laid out as expected.
    const bool grewTheTop = breakAfter > breakBefore && top + topSize == breakBefore;
    std::free(probe);
    if (!grewTheTop) return {};

    // The first huge page above all that the allocator has written: the probe's header and the
    // header of the top behind it, a page above the old break.
    const std::uintptr_t begin = (breakBefore + 2 * page + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = begin + kHugePage;
    if (end > breakAfter) return {};
    // Advised before anything on it is written: a page written first would be a small one.
    if (madvise(reinterpret_cast<void*>(begin), kHugePage, MADV_HUGEPAGE) != 0) return {};

    // One block from the top up to the huge page, so that the top, and every block allocated
    // after it, begins there.
    belowHugePage = std::malloc(begin - top - kSizeWord);
    if (reinterpret_cast<std::uintptr_t>(belowHugePage) != top + kBlockHeader) {
        std::free(belowHugePage);  // taken from a free block elsewhere: the top stays below
        belowHugePage = nullptr;
        return {};
    }
    return {begin, end};
}

}  // namespace

HugePageHeap LayHeapOnHugePage() {
    if (!kHeapCanBeLaid) return {};
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // While the heap is laid, it grows by two huge pages and more at once, so that one whole
    // aligned huge page lies within it, and the block below that page comes from the heap, not
    // from a mapping of its own. For as long as the process runs, free space at the top of the
    // heap is given back to the system only beyond 8 MB, so that the huge page stays; and the
    // size from which a block gets a mapping of its own stays at 128 KB, where glibc would raise
    // it to the largest such block freed so far.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(4 * kHugePage));
    mallopt(M_TOP_PAD, static_cast<int>(2 * kHugePage + 16 * page));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * kHugePage));
    const HugePageHeap laid = LayOnNextHugePage(page);
    mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    return laid;
}

}  // namespace ferolan
