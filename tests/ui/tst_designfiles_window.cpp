// Design files as the user meets them in the window: the menu items and their shortcuts, the
// title with the file's name and its modified mark, the question before a changed design is
// closed or replaced, the recent designs, and files dropped on the window.

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "designfilefixture.h"
#include "files/designfile.h"
#include "ui/programmenu.h"
#include "ui/recentdesigns.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::DesignFileFixture;
using ferolan::testing::WindowFixture;

Q_DECLARE_METATYPE(ferolan::UnsavedAnswer)

namespace {

QMenu* ProgramMenuOf(const TForm1& form) {
    return form.Menu()->Menu();
}

QMenu* RecentMenuOf(const TForm1& form) {
    return form.findChild<QMenu*>(QStringLiteral("mn_recent"));
}

// Opens the window's menu as a click on its button does, without the click's modal loop.
QMenu* OpenProgramMenu(const TForm1& form) {
    QMenu* menu = ProgramMenuOf(form);
    menu->popup(form.Menu()->mapToGlobal(QPoint(0, form.Menu()->height())));
    if (!QTest::qWaitForWindowExposed(menu)) qWarning("the menu did not open");
    return menu;
}

// The recent designs as the submenu lists them, by their tooltips (the whole paths).
QStringList ListedRecentDesigns(const TForm1& form) {
    OpenProgramMenu(form);
    QStringList listed;
    for (const QAction* entry : RecentMenuOf(form)->actions()) listed << entry->toolTip();
    ProgramMenuOf(form)->close();
    return listed;
}

// Chooses the recent design with the given number from the keyboard: the menu, "Z" for
// "Zuletzt geöffnet", then the entry's number.
void OpenRecentByKeys(const TForm1& form, int number) {
    QMenu* menu = OpenProgramMenu(form);
    QTest::keyClick(menu, Qt::Key_Z);
    QMenu* recent = RecentMenuOf(form);
    QTRY_VERIFY(recent->isVisible());
    QTest::keyClick(recent, static_cast<Qt::Key>(Qt::Key_0 + number));
}

// A drag from a file manager entering the widget and dropped there, as Qt delivers it.
struct DropOutcome {
    bool enterAccepted;
    bool dropAccepted;
};

DropOutcome Drop(QWidget* target, const QMimeData& data) {
    const QPoint at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

// Files as a file manager drags them: their URLs, and the same as text for text fields.
QMimeData* Files(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QStringList texts;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
        texts << urls.last().toString();
    }
    data->setUrls(urls);
    data->setText(texts.join(u'\n'));
    return data;
}

DesignState ReadBack(const QString& path) {
    const QByteArray bytes = DesignFileFixture::read(path);
    return *ReadDesign(std::string_view(bytes.constData(), std::size_t(bytes.size()))).state;
}

DesignState StepUpDesign() {
    DesignState state = StartState();
    ChooseMode(state, cmStepUp);
    state.locked = false;
    state.at(Input::ui_max) = 9;
    state.at(Input::current) = 230;
    state.step(Input::current) = 50;
    state.at(SeriesBox::pr_coil) = 4;
    return state;
}

}  // namespace

class DesignFilesWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void file_items_sit_in_the_menu_with_their_shortcuts();
    void window_without_a_file_keeps_its_title_and_closes_without_a_question();
    void opened_file_names_the_window_and_shows_its_design_unmarked();
    void user_change_marks_the_title_until_saved_data();
    void user_change_marks_the_title_until_saved();
    void save_as_of_a_design_without_a_file_names_the_window();
    void file_name_with_brackets_shows_as_written();
    void dialogs_start_where_the_design_lives();
    void closing_a_changed_design_asks_first_data();
    void closing_a_changed_design_asks_first();
    void closing_an_unchanged_design_asks_nothing();
    void opening_another_file_over_a_changed_design_asks_first_data();
    void opening_another_file_over_a_changed_design_asks_first();
    void recent_designs_list_each_file_once_newest_first();
    void recent_designs_keep_only_the_newest_and_existing_files();
    void recent_designs_outlive_the_window();
    void dropped_design_file_opens_data();
    void dropped_design_file_opens();
    void drag_of_anything_but_one_file_is_refused();
};

void DesignFilesWindowTest::file_items_sit_in_the_menu_with_their_shortcuts() {
    WindowFixture window;
    DesignFileFixture files;
    const QList<QAction*> items = ProgramMenuOf(window.form())->actions();
    const auto item = [&window](const char* name) {
        return window.form().findChild<QAction*>(QString::fromLatin1(name));
    };
    QAction* open = item("ac_open");
    QAction* recent = RecentMenuOf(window.form())->menuAction();
    QAction* save = item("ac_save");
    QAction* saveAs = item("ac_save_as");
    QCOMPARE(open->text(), QStringLiteral("&Öffnen…"));
    QCOMPARE(recent->text(), QStringLiteral("&Zuletzt geöffnet"));
    QCOMPARE(save->text(), QStringLiteral("&Speichern"));
    QCOMPARE(saveAs->text(), QStringLiteral("Speichern &unter…"));
    QVERIFY(items.indexOf(open) >= 0);
    QCOMPARE(items.indexOf(recent), items.indexOf(open) + 1);
    QCOMPARE(items.indexOf(save), items.indexOf(open) + 2);
    QCOMPARE(items.indexOf(saveAs), items.indexOf(open) + 3);

    // The shortcuts work from any field while the menu is closed.
    window.focus(QStringLiteral("se_current"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(files.openDialogFolders.size(), 1);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(files.saveDialogProposals.size(), 1);  // without a file, Save asks for a name
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QCOMPARE(files.saveDialogProposals.size(), 2);
    QCOMPARE(window.form().windowTitle(), QStringLiteral("Ferolan"));  // both cancelled
}

void DesignFilesWindowTest::window_without_a_file_keeps_its_title_and_closes_without_a_question() {
    WindowFixture window;
    DesignFileFixture files;
    QCOMPARE(DesignFileFixture::shownTitle(window.form()), QStringLiteral("Ferolan"));
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("320"));
    window.find<QRadioButton>(QStringLiteral("RadioButton2"))->click();
    QVERIFY(!window.form().isWindowModified());
    QCOMPARE(DesignFileFixture::shownTitle(window.form()), QStringLiteral("Ferolan"));
    QVERIFY(window.form().windowHandle()->close());
    QVERIFY(!window.form().isVisible());
    QCOMPARE(files.questions, QStringList());
    QCOMPARE(RecentDesigns(), QStringList());
}

void DesignFilesWindowTest::opened_file_names_the_window_and_shows_its_design_unmarked() {
    WindowFixture window;
    DesignFileFixture files;
    const QString path = files.write(QStringLiteral("boost 12 V.ferolan"), StepUpDesign());
    QVERIFY(window.form().Files()->Open(path));
    QVERIFY(window.form().State() == StepUpDesign());
    QCOMPARE(window.form().windowTitle(), QStringLiteral("boost 12 V.ferolan[*] — Ferolan"));
    QCOMPARE(DesignFileFixture::shownTitle(window.form()),
             QStringLiteral("boost 12 V.ferolan — Ferolan"));
    // Showing the design changed mode, inputs, lock, steps and series: no change of the user's.
    QVERIFY(!window.form().isWindowModified());
    QCOMPARE(window.form().Files()->FilePath(), path);
}

void DesignFilesWindowTest::user_change_marks_the_title_until_saved_data() {
    QTest::addColumn<QString>("change");
    // The facts about the parts have no control in the window: the report window sets them.
    for (const char* change : {"typing", "mode", "lock", "step", "series", "facts"})
        QTest::addRow("%s", change) << change;
}

void DesignFilesWindowTest::user_change_marks_the_title_until_saved() {
    QFETCH(QString, change);
    WindowFixture window;
    DesignFileFixture files;
    const QString path = files.write(QStringLiteral("buck.ferolan"), StartState());
    QVERIFY(window.form().Files()->Open(path));
    QVERIFY(!window.form().isWindowModified());

    if (change == QLatin1String("typing")) {
        window.typeOver(QStringLiteral("se_current"), QStringLiteral("75"));
    } else if (change == QLatin1String("mode")) {
        window.find<QRadioButton>(QStringLiteral("RadioButton3"))->click();
    } else if (change == QLatin1String("lock")) {
        QTest::mouseClick(window.find<QWidget>(QStringLiteral("lb_lock")), Qt::LeftButton);
    } else if (change == QLatin1String("step")) {
        window.focus(QStringLiteral("se_current"));
        QWidget* focused = QApplication::focusWidget();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  focused->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(focused, &request);
        auto* menu = window.find<QMenu>(QStringLiteral("PopupMenu1"));
        QTRY_VERIFY(menu->isVisible());
        for (QAction* item : menu->actions()) {
            if (item->objectName() == QLatin1String("N51")) item->trigger();
        }
        menu->close();
    } else if (change == QLatin1String("facts")) {
        PartFacts facts;
        facts.hand(HandPart::L) = 220e-6;
        facts.package = Package::Soic8;
        window.form().SetFacts(facts);
    } else {
        window.focus(QStringLiteral("pr_cap"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    QVERIFY(window.form().State() != StartState());
    QVERIFY(window.form().isWindowModified());
    QCOMPARE(DesignFileFixture::shownTitle(window.form()),
             QStringLiteral("buck.ferolan* — Ferolan"));

    QTest::keySequence(&window.form(), QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(!window.form().isWindowModified());
    QCOMPARE(DesignFileFixture::shownTitle(window.form()),
             QStringLiteral("buck.ferolan — Ferolan"));
    QVERIFY(ReadBack(path) == window.form().State());
    QCOMPARE(files.saveDialogProposals, QStringList());  // saved to its file without asking
    QCOMPARE(window.errorBoxes, QStringList());
}

void DesignFilesWindowTest::save_as_of_a_design_without_a_file_names_the_window() {
    WindowFixture window;
    DesignFileFixture files;
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("90"));
    window.pressTab();
    files.nameToSave = files.path(QStringLiteral("buck-90mA"));
    QTest::keySequence(&window.form(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    const QString path = files.path(QStringLiteral("buck-90mA.ferolan"));
    QCOMPARE(window.form().Files()->FilePath(), path);
    QCOMPARE(DesignFileFixture::shownTitle(window.form()),
             QStringLiteral("buck-90mA.ferolan — Ferolan"));
    QVERIFY(!window.form().isWindowModified());
    QVERIFY(ReadBack(path) == window.form().State());
    QCOMPARE(window.form().State().at(Input::current), 90);
    QCOMPARE(RecentDesigns(), QStringList{path});

    // From now on the design has a file: a change marks it.
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("95"));
    QCOMPARE(DesignFileFixture::shownTitle(window.form()),
             QStringLiteral("buck-90mA.ferolan* — Ferolan"));
}

// Qt reads "[*]" in a title as the place of the modified mark.
void DesignFilesWindowTest::file_name_with_brackets_shows_as_written() {
    WindowFixture window;
    DesignFileFixture files;
    QVERIFY(
        window.form().Files()->Open(files.write(QStringLiteral("a[*]b.ferolan"), StartState())));
    QCOMPARE(DesignFileFixture::shownTitle(window.form()),
             QStringLiteral("a[*]b.ferolan — Ferolan"));
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("75"));
    QCOMPARE(DesignFileFixture::shownTitle(window.form()),
             QStringLiteral("a[*]b.ferolan* — Ferolan"));
}

void DesignFilesWindowTest::dialogs_start_where_the_design_lives() {
    WindowFixture window;
    DesignFileFixture files;
    window.form().Files()->SaveAs();
    QCOMPARE(files.saveDialogProposals,
             QStringList{QDir::home().filePath(QStringLiteral("Entwurf.ferolan"))});

    const QString path = files.write(QStringLiteral("buck.ferolan"), StartState());
    RememberDesign(path);
    window.form().Files()->SaveAs();  // no file yet: the folder of the design used last
    QCOMPARE(files.saveDialogProposals.last(), files.path(QStringLiteral("Entwurf.ferolan")));
    QVERIFY(window.form().Files()->Open(path));
    window.form().Files()->SaveAs();
    QCOMPARE(files.saveDialogProposals.last(), path);
    QTest::keySequence(&window.form(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(files.openDialogFolders, QStringList{files.folder()});
}

void DesignFilesWindowTest::closing_a_changed_design_asks_first_data() {
    QTest::addColumn<UnsavedAnswer>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::addRow("save") << UnsavedAnswer::Save << false << true << true;
    QTest::addRow("discard") << UnsavedAnswer::Discard << false << true << false;
    QTest::addRow("cancel") << UnsavedAnswer::Cancel << false << false << false;
    QTest::addRow("save that fails") << UnsavedAnswer::Save << true << false << false;
}

void DesignFilesWindowTest::closing_a_changed_design_asks_first() {
    QFETCH(UnsavedAnswer, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    WindowFixture window;
    DesignFileFixture files;
    QDir(files.folder()).mkdir(QStringLiteral("designs"));
    const QString path = files.write(QStringLiteral("designs/buck.ferolan"), StartState());
    QVERIFY(window.form().Files()->Open(path));
    window.find<QRadioButton>(QStringLiteral("RadioButton2"))->click();
    const QByteArray before = DesignFileFixture::read(path);
    if (saveFails) {  // the folder has become a file: the design cannot be written back
        QDir(files.path(QStringLiteral("designs"))).removeRecursively();
        files.write(QStringLiteral("designs"), QByteArray("not a folder"));
    }

    files.answers = {answer};
    QCOMPARE(window.form().windowHandle()->close(), closed);
    QCOMPARE(files.questions, QStringList{"buck.ferolan"});
    QCOMPARE(window.form().isVisible(), !closed);
    QCOMPARE(window.form().isWindowModified(), !saved);
    QCOMPARE(window.errorBoxes.size(), saveFails ? 1 : 0);
    if (saved)
        QCOMPARE(ReadBack(path).mode, cmStepUp);
    else if (!saveFails)
        QCOMPARE(DesignFileFixture::read(path), before);
}

void DesignFilesWindowTest::closing_an_unchanged_design_asks_nothing() {
    WindowFixture window;
    DesignFileFixture files;
    QVERIFY(window.form().Files()->Open(files.write(QStringLiteral("a.ferolan"), StartState())));
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("70"));
    QTest::keySequence(&window.form(), QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(window.form().windowHandle()->close());
    QCOMPARE(files.questions, QStringList());
}

// Each answer on each way of opening: the menu asks before its file dialog opens, the recent
// designs and a drop before the file is read.
void DesignFilesWindowTest::opening_another_file_over_a_changed_design_asks_first_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<UnsavedAnswer>("answer");
    const std::pair<const char*, UnsavedAnswer> answers[] = {{"save", UnsavedAnswer::Save},
                                                             {"discard", UnsavedAnswer::Discard},
                                                             {"cancel", UnsavedAnswer::Cancel}};
    for (const char* route : {"menu", "recent", "drop"}) {
        for (const auto& [name, answer] : answers)
            QTest::addRow("%s, %s", route, name) << route << answer;
    }
}

void DesignFilesWindowTest::opening_another_file_over_a_changed_design_asks_first() {
    QFETCH(QString, route);
    QFETCH(UnsavedAnswer, answer);
    WindowFixture window;
    DesignFileFixture files;
    const QString other = files.write(QStringLiteral("boost.ferolan"), StepUpDesign());
    RememberDesign(other);
    const QString path = files.write(QStringLiteral("buck.ferolan"), StartState());
    QVERIFY(window.form().Files()->Open(path));  // now first in the list, boost.ferolan second
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("410"));
    window.pressTab();
    const DesignState changed = window.form().State();

    files.answers = {answer};
    files.fileToOpen = other;
    if (route == QLatin1String("menu")) {
        QTest::keySequence(&window.form(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(files.openDialogFolders.size(), answer == UnsavedAnswer::Cancel ? 0 : 1);
    } else if (route == QLatin1String("recent")) {
        OpenRecentByKeys(window.form(), 2);
    } else {
        const std::unique_ptr<QMimeData> data(Files({other}));
        QVERIFY(Drop(&window.form(), *data).dropAccepted);
    }
    QTRY_COMPARE(files.questions, QStringList{"buck.ferolan"});

    if (answer == UnsavedAnswer::Cancel) {
        QVERIFY(window.form().State() == changed);
        QCOMPARE(window.form().Files()->FilePath(), path);
        QVERIFY(window.form().isWindowModified());
        QVERIFY(ReadBack(path) == StartState());
    } else {
        QTRY_COMPARE(window.form().Files()->FilePath(), other);
        QVERIFY(window.form().State() == StepUpDesign());
        QCOMPARE(DesignFileFixture::shownTitle(window.form()),
                 QStringLiteral("boost.ferolan — Ferolan"));
        QVERIFY(ReadBack(path) == (answer == UnsavedAnswer::Save ? changed : StartState()));
    }
    QCOMPARE(window.errorBoxes, QStringList());
}

void DesignFilesWindowTest::recent_designs_list_each_file_once_newest_first() {
    WindowFixture window;
    DesignFileFixture files;
    QCOMPARE(ListedRecentDesigns(window.form()), QStringList());
    QVERIFY(!RecentMenuOf(window.form())->menuAction()->isEnabled());  // nothing to list

    const QString a = files.write(QStringLiteral("a.ferolan"), StartState());
    const QString b = files.write(QStringLiteral("b.ferolan"), StepUpDesign());
    QVERIFY(window.form().Files()->Open(a));
    QVERIFY(window.form().Files()->Open(b));
    QDir(files.folder()).mkdir(QStringLiteral("sub"));
    // The same file by another path is the same entry.
    QVERIFY(window.form().Files()->Open(files.path(QStringLiteral("sub/../a.ferolan"))));
    QCOMPARE(ListedRecentDesigns(window.form()), (QStringList{a, b}));
    QVERIFY(RecentMenuOf(window.form())->menuAction()->isEnabled());

    OpenProgramMenu(window.form());
    const QList<QAction*> entries = RecentMenuOf(window.form())->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->text(), QStringLiteral("&1 ") + a);
    QCOMPARE(entries[1]->text(), QStringLiteral("&2 ") + b);
    ProgramMenuOf(window.form())->close();

    OpenRecentByKeys(window.form(), 2);
    QTRY_COMPARE(window.form().Files()->FilePath(), b);
    QVERIFY(window.form().State() == StepUpDesign());
    QCOMPARE(ListedRecentDesigns(window.form()), (QStringList{b, a}));
}

void DesignFilesWindowTest::recent_designs_keep_only_the_newest_and_existing_files() {
    WindowFixture window;
    DesignFileFixture files;
    QStringList written;
    for (int i = 1; i <= kMostRecentDesigns + 2; ++i) {
        written.prepend(files.write(QStringLiteral("%1.ferolan").arg(i), StartState()));
        QVERIFY(window.form().Files()->Open(written.first()));
    }
    QCOMPARE(ListedRecentDesigns(window.form()), written.mid(0, kMostRecentDesigns));

    QFile::remove(written[1]);
    QFile::rename(written[3], written[3] + QStringLiteral(".old"));
    const QStringList left = {written[0], written[2], written[4],
                              written[5], written[6], written[7]};
    QCOMPARE(ListedRecentDesigns(window.form()), left);
    QCOMPARE(QSettings().value(QStringLiteral("recentDesigns")).toStringList(), left);
}

void DesignFilesWindowTest::recent_designs_outlive_the_window() {
    DesignFileFixture files;
    const QString path = files.write(QStringLiteral("kept.ferolan"), StartState());
    {
        WindowFixture window;
        files.nameToSave = path;
        QVERIFY(window.form().Files()->SaveAs());
    }
    WindowFixture window;
    QCOMPARE(ListedRecentDesigns(window.form()), QStringList{path});
    QCOMPARE(window.form().windowTitle(), QStringLiteral("Ferolan"));  // nothing else is kept
}

// The window's face, and a series box, whose text field would otherwise take the file's name.
void DesignFilesWindowTest::dropped_design_file_opens_data() {
    QTest::addColumn<QString>("target");
    QTest::addRow("on the window") << "Form1";
    QTest::addRow("on a series box") << "pr_div";
    QTest::addRow("on the schematic") << "Image1";
}

void DesignFilesWindowTest::dropped_design_file_opens() {
    QFETCH(QString, target);
    WindowFixture window;
    DesignFileFixture files;
    const QString path = files.write(QStringLiteral("dropped.ferolan"), StepUpDesign());
    QWidget* widget =
        target == QLatin1String("Form1") ? &window.form() : window.find<QWidget>(target);
    if (auto* box = qobject_cast<QComboBox*>(widget)) widget = box->lineEdit();
    const QString textBefore =
        target == QLatin1String("pr_div") ? static_cast<QLineEdit*>(widget)->text() : QString();

    const std::unique_ptr<QMimeData> data(Files({path}));
    const DropOutcome outcome = Drop(widget, *data);
    QVERIFY(outcome.enterAccepted);
    QVERIFY(outcome.dropAccepted);
    QTRY_COMPARE(window.form().Files()->FilePath(), path);
    QVERIFY(window.form().State() == StepUpDesign());
    if (target == QLatin1String("pr_div"))
        QCOMPARE(static_cast<QLineEdit*>(widget)->text(), textBefore);
}

void DesignFilesWindowTest::drag_of_anything_but_one_file_is_refused() {
    WindowFixture window;
    DesignFileFixture files;
    const QString a = files.write(QStringLiteral("a.ferolan"), StepUpDesign());
    const QString b = files.write(QStringLiteral("b.ferolan"), StepUpDesign());
    QMimeData text;
    text.setText(QStringLiteral("12"));
    const std::unique_ptr<QMimeData> two(Files({a, b}));
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.org/a.ferolan"))});
    for (const QMimeData* data :
         {static_cast<const QMimeData*>(&text), static_cast<const QMimeData*>(two.get()),
          static_cast<const QMimeData*>(&link)}) {
        QVERIFY(!Drop(&window.form(), *data).enterAccepted);
    }
    QApplication::processEvents();
    QCOMPARE(window.form().Files()->FilePath(), QString());
    QVERIFY(window.form().State() == StartState());
}

QTEST_MAIN(DesignFilesWindowTest)
#include "tst_designfiles_window.moc"
