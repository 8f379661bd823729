#pragma once

// Small widgets the window needs beyond Qt's: each differs from its Qt class in one respect.

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

namespace ferolan {

// A group box whose caption is blue while the controls inside keep the window-text colour
// (a palette on the box would colour them too).
class CaptionGroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A series selector: an editable combo box. Building the completion of a typed series name
// costs more than the rest of the box, and most sessions never type into a series box, so the
// completion is built when the box first gets the focus, the only way to type into it. Until
// then the box holds noCompletion, a completer without items that its owner shares among its
// boxes and keeps.
class SeriesSelector : public QComboBox {
  public:
    SeriesSelector(QCompleter* noCompletion, QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A mode radio button. Unlike QRadioButton in an exclusive group, every mode button stays a
// Tab stop, and reaching an unselected one with Tab or Shift+Tab selects it, as a click would.
class ModeButton : public QRadioButton {
  public:
    ModeButton(const QString& caption, int tag, QWidget* parent);
    int Tag() const { return tag_; }

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    int tag_;
};

// The lock between minimum and maximum input voltage: a label showing a padlock, closed while
// the two are linked and open while they are not, that reports a click. It draws the padlock
// itself rather than a symbol-font glyph, so both states read clearly at any scale.
class LockLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LockLabel(QWidget* parent = nullptr);
    bool Linked() const { return linked_; }
    void SetLinked(bool linked);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool linked_ = false;
    bool pressed_ = false;
};

// The window's fixed page in a scroll area without a frame, which the window shows whole on any
// screen with room for it; there the area is invisible. Only a window made smaller than its
// page, on a screen too small for it, scrolls: then the area follows the focus, however it
// moves, so that every control can be reached by keyboard. Unlike QScrollArea it takes no
// focus and no keys: keys go on to the window, as they would without the area.
class PageScrollArea : public QScrollArea {
  public:
    PageScrollArea(QWidget* page, QWidget* window);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ferolan
