#include "ui/report/reportwidgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "ui/readablecolours.h"

namespace ferolan {

namespace {

const QColor kCurrentBlue(0, 70, 170);

// The number of characters in the longest line of `text`.
qsizetype LongestLine(const QString& text) {
    qsizetype longest = 0;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', start)) {
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return std::max(longest, text.size() - start);
}
const QColor kVoltageRed(170, 30, 30);

// A subscript's font: two thirds of the name's size.
QFont SubscriptFont(const QFont& font) {
    QFont smaller(font);
    if (font.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, font.pixelSize() * 2 / 3));
    else
        smaller.setPointSizeF(font.pointSizeF() * 2 / 3);
    return smaller;
}

}  // namespace

WaveformColours ScreenColours(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return {text, ReadableTint(kCurrentBlue, face, text), ReadableTint(kVoltageRed, face, text),
            Blend(face, text, 0.45)};
}

// Opaque: it paints its own ground, so that its repaint after every keystroke leaves the
// report's page and the schematic beside it alone.
WaveformView::WaveformView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WaveformView::SetShape(const std::optional<WaveformShape>& shape) {
    if (shape == shape_) return;
    shape_ = shape;
    update();
}

QSize WaveformView::sizeHint() const {
    return kWaveformSize.toSize();
}

void WaveformView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const std::optional<WaveformProportions> proportions =
        shape_ ? ProportionsOf(*shape_) : std::nullopt;
    if (!proportions) {
        painter.fillRect(rect(), palette().window());
        if (!shape_)
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                             tr("Ohne Bauteilbelastungen gibt es keinen Signalverlauf."));
        return;
    }
    const WaveformColours colours = ScreenColours(palette());
    const DrawnLines wanted{*proportions, colours, palette().window(), size(), devicePixelRatioF()};
    if (drawnLines_ != wanted) {
        lines_ = QPixmap(size() * wanted.devicePixelRatio);
        lines_.setDevicePixelRatio(wanted.devicePixelRatio);
        QPainter linesPainter(&lines_);
        linesPainter.fillRect(rect(), wanted.ground);
        DrawWaveformLines(linesPainter, QRectF(rect()), *proportions, colours);
        drawnLines_ = wanted;
    }
    painter.drawPixmap(0, 0, lines_);
    DrawWaveformFigures(painter, QRectF(rect()), *shape_, colours);
}

ReportTable::ReportTable(const QStringList& headings, QWidget* parent)
    : QTableWidget(0, int(headings.size()), parent) {
    setHorizontalHeaderLabels(headings);
    bool headed = false;
    for (const QString& heading : headings) headed = headed || !heading.isEmpty();
    horizontalHeader()->setVisible(headed);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Texts wrap only where the table is narrower than its columns' widths; wide enough, the
    // columns hold their texts, and finding where to elide a text would lay out each cell once
    // more whenever it is painted.
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new ReportCellDelegate(this));
}

void ReportTable::SetColumnWidths(const QList<int>& widths) {
    widths_ = widths;
    // The table sizes its last column itself, at once: the header's stretch follows the
    // width later, and not at all while the header is hidden.
    horizontalHeader()->setStretchLastSection(false);
    for (int column = 0; column < int(widths.size()); ++column)
        setColumnWidth(column, widths[column]);
    fitColumns();
}

void ReportTable::SetRowCount(int rows) {
    if (rowCount() != rows) setRowCount(rows);
}

QTableWidgetItem* ReportTable::SetCell(int row, int column, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem(text);
        setItem(row, column, cell);
        changed_ = true;
    } else if (cell->text() != text) {
        // Most changes are figures of the same length, whose digits are equally wide: only a
        // longer line may need more than the last column's room, and only one wider than the
        // widest the columns were fitted to (measuring the one text, not the whole column).
        if (column == columnCount() - 1 && LongestLine(text) > LongestLine(cell->text()) &&
            lineWidth(text) > naturalLast_)
            longerInLast_ = true;
        cell->setText(text);
        changed_ = true;
    }
    return cell;
}

void ReportTable::FitRows() {
    resizeRowsToContents();
    int height = 2 * frameWidth();
    if (horizontalHeader()->isVisible()) height += horizontalHeader()->height();
    for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
    setFixedHeight(height);
    changed_ = false;
    rowsStale_ = false;
}

void ReportTable::Settle(bool reshaped) {
    if (reshaped || longerInLast_) fitColumns();
    if (reshaped || rowsStale_ || (squeezed_ && changed_)) FitRows();
    changed_ = false;
    longerInLast_ = false;
}

void ReportTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fitColumns();
}

void ReportTable::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    if (rowsStale_) FitRows();
}

// The given widths where the table holds them and its last column's widest line beside them,
// with two characters to spare for figures that grow a little; else each column's width in
// proportion, at least its heading's. The last column takes the rest.
void ReportTable::fitColumns() {
    if (widths_.isEmpty()) return;
    const int available = viewport()->width();
    int given = 0;
    for (int width : widths_) given += width;
    naturalLast_ = naturalWidthOfLast();
    const int wanted = given + naturalLast_ + 2 * fontMetrics().averageCharWidth();
    const bool squeezed = wanted > available;
    const int last = columnCount() - 1;
    bool rewrap = squeezed != squeezed_;
    int rest = available;
    for (int column = 0; column <= last; ++column) {
        const int heading =
            horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(column);
        int width = std::max(heading, rest);
        if (column < last) {
            width = widths_.value(column);
            if (squeezed) width = std::max(heading, width * available / wanted);
        }
        rest -= width;
        if (columnWidth(column) == width) continue;
        setColumnWidth(column, width);
        // Where the columns hold their texts, only the other columns' widths move lines.
        rewrap = rewrap || squeezed || column < last;
    }
    squeezed_ = squeezed;
    if (!rewrap) return;
    if (isVisible())
        FitRows();
    else
        rowsStale_ = true;  // fitted when it is shown or its texts are next set
}

// The width the last column needs for its widest line, its heading's included.
int ReportTable::naturalWidthOfLast() const {
    const int last = columnCount() - 1;
    int widest = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sectionSizeHint(last);
    for (int row = 0; row < rowCount(); ++row) {
        if (const QTableWidgetItem* cell = item(row, last))
            widest = std::max(widest, lineWidth(cell->text()));
    }
    return widest;
}

// The width a cell needs for the widest line of `text`.
int ReportTable::lineWidth(const QString& text) const {
    const QFontMetrics metrics(font());
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line) + margin + 1);
    return widest;
}

void ReportCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // The style draws the ground, the selection and the focus; the text follows.
    const QString text = std::exchange(item.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    if (text.isEmpty()) return;

    // Where the style sets its text: inside the focus frame's margin, the lines' block aligned
    // in the cell, each line aligned in the block, in the text colour of the item's state.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    QTextOption lines;
    lines.setWrapMode(item.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                     : QTextOption::ManualWrap);
    lines.setTextDirection(item.direction);
    lines.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    QTextLayout layout(text, item.font);
    layout.setTextOption(lines);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const QRect block = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                            layout.boundingRect().size().toSize(), area);

    QPalette::ColorGroup group =
        item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(item.rect);
    painter->setPen(item.palette.color(
        group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(area.x(), block.top()));
    painter->restore();
}

void ReferenceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem background(option);
    initStyleOption(&background, index);
    const QString name = background.text;
    const QString subscript = index.data(kSubscriptRole).toString();
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &background, widget)
                           .adjusted(2, 0, 0, 0);
    const QPalette::ColorRole role =
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(option.palette.color(role));
    const QFontMetrics metrics(option.font);
    const int baseline = area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;
    painter->setFont(option.font);
    painter->drawText(QPoint(area.left(), baseline), name);
    painter->setFont(SubscriptFont(option.font));
    painter->drawText(
        QPoint(area.left() + metrics.horizontalAdvance(name), baseline + metrics.descent()),
        subscript);
    painter->restore();
}

QSize ReferenceDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString subscript = index.data(kSubscriptRole).toString();
    if (!subscript.isEmpty())
        size.rwidth() += QFontMetrics(SubscriptFont(option.font)).horizontalAdvance(subscript);
    return size;
}

SideBySideLayout::SideBySideLayout(QWidget* first, QWidget* second, int gap) : gap_(gap) {
    addWidget(first);
    addWidget(second);
}

SideBySideLayout::~SideBySideLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

bool SideBySideLayout::SideBySide(int width) const {
    return items_.size() < 2 || size(0).width() + gap_ + size(1).width() <= width;
}

void SideBySideLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* SideBySideLayout::itemAt(int index) const {
    return items_.value(index);
}

QLayoutItem* SideBySideLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int SideBySideLayout::count() const {
    return int(items_.size());
}

// Side by side.
QSize SideBySideLayout::sizeHint() const {
    QSize both;
    for (int i = 0; i < count(); ++i) {
        both.rwidth() += (i > 0 ? gap_ : 0) + size(i).width();
        both.setHeight(std::max(both.height(), size(i).height()));
    }
    return both;
}

// One above the other, as wide as the wider.
QSize SideBySideLayout::minimumSize() const {
    QSize wider;
    for (int i = 0; i < count(); ++i) wider = wider.expandedTo(size(i));
    return wider;
}

bool SideBySideLayout::hasHeightForWidth() const {
    return true;
}

int SideBySideLayout::heightForWidth(int width) const {
    if (SideBySide(width)) return sizeHint().height();
    int height = 0;
    for (int i = 0; i < count(); ++i) height += (i > 0 ? gap_ : 0) + size(i).height();
    return height;
}

void SideBySideLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const bool beside = SideBySide(rect.width());
    QPoint at = rect.topLeft();
    for (int i = 0; i < count(); ++i) {
        items_[i]->setGeometry(QRect(at, size(i)));
        if (beside)
            at.rx() += size(i).width() + gap_;
        else
            at.ry() += size(i).height() + gap_;
    }
}

QSize SideBySideLayout::size(int index) const {
    return items_[index]->sizeHint();
}

}  // namespace ferolan
