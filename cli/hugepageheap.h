#pragma once

// The heap that the window grows while it starts, laid on a transparent huge page. Building
// the window allocates some 1.5 MB in many small blocks; as 4 KB pages each of them costs a page
// fault when first written, about 11 µs on a virtual machine, where the kernel's page tables
// are slow to change: 4 ms of the window's start. One 2 MB huge page takes a single fault (0.1
// to 0.2 ms with its zeroing). The page is resident whole, a few hundred KB more than the
// blocks would have touched.

#include <cstdint>

namespace ferolan {

// False in builds whose allocator replaces the C library's (AddressSanitizer's keeps no heap of
// the kind laid here).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapCanBeLaid = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
inline constexpr bool kHeapCanBeLaid = false;
#else
inline constexpr bool kHeapCanBeLaid = true;
#endif
#else
inline constexpr bool kHeapCanBeLaid = true;
#endif

// The part of the heap that lies on huge pages: [begin, end), empty when the heap was left as
// it was.
struct HugePageHeap {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool empty() const { return begin == end; }
};

// Lets the heap of the C library's allocator continue on a region aligned to a huge page and
// advised to be backed by one, so that the blocks allocated from now on lie on it. Must run
// while the process has a single thread, before the window's libraries are loaded. Leaves the
// heap as it was (and returns an empty region) where the allocator is not the C library's own
// heap (the sanitizers, valgrind), or the system refuses the advice; the program then starts on
// small pages as any other.
HugePageHeap LayHeapOnHugePage();

}  // namespace ferolan
