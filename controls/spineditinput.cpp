// What the user can do to a spin edit's text directly: keys, input method, middle-click paste
// and the context menu. Everything that would paste or cut obeys EditAllowed().

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "controls/beep.h"
#include "controls/popupmenu.h"
#include "controls/savespin.h"

namespace ferolan {

namespace {

// Ctrl (or Meta) combinations are shortcuts, not characters. Ctrl+Alt is AltGr on some
// keyboards and types characters.
bool IsShortcut(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
}

bool PastesOrCutsOrUndoes(const QKeyEvent& event) {
    return event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
           event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

// Deleting keys that type no character: Delete and the word and line deletions.
bool DeletesWithoutCharacter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Delete || event.matches(QKeySequence::DeleteStartOfWord) ||
           event.matches(QKeySequence::DeleteEndOfWord) ||
           event.matches(QKeySequence::DeleteEndOfLine) ||
           event.matches(QKeySequence::DeleteCompleteLine);
}

// The characters a key types; empty for navigation keys (arrows, Home, End, Delete, ...).
// Enter and Backspace are the control characters 13 and 8 whatever text the platform attaches.
QString CharactersOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(QChar(13));
        case Qt::Key_Backspace:
            return QString(QChar(8));
        case Qt::Key_Delete:
            return {};  // its text may be DEL (127), but it deletes, not types
        default:
            return event.text();
    }
}

}  // namespace

bool SpinEditBase::CharAccepted(QChar c) const {
    const char16_t code = c.unicode();
    // The decimal separator is refused like any letter: no integer holds it, so a field showing
    // "12,5" would compute with its MinValue() while looking like twelve and a half.
    bool accepted =
        code == u'+' || code == u'-' || (code >= u'0' && code <= u'9') || (code < 32 && code != 13);
    if (!editorEnabled_ && (code >= 32 || code == 8)) accepted = false;
    return accepted;
}

void SpinEditBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const bool up = event->key() == Qt::Key_Up;
        RunFromEvent([this, up] { up ? IncrementValue() : DecrementValue(); });
        event->accept();
        return;
    }
    if (PastesOrCutsOrUndoes(*event)) {
        if (EditAllowed()) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->accept();  // ignored without a beep
        }
        return;
    }
    if (DeletesWithoutCharacter(*event) && !editorEnabled_) {
        Beep();  // refused like Backspace
        event->accept();
        return;
    }
    if (IsShortcut(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString characters = CharactersOf(*event);
    if (std::all_of(characters.begin(), characters.end(),
                    [this](QChar c) { return CharAccepted(c); })) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    Beep();
    event->accept();
}

// An input method commits text without a key event; it obeys the same character rule.
void SpinEditBase::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (std::all_of(commit.begin(), commit.end(), [this](QChar c) { return CharAccepted(c); })) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Beep();
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
    event->accept();
}

// The middle button pastes the selection clipboard on X11.
void SpinEditBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !EditAllowed()) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Also reached from a right click on the step buttons, which pass the request on.
void SpinEditBase::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (popupMenu_) {
        if (!hasFocus()) {
            setFocus(event->reason() == QContextMenuEvent::Mouse ? Qt::MouseFocusReason
                                                                 : Qt::OtherFocusReason);
        }
        popupMenu_->PopupFor(this, event->globalPos());
        return;
    }
    QMenu* menu = CreateEditMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// QLineEdit's own menu, rebuilt because its actions call cut() and paste() directly and carry
// no names to find them by: here paste, cut, delete, undo and redo obey EditAllowed().
QMenu* SpinEditBase::CreateEditMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = EditAllowed();
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    const bool canPaste = editable && !QGuiApplication::clipboard()->text().isEmpty();

    const auto add = [this, menu](const char* label, QKeySequence::StandardKey key, bool enabled,
                                  auto slot) {
        QString text = QCoreApplication::translate("QLineEdit", label);
        const QKeySequence shortcut(key);
        if (!shortcut.isEmpty()) text += u'\t' + shortcut.toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add("&Undo", QKeySequence::Undo, editable && isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, editable && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, editable && selected, [this] { cut(); });
    add("&Copy", QKeySequence::Copy, selected, [this] { copy(); });
    add("&Paste", QKeySequence::Paste, canPaste, [this] { paste(); });
    add("Delete", QKeySequence::UnknownKey, editable && selected, [this] { del(); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
        [this] { selectAll(); });
    return menu;
}

}  // namespace ferolan
