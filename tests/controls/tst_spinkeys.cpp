// What reaches a spin edit's text from the keyboard, the clipboard and the edit menu.

#include <QClipboard>
#include <QMenu>
#include <QTestEventList>

#include "series/engformat.h"
#include "spinfixture.h"

using namespace ferolan;
using namespace ferolan::test;

// The clipboard and undo actions, each reached either by a keyboard shortcut or by an entry of the
// edit menu.
enum class ClipboardAction {
    CtrlV,
    ShiftInsert,
    CtrlX,
    ShiftDelete,
    CtrlZ,
    MenuPaste,
    MenuCut,
    MenuDelete,
    MenuUndo
};
Q_DECLARE_METATYPE(ClipboardAction)

class SpinKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void typed_keys_enter_the_text_or_beep_data();
    void typed_keys_enter_the_text_or_beep();
    void the_decimal_separator_beeps_like_a_letter_data();
    void the_decimal_separator_beeps_like_a_letter();
    void paste_cut_and_undo_work_only_in_an_editable_field_data();
    void paste_cut_and_undo_work_only_in_an_editable_field();
    void shortcuts_that_leave_the_text_pass_without_a_beep_data();
    void shortcuts_that_leave_the_text_pass_without_a_beep();

  private:
    // Shown and active, the clamped spin edit focused with "12" and the cursor at the end.
    SpinEditBase& FocusedEdit(const QString& text = QStringLiteral("12"));

    std::unique_ptr<SpinWindow> window_;
};

// Each test gets a fresh window, shown and active, with the focus on the line edit.
void SpinKeysTest::init() {
    window_ = std::make_unique<SpinWindow>();
    QVERIFY(window_->ShowActive());
}

// The window goes first. The decimal separator is a global setting that the separator test
// changes, so it is set back to "." here, before later tests run.
void SpinKeysTest::cleanup() {
    window_.reset();
    SetDecimalSeparator(".");
    QVERIFY(NoWindowLeft());
}

// Sets the range 0 to 1000 before the text, then focuses the edit. deselect() and end(false) put
// the cursor after the last character with nothing selected, so typed keys are appended instead of
// replacing the text.
SpinEditBase& SpinKeysTest::FocusedEdit(const QString& text) {
    SpinEditBase& edit = *window_->clamped;
    Prepare(edit, 0, 1000, text);
    edit.setFocus();
    edit.deselect();
    edit.end(false);
    return edit;
}

void SpinKeysTest::typed_keys_enter_the_text_or_beep_data() {
    QTest::addColumn<bool>("editorEnabled");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    // Start "12", cursor at the end. Only "+", "-", digits and control characters other than
    // Enter are characters that may enter; a disabled editor refuses all but control
    // characters, and Backspace and Delete too. Navigation keys are no characters.
    const auto keys = [](std::initializer_list<int> codes, Qt::KeyboardModifiers mods = {}) {
        QTestEventList list;
        for (const int code : codes) list.addKeyClick(static_cast<Qt::Key>(code), mods);
        return list;
    };
    const auto typed = [](const char* text) {
        QTestEventList list;
        list.addKeyClicks(QString::fromLatin1(text));
        return list;
    };
    // The rule looks at each character, not at the result, so "12+-09" enters although it is no
    // integer.
    QTest::newRow("digits and signs") << true << false << typed("+-09") << "12+-09" << 0;
    QTest::newRow("a letter") << true << false << typed("a") << "12" << 1;
    // The "3" and "4" enter and the "e" beeps once, leaving "1234".
    QTest::newRow("letters between digits") << true << false << typed("3e4") << "1234" << 1;
    QTest::newRow("a blank") << true << false << typed(" ") << "12" << 1;
    // Return and keypad Enter both count as refused characters: each beeps and changes nothing.
    QTest::newRow("Enter") << true << false << keys({Qt::Key_Return}) << "12" << 1;
    QTest::newRow("keypad Enter") << true << false << keys({Qt::Key_Enter}) << "12" << 1;
    QTest::newRow("Backspace") << true << false << keys({Qt::Key_Backspace}) << "1" << 0;
    // Home moves the cursor to the start, so Delete removes the "1".
    QTest::newRow("Delete") << true << false << keys({Qt::Key_Home, Qt::Key_Delete}) << "2" << 0;
    QTest::newRow("navigation") << true << false
                                << keys({Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Right})
                                << "12" << 0;
    QTest::newRow("Escape") << true << false << keys({Qt::Key_Escape}) << "12" << 0;

    // With the editor disabled, every printable character beeps, even a digit or sign the enabled
    // field accepts.
    QTest::newRow("editor disabled: digit") << false << false << typed("5") << "12" << 1;
    QTest::newRow("editor disabled: sign") << false << false << typed("-") << "12" << 1;
    QTest::newRow("editor disabled: letter") << false << false << typed("a") << "12" << 1;
    QTest::newRow("editor disabled: Enter")
        << false << false << keys({Qt::Key_Return}) << "12" << 1;
    // Backspace, Delete and Ctrl+Backspace also beep when disabled and leave "12" unchanged.
    QTest::newRow("editor disabled: Backspace")
        << false << false << keys({Qt::Key_Backspace}) << "12" << 1;
    QTest::newRow("editor disabled: Delete")
        << false << false << keys({Qt::Key_Home, Qt::Key_Delete}) << "12" << 1;
    QTest::newRow("editor disabled: word delete")
        << false << false << keys({Qt::Key_Backspace}, Qt::ControlModifier) << "12" << 1;
    // Navigation and Escape stay silent in a disabled editor.
    QTest::newRow("editor disabled: navigation")
        << false << false << keys({Qt::Key_Left, Qt::Key_Home}) << "12" << 0;
    QTest::newRow("editor disabled: Escape")
        << false << false << keys({Qt::Key_Escape}) << "12" << 0;

    // Read-only: the character rule still beeps; what it lets through the field ignores.
    QTest::newRow("read-only: digit") << true << true << typed("5") << "12" << 0;
    QTest::newRow("read-only: letter") << true << true << typed("a") << "12" << 1;
}

void SpinKeysTest::typed_keys_enter_the_text_or_beep() {
    QFETCH(bool, editorEnabled);
    QFETCH(bool, readOnly);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    SpinEditBase& edit = FocusedEdit();
    edit.SetEditorEnabled(editorEnabled);
    edit.setReadOnly(readOnly);
    // Created after setup, so only the beeps of the simulated keys are counted; its destructor
    // removes the handler again.
    const BeepCounter beepCounter;
    keys.simulate(&edit);
    QCOMPARE(edit.text(), text);
    QCOMPARE(beepCounter.Count(), beeps);
}

void SpinKeysTest::the_decimal_separator_beeps_like_a_letter_data() {
    QTest::addColumn<QString>("separator");
    // A separator would make "12,5", which is no integer and reads as the minimum.
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
    QTest::newRow("Arabic decimal separator") << QStringLiteral("\u066B");
}

void SpinKeysTest::the_decimal_separator_beeps_like_a_letter() {
    QFETCH(QString, separator);
    // Changes a global setting; cleanup() sets it back.
    SetDecimalSeparator(separator.toStdString());

    SpinEditBase& edit = FocusedEdit();
    const BeepCounter beepCounter;
    // The character is read back from DecimalSeparator(), so the event carries whatever the
    // setting now holds.
    const QString typed = QString::fromStdString(DecimalSeparator());
    // With Key_unknown, only the event's text carries the character. The following "5" still
    // enters, giving "125" with exactly one beep, the separator's.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(&edit, &press);
    QTest::keyClick(&edit, Qt::Key_5);
    QCOMPARE(edit.text(), QStringLiteral("125"));
    QCOMPARE(beepCounter.Count(), 1);
}

void SpinKeysTest::paste_cut_and_undo_work_only_in_an_editable_field_data() {
    QTest::addColumn<bool>("editorEnabled");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<ClipboardAction>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    // Start: "12" with "3" typed after it, all selected, "77x" on the clipboard. A paste
    // brings the clipboard as it is (letters too); cut and delete empty the field; undo takes
    // the "3" back. In a field that is not editable nothing changes and nothing beeps.
    struct Outcome {
        ClipboardAction action;
        const char* name;
        const char* text;
        const char* clipboard;
    };
    // Expected results for an editable field. Cut and Shift+Delete put "123" on the clipboard and
    // empty the field. Menu Delete empties the field but keeps "77x" on the clipboard. Undo leaves
    // "12".
    const Outcome outcomes[] = {
        {ClipboardAction::CtrlV, "Ctrl+V", "77x", "77x"},
        {ClipboardAction::ShiftInsert, "Shift+Insert", "77x", "77x"},
        {ClipboardAction::CtrlX, "Ctrl+X", "", "123"},
        {ClipboardAction::ShiftDelete, "Shift+Delete", "", "123"},
        {ClipboardAction::CtrlZ, "Ctrl+Z", "12", "77x"},
        {ClipboardAction::MenuPaste, "menu Paste", "77x", "77x"},
        {ClipboardAction::MenuCut, "menu Cut", "", "123"},
        {ClipboardAction::MenuDelete, "menu Delete", "", "77x"},
        {ClipboardAction::MenuUndo, "menu Undo", "12", "77x"},
    };
    // Each action gives three rows; the disabled and read-only rows all expect "123" in the field
    // and "77x" on the clipboard.
    for (const Outcome& outcome : outcomes) {
        QTest::addRow("editable, %s", outcome.name)
            << true << false << outcome.action << outcome.text << outcome.clipboard;
        QTest::addRow("editor disabled, %s", outcome.name)
            << false << false << outcome.action << "123"
            << "77x";
        QTest::addRow("read-only, %s", outcome.name) << true << true << outcome.action << "123"
                                                     << "77x";
    }
}

void SpinKeysTest::paste_cut_and_undo_work_only_in_an_editable_field() {
    QFETCH(bool, editorEnabled);
    QFETCH(bool, readOnly);
    QFETCH(ClipboardAction, action);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);

    // Set before each row, so rows do not see a clipboard left by an earlier cut.
    QGuiApplication::clipboard()->setText(QStringLiteral("77x"));
    SpinEditBase& edit = FocusedEdit();
    // The "3" is typed before the flags change, so it is the step that undo takes back.
    QTest::keyClick(&edit, Qt::Key_3);
    edit.SetEditorEnabled(editorEnabled);
    edit.setReadOnly(readOnly);
    edit.selectAll();
    const BeepCounter beepCounter;

    // The edit menu's entries are found by their labels; a disabled entry is not chosen.
    const auto choose = [&edit](const QString& label) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  edit.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&edit, &request);
        auto* menu = edit.findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        const QList<QAction*> actions = menu->actions();
        const auto it = std::find_if(actions.begin(), actions.end(), [&](QAction* a) {
            // section() keeps the text before the tab, dropping the shortcut text some entries
            // show after it.
            return a->text().section(u'\t', 0, 0) == label;
        });
        QVERIFY2(it != actions.end(), qPrintable(label));
        // A disabled entry is left untriggered, so a field that is not editable keeps its text.
        if ((*it)->isEnabled()) (*it)->trigger();
        menu->close();
    };
    switch (action) {
        case ClipboardAction::CtrlV:
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case ClipboardAction::ShiftInsert:
            QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case ClipboardAction::CtrlX:
            QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
            break;
        case ClipboardAction::ShiftDelete:
            QTest::keyClick(&edit, Qt::Key_Delete, Qt::ShiftModifier);
            break;
        case ClipboardAction::CtrlZ:
            QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
            break;
        case ClipboardAction::MenuPaste:
            choose(QStringLiteral("&Paste"));
            break;
        case ClipboardAction::MenuCut:
            choose(QStringLiteral("Cu&t"));
            break;
        case ClipboardAction::MenuDelete:
            choose(QStringLiteral("Delete"));
            break;
        case ClipboardAction::MenuUndo:
            choose(QStringLiteral("&Undo"));
            break;
    }
    QCOMPARE(edit.text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // No row may beep, whether the field is editable or not.
    QCOMPARE(beepCounter.Count(), 0);
}

void SpinKeysTest::shortcuts_that_leave_the_text_pass_without_a_beep_data() {
    QTest::addColumn<bool>("editorEnabled");
    QTest::newRow("editable") << true;
    QTest::newRow("editor disabled") << false;
}

void SpinKeysTest::shortcuts_that_leave_the_text_pass_without_a_beep() {
    QFETCH(bool, editorEnabled);
    // Putting "77" on the clipboard first lets the "345" comparison show that Ctrl+C really
    // copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    SpinEditBase& edit = FocusedEdit(QStringLiteral("345"));
    edit.SetEditorEnabled(editorEnabled);
    const BeepCounter beepCounter;

    // Ctrl+A and Ctrl+C must select and copy without changing the text or beeping, even in a
    // disabled editor.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit.selectedText(), QStringLiteral("345"));
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("345"));
    QCOMPARE(edit.text(), QStringLiteral("345"));
    QCOMPARE(beepCounter.Count(), 0);
}

QTEST_MAIN(SpinKeysTest)
#include "tst_spinkeys.moc"
