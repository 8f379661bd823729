#pragma once

// Where the report's pages break. The report is laid out once as one long page; its pieces that
// a break must not cut (a line of text, a picture, a whole table row) are then packed onto
// pages: a heading stays with what it heads, a table row never ends on another page than it
// begins, and a table that goes on over a page shows its header row again at the top.
// QTextDocument's own pages break a table row between its lines and keep nothing with a
// heading, so the report does not use them.

#include <QtGlobal>
#include <vector>

class QTextDocument;

namespace ferolan {

// A piece of the layout that no page break may cut, from `top` to `bottom` in layout pixels.
// Pieces come in the order of the layout, each starting at or below the one before; a table
// row's piece holds its borders, which the next row shares.
struct PageSpan {
    qreal top = 0;
    qreal bottom = 0;
    bool keepWithNext = false;  // a heading, a table's header row: never the last on a page
    int header = -1;            // a table row's header row (its index), -1 for none
};

// One page: the layout from `top` to `bottom`, below the header row `header` (an index into the
// spans) when the page goes on with a table that began on an earlier one.
struct PageSlice {
    qreal top = 0;
    qreal bottom = 0;
    int header = -1;

    friend bool operator==(const PageSlice&, const PageSlice&) = default;
};

// Packs the spans onto pages of `pageHeight`, as many as fit on each. What must stay with the
// next span moves to the next page with it, unless it would leave a page empty; a span taller
// than a page is cut where the page ends, as it must be.
std::vector<PageSlice> BreakIntoPages(const std::vector<PageSpan>& spans, qreal pageHeight);

// The spans of a document laid out without pages (its text width set): every line of its
// top-level paragraphs, a heading's last line to be kept with the next, and the rows of its
// tables, a header row (an HTML thead) kept with the next and repeated above the others.
std::vector<PageSpan> SpansOf(QTextDocument& document);

}  // namespace ferolan
