// Where the report's pages break: as much on a page as fits, but never a heading or a table's
// header row as the last thing on a page, never a table row cut, and a table that goes on over
// a page under its header row again. The spans below are laid out by hand on pages 100 high;
// the HTML case is a report-like document as the PDF lays it out.

#include <QTest>
#include <QTextDocument>

#include "ui/report/pagebreaks.h"

using namespace ferolan;

Q_DECLARE_METATYPE(std::vector<ferolan::PageSpan>)
Q_DECLARE_METATYPE(std::vector<ferolan::PageSlice>)

namespace {

constexpr qreal kPage = 100;

PageSpan Line(qreal top, qreal height = 10) {
    return {top, top + height, false, -1};
}

PageSpan Heading(qreal top) {
    return {top, top + 12, true, -1};
}

// A table row from its top border to its bottom border, which the next row shares.
PageSpan Row(qreal top, qreal height, int header) {
    return {top, top + height, false, header};
}

PageSpan HeaderRow(qreal top) {
    return {top, top + 16, true, -1};
}

QString Describe(const std::vector<PageSlice>& pages) {
    QStringList text;
    for (const PageSlice& page : pages)
        text << QStringLiteral("[%1, %2 | %3]").arg(page.top).arg(page.bottom).arg(page.header);
    return text.join(u' ');
}

}  // namespace

class PageBreaksTest : public QObject {
    Q_OBJECT
  private slots:
    void spans_go_onto_pages_data();
    void spans_go_onto_pages();
    void a_documents_headings_and_rows_are_its_spans();
};

void PageBreaksTest::spans_go_onto_pages_data() {
    QTest::addColumn<std::vector<PageSpan>>("spans");
    QTest::addColumn<std::vector<PageSlice>>("pages");

    QTest::newRow("all on one page")
        << std::vector{Line(0), Line(12), Line(24)} << std::vector<PageSlice>{{0, 34, -1}};
    // The third line would end at 104: it begins the next page, at its own top.
    QTest::newRow("a line that does not fit begins the next page")
        << std::vector{Line(0), Line(45), Line(94)}
        << std::vector<PageSlice>{{0, 55, -1}, {94, 104, -1}};
    // The heading would be the page's last line: it goes over with its paragraph.
    QTest::newRow("a heading goes with what it heads")
        << std::vector{Line(0), Line(70), Heading(86), Line(100)}
        << std::vector<PageSlice>{{0, 80, -1}, {86, 110, -1}};
    // Heading, header row and first row stay together; the rows after the first page repeat
    // the header (span 3), and the row that would be cut at 100 begins the next page, from the
    // border it shares with the row before (at 78).
    QTest::newRow("a table goes on below its header")
        << std::vector{Line(0),        Heading(14),    HeaderRow(30),  Row(45, 18, 2),
                       Row(62, 17, 2), Row(78, 30, 2), Row(107, 20, 2)}
        << std::vector<PageSlice>{{0, 79, -1}, {79, 127, 2}};
    QTest::newRow("a table's heading at the foot of a page")
        << std::vector{Line(0, 70), Heading(74), HeaderRow(88), Row(103, 20, 2)}
        << std::vector<PageSlice>{{0, 70, -1}, {74, 123, -1}};
    // Taller than a page, it cannot be kept whole: it is cut where its page ends.
    QTest::newRow("a span taller than a page is cut")
        << std::vector{Line(0), Line(20, 150), Line(175)}
        << std::vector<PageSlice>{{0, 10, -1}, {20, 120, -1}, {120, 185, -1}};
    // Headings one after the other go over together, but never leave a page empty.
    QTest::newRow("a run of headings goes over together")
        << std::vector{Heading(0), Heading(30), Heading(60), Heading(90), Line(110)}
        << std::vector<PageSlice>{{0, 12, -1}, {30, 120, -1}};
    QTest::newRow("nothing: one empty page")
        << std::vector<PageSpan>{} << std::vector<PageSlice>{{0, 0, -1}};
}

void PageBreaksTest::spans_go_onto_pages() {
    QFETCH(std::vector<PageSpan>, spans);
    QFETCH(std::vector<PageSlice>, pages);
    const std::vector<PageSlice> broken = BreakIntoPages(spans, kPage);
    QVERIFY2(broken == pages, qPrintable(Describe(broken) + " instead of " + Describe(pages)));
}

// A heading's line keeps with the next; the table's header row (its thead) is one span kept
// with the next, which the body rows name as their header; an empty paragraph is no span.
void PageBreaksTest::a_documents_headings_and_rows_are_its_spans() {
    QTextDocument document;
    document.setHtml(
        QStringLiteral("<h2>Stückliste</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                       "style=\"border-collapse: collapse\"><thead><tr><th>Ref</th>"
                       "<th>Teil</th></tr></thead><tr><td>L</td><td>Spule<br>1 A<br>2 A</td></tr>"
                       "<tr><td>C</td><td>Kondensator</td></tr></table><p></p><p>Ende</p>"));
    document.setTextWidth(400);
    const std::vector<PageSpan> spans = SpansOf(document);
    QCOMPARE(spans.size(), std::size_t(5));
    QVERIFY(spans[0].keepWithNext);                           // the heading
    QVERIFY(spans[1].keepWithNext && spans[1].header == -1);  // the header row
    QCOMPARE(spans[2].header, 1);                             // the three-line row
    QCOMPARE(spans[3].header, 1);
    QVERIFY(!spans[4].keepWithNext && spans[4].header == -1);  // "Ende"
    // The three-line row is one span, three times as tall as the one-line row but for the
    // padding and borders; rows share the border between them.
    const qreal tall = spans[2].bottom - spans[2].top;
    const qreal low = spans[3].bottom - spans[3].top;
    QVERIFY2(tall > 2 * low, qPrintable(QStringLiteral("%1 against %2").arg(tall).arg(low)));
    QVERIFY(spans[3].top < spans[2].bottom && spans[3].top >= spans[2].bottom - 2);
    for (std::size_t i = 1; i < spans.size(); ++i) QVERIFY(spans[i].top >= spans[i - 1].top);
}

QTEST_MAIN(PageBreaksTest)
#include "tst_pagebreaks.moc"
