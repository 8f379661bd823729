#include "ui/report/reportwidgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTextLayout>
#include <utility>

#include "ui/readablecolours.h"

namespace ferolan {

namespace {

const QColor kCurrentBlue(0, 70, 170);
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
    setWordWrap(false);
    // The columns are wide enough for their texts; finding where to elide a text would lay out
    // each cell once more whenever it is painted.
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new ReportCellDelegate(this));
}

void ReportTable::SetRowCount(int rows) {
    if (rowCount() != rows) setRowCount(rows);
}

QTableWidgetItem* ReportTable::SetCell(int row, int column, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem(text);
        setItem(row, column, cell);
    } else if (cell->text() != text) {
        cell->setText(text);
    }
    return cell;
}

void ReportTable::FitRows() {
    resizeRowsToContents();
    int height = 2 * frameWidth();
    if (horizontalHeader()->isVisible()) height += horizontalHeader()->height();
    for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
    setFixedHeight(height);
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
    lines.setWrapMode(QTextOption::ManualWrap);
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

}  // namespace ferolan
