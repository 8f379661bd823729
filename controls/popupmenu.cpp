/*
 * Stores the control in a QPointer, which turns null once that control is destroyed, then pops the
 * menu up.
 */
#include "controls/popupmenu.h"

namespace ferolan {

TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent) {}

QWidget* TPopupMenu::PopupComponent() const {
    return popupComponent_.data();
}

void TPopupMenu::PopupFor(QWidget* control, const QPoint& globalPos) {
    popupComponent_ = control;
    popup(globalPos);
}

}  // namespace ferolan
