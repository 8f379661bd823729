// The heap laid on a huge page before the window starts: the blocks allocated afterwards lie
// on one aligned region that the kernel was advised to back with a huge page, and backs so when
// it can; the region stays when blocks at the top of the heap are freed. The heap is the
// process's own, so it is laid once, in initTestCase, and the tests run in their order.

#include <unistd.h>

#include <QFile>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cli/hugepageheap.h"

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// The lines of /proc/self/smaps that describe the mapping holding `address`.
QStringList MappingOf(std::uintptr_t address) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines;
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        bool isRange = false;
        const std::uintptr_t from = line.left(dash).toULongLong(&isRange, 16);
        if (dash > 0 && space > dash && isRange) {
            const std::uintptr_t to = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            inside = from <= address && address < to;
        }
        if (inside) lines << QString::fromLatin1(line);
    }
    return lines;
}

// The value of `field` (e.g. "AnonHugePages:") in a mapping's lines.
QString Field(const QStringList& mapping, const QString& field) {
    for (const QString& line : mapping)
        if (line.startsWith(field)) return line.mid(field.size()).trimmed();
    return {};
}

bool HugePagesEnabled() {
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return setting.open(QIODevice::ReadOnly) && !setting.readAll().contains("[never]");
}

bool Inside(const void* block, const ferolan::HugePageHeap& heap) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return heap.begin <= address && address < heap.end;
}

}  // namespace

class HugePageHeapTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void blocks_allocated_next_lie_on_one_aligned_advised_huge_page();
    void kernel_backs_it_with_a_huge_page_once_written();
    void freeing_the_top_of_the_heap_keeps_the_page();

  private:
    ferolan::HugePageHeap heap_;
};

void HugePageHeapTest::initTestCase() {
    heap_ = ferolan::LayHeapOnHugePage();
    if (!ferolan::kHeapCanBeLaid) {
        QVERIFY2(heap_.empty(), "the sanitizer's allocator has no heap to lay");
        QSKIP("the sanitizer's allocator keeps no heap of the C library's");
    }
    QVERIFY2(!heap_.empty(), "the heap was left on small pages");
    // Larger than anything freed so far, so it comes from the top of the heap: the first block
    // on the page, at its start.
    void* first = std::malloc(64 * 1024);
    QCOMPARE(reinterpret_cast<std::uintptr_t>(first), heap_.begin + 2 * sizeof(std::size_t));
    std::free(first);
}

void HugePageHeapTest::blocks_allocated_next_lie_on_one_aligned_advised_huge_page() {
    QCOMPARE(heap_.begin % kHugePage, std::uintptr_t{0});
    QCOMPARE(heap_.end - heap_.begin, kHugePage);
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(std::malloc(4000 + i));
    for (void* block : blocks) QVERIFY(Inside(block, heap_));
    // The kernel's mark of the advice ("hg") on the mapping that holds the page.
    const QStringList mapping = MappingOf(heap_.begin);
    QVERIFY2(Field(mapping, "VmFlags:").split(' ').contains("hg"), qPrintable(mapping.join('\n')));
    for (void* block : blocks) std::free(block);
}

void HugePageHeapTest::kernel_backs_it_with_a_huge_page_once_written() {
    if (!HugePagesEnabled()) QSKIP("the system has transparent huge pages switched off");
    char* block = static_cast<char*>(std::malloc(100 * 1024));
    QVERIFY(Inside(block, heap_));
    std::memset(block, 1, 100 * 1024);
    const QStringList mapping = MappingOf(heap_.begin);
    QCOMPARE(Field(mapping, "AnonHugePages:"), QStringLiteral("2048 kB"));
    std::free(block);
}

void HugePageHeapTest::freeing_the_top_of_the_heap_keeps_the_page() {
    // Some MB allocated and freed again at the top: the allocator gives free space at the top
    // back to the system only beyond 8 MB, which would otherwise have taken the page with it.
    std::vector<void*> blocks;
    for (int i = 0; i < 64; ++i) blocks.push_back(std::malloc(100 * 1024));
    for (void* block : blocks) std::free(block);
    QVERIFY(reinterpret_cast<std::uintptr_t>(sbrk(0)) >= heap_.end);
    QVERIFY(Field(MappingOf(heap_.begin), "VmFlags:").split(' ').contains("hg"));
    void* again = std::malloc(64 * 1024);
    QVERIFY(Inside(again, heap_));
    std::free(again);
}

QTEST_APPLESS_MAIN(HugePageHeapTest)
#include "tst_hugepageheap.moc"
