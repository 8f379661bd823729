#include "ui/widgets.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace ferolan {

void CaptionGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.textColor = QColor(0, 0, 255);
    option.palette.setColor(QPalette::WindowText, option.textColor);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

ModeButton::ModeButton(const QString& caption, int tag, QWidget* parent)
    : QRadioButton(caption, parent), tag_(tag) {}

void ModeButton::focusInEvent(QFocusEvent* event) {
    // QRadioButton takes the Tab stop from its exclusive siblings whenever it gains the focus.
    QRadioButton::focusInEvent(event);
    for (ModeButton* sibling : parentWidget()->findChildren<ModeButton*>(Qt::FindDirectChildrenOnly))
        sibling->setFocusPolicy(Qt::StrongFocus);
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab && !isChecked()) setChecked(true);
}

void LockLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void LockLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

}  // namespace ferolan
