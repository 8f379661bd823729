#include "ui/programmenu.h"

#include <QEvent>
#include <QMenu>

namespace ferolan {

namespace {

// Above the schematic, left of the mode title: space the designed layout leaves empty.
constexpr QPoint kPlace{8, 8};
constexpr int kHeight = 22;
// Room for the style's menu arrow beside the text, which the size hint leaves too tight.
constexpr int kArrowRoom = 8;

}  // namespace

ProgramMenu::ProgramMenu(QWidget* window) : QToolButton(window), menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("bt_menu"));
    menu_->setObjectName(QStringLiteral("mn_program"));
    setFocusPolicy(Qt::NoFocus);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(menu_);
    move(kPlace);
    retranslate();
}

void ProgramMenu::retranslate() {
    setText(tr("&Menü"));
    setAccessibleName(tr("Menü"));
    setToolTip(tr("Entwurfsdateien, Bericht und Sprache (Alt+M)"));
    resize(sizeHint().width() + kArrowRoom, kHeight);
}

void ProgramMenu::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void ProgramMenu::AddItem(QAction* action) {
    menu_->addAction(action);
    parentWidget()->addAction(action);
}

void ProgramMenu::AddSeparator() {
    menu_->addSeparator();
}

}  // namespace ferolan
