#pragma once

// Small widgets the window needs beyond Qt's: each differs from its Qt class in one respect.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace ferolan {

// A group box whose caption is blue while the controls inside keep the window-text colour
// (a palette on the box would colour them too).
class CaptionGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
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

// The lock between minimum and maximum input voltage: a glyph that can be clicked.
class LockLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace ferolan
