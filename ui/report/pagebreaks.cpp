#include "ui/report/pagebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace ferolan {

std::vector<PageSlice> BreakIntoPages(const std::vector<PageSpan>& spans, qreal pageHeight) {
    std::vector<PageSlice> pages;
    const std::size_t count = spans.size();
    std::size_t first = 0;
    qreal resume = spans.empty() ? 0 : spans.front().top;  // where the next page begins
    while (first < count) {
        // A page that goes on with a table repeats its header, whose bottom border then stands
        // for the top border that the row shares with the row before.
        const int header = spans[first].header;
        qreal start = std::max(resume, spans[first].top);
        qreal room = pageHeight;
        if (header >= 0) {
            const PageSpan& repeated = spans[std::size_t(header)];
            room -= repeated.bottom - repeated.top;
            start = std::max(start, std::min(spans[first - 1].bottom, spans[first].bottom));
        }
        std::size_t end = first;
        while (end < count && spans[end].bottom - start <= room) ++end;
        if (end == first) {
            // Taller than a page: cut where the page ends and go on with the rest.
            pages.push_back({start, start + room, header});
            resume = start + room;
            continue;
        }
        while (end < count && end > first + 1 && spans[end - 1].keepWithNext) --end;
        qreal bottom = start;
        for (std::size_t i = first; i < end; ++i) bottom = std::max(bottom, spans[i].bottom);
        pages.push_back({start, bottom, header});
        first = end;
        resume = first < count ? spans[first].top : bottom;
    }
    if (pages.empty()) pages.push_back({});
    return pages;
}

namespace {

qreal Padding(const QTextTableCellFormat& cell, QTextFormat::Property side, qreal table) {
    return cell.hasProperty(side) ? cell.doubleProperty(side) : table;
}

// The rows of a table, each from the top of its border to the bottom of the border below it:
// where a row's cells begin and end, with their padding and the table's border. The header rows
// come as one span.
void AddRows(QTextTable& table, const QAbstractTextDocumentLayout& layout,
             std::vector<PageSpan>& spans) {
    const QTextTableFormat format = table.format();
    const int headerRows = std::min(format.headerRowCount(), table.rows() - 1);
    const int headerSpan = headerRows > 0 ? int(spans.size()) : -1;
    for (int row = 0; row < table.rows(); ++row) {
        qreal top = std::numeric_limits<qreal>::max();
        qreal bottom = std::numeric_limits<qreal>::lowest();
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column) continue;
            const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                const QRectF box = it.currentFrame() != nullptr
                                       ? layout.frameBoundingRect(it.currentFrame())
                                       : layout.blockBoundingRect(it.currentBlock());
                top =
                    std::min(top, box.top() - Padding(cellFormat, QTextFormat::TableCellTopPadding,
                                                      format.cellPadding()));
                bottom = std::max(
                    bottom, box.bottom() + Padding(cellFormat, QTextFormat::TableCellBottomPadding,
                                                   format.cellPadding()));
            }
        }
        if (top > bottom) continue;
        top -= format.border();
        bottom += format.border();
        if (row > 0 && row < headerRows) {
            spans.back().bottom = bottom;  // one span for all header rows
            continue;
        }
        spans.push_back({top, bottom, row < headerRows, row < headerRows ? -1 : headerSpan});
    }
}

// Every line of a paragraph; a heading's lines stay with what follows them.
void AddLines(const QTextBlock& block, const QAbstractTextDocumentLayout& layout,
              std::vector<PageSpan>& spans) {
    const QTextLayout* lines = block.layout();
    if (block.length() <= 1 || lines == nullptr) return;  // an empty paragraph shows nothing
    const qreal origin = layout.blockBoundingRect(block).top() - lines->boundingRect().top();
    const bool heading = block.blockFormat().headingLevel() > 0;
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        spans.push_back({origin + line.y(), origin + line.y() + line.height(), heading, -1});
    }
}

}  // namespace

std::vector<PageSpan> SpansOf(QTextDocument& document) {
    std::vector<PageSpan> spans;
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            AddRows(*table, layout, spans);
        } else if (QTextFrame* frame = it.currentFrame()) {
            const QRectF box = layout.frameBoundingRect(frame);
            spans.push_back({box.top(), box.bottom()});
        } else {
            AddLines(it.currentBlock(), layout, spans);
        }
    }
    return spans;
}

}  // namespace ferolan
