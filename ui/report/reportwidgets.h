#pragma once

// The widgets and cell painters the report window needs beyond Qt's.

#include <QBrush>
#include <QLayout>
#include <QList>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "ui/report/waveform.h"

namespace ferolan {

// Shows the waveform picture, drawn in the palette's colours: its ink is the window text, the
// two traces a blue and a red kept readable on the window's face. Without a shape it says that
// there is none. Repaints only when the shape changes, and keeps its lines while their
// proportions stay: most keystrokes change only the figures, and the smoothed traces cost more
// than all the rest of the picture.
class WaveformView : public QWidget {
    Q_OBJECT
  public:
    explicit WaveformView(QWidget* parent = nullptr);

    void SetShape(const std::optional<WaveformShape>& shape);
    const std::optional<WaveformShape>& Shape() const { return shape_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the kept lines were drawn for.
    struct DrawnLines {
        WaveformProportions proportions;
        WaveformColours colours;
        QBrush ground;
        QSize size;
        qreal devicePixelRatio = 1;

        friend bool operator==(const DrawnLines&, const DrawnLines&) = default;
    };

    std::optional<WaveformShape> shape_;
    std::optional<DrawnLines> drawnLines_;
    QPixmap lines_;  // the ground and the lines drawn on it
};

// The colours the view draws its picture in on `palette`.
WaveformColours ScreenColours(const QPalette& palette);

// A read-only table that shows all its rows, so that the report scrolls as a whole, and writes
// only the cells whose text changed: a changed cell repaints itself alone, where a changed
// label would lay out the whole report anew.
//
// Its columns have the widths it is given, the last one the rest, where the table is that wide.
// A narrower table gives every column less room, in proportion, but never less than its heading
// takes, and wraps the texts at their words, its rows growing to hold them: nothing is cut off.
class ReportTable : public QTableWidget {
    Q_OBJECT
  public:
    // A header row only where there are headings.
    ReportTable(const QStringList& headings, QWidget* parent);

    // The widths of the columns but the last, where the table is wide enough for them.
    void SetColumnWidths(const QList<int>& widths);
    // Makes room for `rows` rows; the table's height follows once the texts are set (Settle).
    void SetRowCount(int rows);
    // Writes the text only when it differs; returns the cell.
    QTableWidgetItem* SetCell(int row, int column, const QString& text);
    // Sizes the rows to their texts and the table to its rows.
    void FitRows();
    // After its texts were set: sizes the rows anew where they changed in number or shape, or
    // where the table is narrower than its columns' widths and a changed text may wrap anew.
    // Wide enough, a new text in the same rows keeps their height, and nothing is laid out.
    void Settle(bool reshaped);
    // Whether the columns have less than the widths given, and the texts may wrap.
    bool Squeezed() const { return squeezed_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void fitColumns();
    int naturalWidthOfLast() const;
    int lineWidth(const QString& text) const;

    QList<int> widths_;
    bool squeezed_ = false;
    bool changed_ = false;       // a text changed since the rows were last sized
    bool longerInLast_ = false;  // a line of the last column grew wider than it was measured
    int naturalLast_ = 0;        // the last column's widest line when the columns were fitted
    bool rowsStale_ = false;     // the columns moved while the table was hidden
};

// Two widgets side by side where the width holds both, else the second below the first, each
// at its own size: the report's schematic and waveform with their captions.
class SideBySideLayout : public QLayout {
  public:
    SideBySideLayout(QWidget* first, QWidget* second, int gap);
    ~SideBySideLayout() override;

    bool SideBySide(int width) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

  private:
    QSize size(int index) const;

    QList<QLayoutItem*> items_;
    int gap_;
};

// Draws a cell as the style's item delegate draws it, with one text layout where the style
// makes two: the report's columns are wide and its rows tall enough for their texts, so no
// line is ever elided, and the layout that looks for lines to elide is spared. A keystroke
// repaints a dozen cells; this spares a fifth of their cost.
class ReportCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Draws a part reference with its subscript, as the schematic writes it: the item's text is
// the name, kSubscriptRole holds the subscript ("BE" beside "R").
class ReferenceDelegate : public QStyledItemDelegate {
  public:
    static constexpr int kSubscriptRole = Qt::UserRole + 1;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace ferolan
