#pragma once

// The two widgets the report window needs beyond Qt's.

#include <QStyledItemDelegate>
#include <QWidget>
#include <optional>

#include "ui/report/waveform.h"

namespace ferolan {

// Shows the waveform picture, drawn in the palette's colours: its ink is the window text, the
// two traces a blue and a red kept readable on the window's face. Without a shape it says that
// there is none. Repaints only when the shape changes.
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
    std::optional<WaveformShape> shape_;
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
