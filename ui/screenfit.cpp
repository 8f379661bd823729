#include "ui/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ferolan {

QRect MovedWithin(const QRect& frame, const QRect& area) {
    QRect moved = frame;
    moved.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    moved.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    return moved;
}

QSize ScrolledClientSize(const QSize& page, const QSize& room, int bar) {
    bool across = page.width() > room.width();  // a scroll bar along the bottom
    bool down = page.height() > room.height();  // and one down the side
    // A bar takes room from the other direction, which may then have to scroll as well.
    down = down || (across && page.height() + bar > room.height());
    across = across || (down && page.width() + bar > room.width());
    const QSize wanted(page.width() + (down ? bar : 0), page.height() + (across ? bar : 0));
    return wanted.boundedTo(room);
}

void KeepWithinScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize room = area.size().shrunkBy(frame);
    if (auto* fits = dynamic_cast<FitsItself*>(&window)) {
        fits->FitInto(room);
    } else if (window.minimumSize() != window.maximumSize() &&
               (window.width() > room.width() || window.height() > room.height())) {
        window.resize(window.size().boundedTo(room));
    }
    // Where the window system places a window itself, it places it inside; a place the program
    // chose is checked at once, any other once the window is on the screen.
    if (!window.testAttribute(Qt::WA_Moved) && !window.testAttribute(Qt::WA_Mapped)) return;
    const QRect outer(window.pos(), window.size().grownBy(frame));
    const QRect inside = MovedWithin(outer, area);
    if (inside.topLeft() != outer.topLeft()) window.move(inside.topLeft());
}

namespace {

// Watches every window that opens: kept within its screen as it opens, and again when the
// window system first shows it, framed.
class ScreenKeeper : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !event->spontaneous() && IsFramed(*widget)) {
                KeepWithinScreen(*widget);
                opening_.append(widget);
            }
        } else if (event->type() == QEvent::Expose && !opening_.isEmpty()) {
            for (qsizetype i = 0; i < opening_.size(); ++i) {
                QWidget* window = opening_[i];
                if (window != nullptr && window->windowHandle() != watched) continue;
                opening_.removeAt(i);
                if (window == nullptr) {
                    --i;  // closed before it was shown
                    continue;
                }
                KeepWithinScreen(*window);
                break;
            }
        }
        return false;
    }

  private:
    // Windows and dialogs; Qt places menus, lists and tooltips on the screen itself.
    static bool IsFramed(const QWidget& widget) {
        const Qt::WindowType type = widget.windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
    }

    QList<QPointer<QWidget>> opening_;  // shown, not yet on the screen
};

}  // namespace

void KeepWindowsWithinScreen(QApplication& application) {
    application.installEventFilter(new ScreenKeeper(&application));
}

}  // namespace ferolan
