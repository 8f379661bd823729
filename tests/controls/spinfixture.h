#pragma once

// What the spin edit tests share: a window to give and take the focus, and counters for the
// beeps and the change handler.

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/beep.h"
#include "controls/savespin.h"

namespace ferolan::test {

enum class Kind { Clamped, Plain };

// Counts Beep() calls while it lives.
class BeepCounter {
  public:
    BeepCounter() {
        SetBeepHandler([this] { ++count_; });
    }
    ~BeepCounter() { SetBeepHandler({}); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int Count() const { return count_; }

  private:
    int count_ = 0;
};

// Records the text each change-handler call sees.
class ChangeLog {
  public:
    void Attach(SpinEditBase& edit) {
        edit.SetOnChange([this](SpinEditBase& sender) { texts_ << sender.text(); });
    }
    int Count() const { return static_cast<int>(texts_.size()); }
    const QStringList& Texts() const { return texts_; }

  private:
    QStringList texts_;
};

// A top-level window with one spin edit of each kind and a line edit that takes the focus
// away from them.
class SpinWindow : public QWidget {
  public:
    SpinWindow() {
        auto* layout = new QVBoxLayout(this);
        clamped = new TSaveSpinEdit(this);
        plain = new TSpinEdit(this);
        elsewhere = new QLineEdit(this);
        clamped->setObjectName(QStringLiteral("clamped"));
        plain->setObjectName(QStringLiteral("plain"));
        elsewhere->setObjectName(QStringLiteral("elsewhere"));
        for (QWidget* widget : {static_cast<QWidget*>(clamped), static_cast<QWidget*>(plain),
                                static_cast<QWidget*>(elsewhere)}) {
            widget->setFixedSize(61, 22);
            layout->addWidget(widget);
        }
    }

    SpinEditBase* Edit(Kind kind) const {
        return kind == Kind::Clamped ? static_cast<SpinEditBase*>(clamped)
                                     : static_cast<SpinEditBase*>(plain);
    }

    // Shown and active, so setFocus() really moves the focus; the focus is on `elsewhere`,
    // not on the first spin edit as activation would leave it.
    [[nodiscard]] bool ShowActive() {
        if (!Activate()) return false;
        elsewhere->setFocus();
        return elsewhere->hasFocus();
    }

    // Shown and active again, the focus where the window kept it.
    [[nodiscard]] bool Activate() {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowActive(this);
    }

    TSaveSpinEdit* clamped;
    TSpinEdit* plain;
    QLineEdit* elsewhere;
};

// The same range on both kinds, the window's order: range first, then the text.
inline void Prepare(SpinEditBase& edit, int min, int max, const QString& text) {
    edit.SetMinValue(min);
    edit.SetMaxValue(max);
    edit.setText(text);
}

// Closes what a test left open; true when no window is left visible.
[[nodiscard]] inline bool NoWindowLeft() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) return false;
    }
    return true;
}

}  // namespace ferolan::test

Q_DECLARE_METATYPE(ferolan::test::Kind)
