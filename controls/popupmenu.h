#pragma once

// A context menu that remembers the control it was opened on.
//
// Differs from QMenu only by PopupComponent(): several controls share one menu, and the menu's
// handlers (connected to QMenu::aboutToShow and to the actions) find out which control it serves
// by reading PopupComponent(), which PopupFor() sets before the menu shows and which keeps its
// value after the menu closes, until the next PopupFor().

#include <QMenu>
#include <QPointer>

namespace ferolan {

class TPopupMenu : public QMenu {
    Q_OBJECT

  public:
    explicit TPopupMenu(QWidget* parent = nullptr);

    // The control of the last PopupFor(); nullptr before the first one or once that control is
    // destroyed.
    QWidget* PopupComponent() const;

    // Records control, then shows the menu at globalPos without blocking (QMenu::popup), so
    // QMenu::aboutToShow runs before this returns and already sees the control.
    void PopupFor(QWidget* control, const QPoint& globalPos);

  private:
    QPointer<QWidget> popupComponent_;
};

}  // namespace ferolan
