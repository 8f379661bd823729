// The context menu of the spin edits: the shared step menu that knows its control, and the
// usual edit menu for a spin edit without one.

#include <QContextMenuEvent>

#include "controls/popupmenu.h"
#include "controls/stepbuttons.h"
#include "spinfixture.h"

using namespace ferolan;
using namespace ferolan::test;

// The three ways a context menu is asked for: a right click on the text field, a right click on
// the step buttons, and the menu key.
enum class Request { RightClickOnField, RightClickOnStepButtons, MenuKey };
Q_DECLARE_METATYPE(Request)

namespace {

// A context-menu request as the platform sends it: to the widget under the pointer, from
// where Qt passes it on to the parents that want it.
void RequestContextMenu(SpinEditBase& edit, Request request) {
    // The field and the menu key send to the edit itself at (5, 5). The step-button case sends
    // instead to the StepButtons child, at the centre of its DownRect. The menu key differs from a
    // right click on the field only by its Keyboard reason.
    QWidget* target = &edit;
    QPoint pos(5, 5);
    auto reason = QContextMenuEvent::Mouse;
    if (request == Request::RightClickOnStepButtons) {
        auto* buttons = edit.findChild<StepButtons*>();
        target = buttons;
        pos = buttons->DownRect().center();
    } else if (request == Request::MenuKey) {
        reason = QContextMenuEvent::Keyboard;
    }
    QContextMenuEvent event(reason, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
}

}  // namespace

class PopupMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();

    void a_request_opens_the_shared_menu_on_its_control_data();
    void a_request_opens_the_shared_menu_on_its_control();
    void the_menu_forgets_a_destroyed_control();
    void a_spin_edit_without_a_popup_menu_opens_the_edit_menu();
};

// After each test, every open popup is closed, and no top-level window may still be visible.
void PopupMenuTest::cleanup() {
    QVERIFY(NoWindowLeft());
}

void PopupMenuTest::a_request_opens_the_shared_menu_on_its_control_data() {
    QTest::addColumn<Request>("request");
    QTest::newRow("right click on the field") << Request::RightClickOnField;
    QTest::newRow("right click on the step buttons") << Request::RightClickOnStepButtons;
    QTest::newRow("menu key") << Request::MenuKey;
}

// Puts one shared TPopupMenu on both spin edits; before any request it has no PopupComponent. When
// the menu is about to show, its handler must see the requesting edit as the PopupComponent, and
// that edit must already hold the focus. The standard edit menu must not open.
void PopupMenuTest::a_request_opens_the_shared_menu_on_its_control() {
    QFETCH(Request, request);

    SpinWindow window;
    QVERIFY(window.ShowActive());
    TPopupMenu menu(&window);
    menu.addAction(QStringLiteral("50"));
    window.clamped->SetPopupMenu(&menu);
    window.plain->SetPopupMenu(&menu);
    QCOMPARE(menu.PopupComponent(), nullptr);

    // What the window's handler sees when the menu is about to show.
    QWidget* seen = nullptr;
    bool focusedWhenSeen = false;
    connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        seen = menu.PopupComponent();
        focusedWhenSeen = window.focusWidget() == seen;
    });

    RequestContextMenu(*window.plain, request);
    QCOMPARE(seen, window.plain);
    QVERIFY(focusedWhenSeen);
    QVERIFY(menu.isVisible());
    QVERIFY(!window.findChild<QMenu*>(QStringLiteral("qt_edit_menu")));

    menu.close();
    // Closing the menu keeps the last control; the next request, from the other edit, replaces it.
    QCOMPARE(menu.PopupComponent(), window.plain);  // kept after closing
    RequestContextMenu(*window.clamped, request);
    QCOMPARE(seen, window.clamped);
    menu.close();
}

// After PopupFor and close, the menu still names the edit. Once the edit is destroyed,
// PopupComponent must return nullptr, so the stored control follows the edit's lifetime.
void PopupMenuTest::the_menu_forgets_a_destroyed_control() {
    TPopupMenu menu;
    auto edit = std::make_unique<TSaveSpinEdit>();
    menu.PopupFor(edit.get(), QPoint(0, 0));
    menu.close();
    QCOMPARE(menu.PopupComponent(), edit.get());
    edit.reset();
    QCOMPARE(menu.PopupComponent(), nullptr);
}

// Only the clamped edit gets the shared menu. A right click on the plain edit must open its own
// qt_edit_menu child, and the shared menu's aboutToShow must never fire.
void PopupMenuTest::a_spin_edit_without_a_popup_menu_opens_the_edit_menu() {
    SpinWindow window;
    QVERIFY(window.ShowActive());
    TPopupMenu menu(&window);
    window.clamped->SetPopupMenu(&menu);
    bool stepMenuShown = false;
    connect(&menu, &QMenu::aboutToShow, &menu, [&] { stepMenuShown = true; });

    RequestContextMenu(*window.plain, Request::RightClickOnField);
    auto* editMenu = window.plain->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
    QVERIFY(editMenu);
    QVERIFY(editMenu->isVisible());
    QVERIFY(!stepMenuShown);
    editMenu->close();
}

QTEST_MAIN(PopupMenuTest)
#include "tst_popupmenu.moc"
