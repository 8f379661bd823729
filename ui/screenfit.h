#pragma once

// Windows within the screen: every window of the program opens inside the available area of its
// screen (the screen less its panels and docks), at its own place and size where they fit.
// Where they do not, a window is moved in the least way and made as small as the area; the
// calculator, whose layout is fixed, then shows it in a scroll area instead (FitsItself).

#include <QMargins>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

namespace ferolan {

// `frame` (a window's outer rectangle) moved the least way to lie inside `area`; where it is
// larger than the area, its top or left edge on the area's.
QRect MovedWithin(const QRect& frame, const QRect& area);

// The client size for a fixed page of `page` shown in a scroll area within `room`: the page's
// size where it fits; else as much of it as fits, with room for a scroll bar `bar` pixels wide
// across each direction that must scroll.
QSize ScrolledClientSize(const QSize& page, const QSize& room, int bar);

// A window that sizes itself to the room its screen leaves for its client area, rather than
// being made smaller as a whole.
class FitsItself {
  public:
    virtual void FitInto(const QSize& room) = 0;

  protected:
    ~FitsItself() = default;
};

// Keeps `window` inside the available area of its screen, the frame's margins included where
// the window system has told them: a window that FitsItself fits itself, another resizable one
// is made no larger than the area, and any is moved in. A window already inside stays as it is.
void KeepWithinScreen(QWidget& window);

// From now on every window the application shows (Qt's own dialogs too) is kept within its
// screen when it opens, and once more when it is first painted, by which time the window
// system has framed it.
void KeepWindowsWithinScreen(QApplication& application);

}  // namespace ferolan
