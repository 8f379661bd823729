// The window's item "Als KiCad-Projekt exportieren…": where it sits, the project it writes into
// the folder chosen (named after the design's file), and what it says when the design has no
// result or the folder cannot be written. The dialogs are answered by the fixture.

#include <QApplication>
#include <QMenu>

#include "designfilefixture.h"
#include "ui/kicadexport.h"
#include "ui/programmenu.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::DesignFileFixture;
using ferolan::testing::WindowFixture;

namespace {

QAction* KicadItemOf(const TForm1& form) {
    return form.findChild<QAction*>(QStringLiteral("mi_kicad"));
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

class KicadExportTest : public QObject {
    Q_OBJECT

  private slots:
    void item_sits_beside_the_report();
    void chosen_folder_receives_the_project_named_after_the_design_file();
    void cancelled_dialog_writes_nothing();
    void design_without_a_result_is_refused_with_its_reason();
    void folder_that_cannot_be_written_is_said_in_the_error_box();
};

void KicadExportTest::item_sits_beside_the_report() {
    WindowFixture window;
    const QList<QAction*> items = window.form().Menu()->Menu()->actions();
    QAction* report = window.form().findChild<QAction*>(QStringLiteral("mi_report"));
    QAction* kicad = KicadItemOf(window.form());
    QVERIFY(report != nullptr && kicad != nullptr);
    QCOMPARE(kicad->text(), QStringLiteral("Als &KiCad-Projekt exportieren…"));
    QCOMPARE(items.indexOf(kicad), items.indexOf(report) + 1);
}

void KicadExportTest::chosen_folder_receives_the_project_named_after_the_design_file() {
    WindowFixture window;
    DesignFileFixture files;
    DesignState state = StartState();
    ChooseMode(state, cmInverter);
    QVERIFY(window.form().Files()->Open(
        files.write(QStringLiteral("Wandler für −5 V.ferolan"), state)));
    files.exportFolder = files.path(QStringLiteral("KiCad"));
    KicadItemOf(window.form())->trigger();
    QCOMPARE(files.exportDialogFolders, QStringList{files.folder()});
    QCOMPARE(window.errorBoxes, QStringList());
    QCOMPARE(files.informations.size(), 1);
    QVERIFY(files.informations.constFirst().contains(files.exportFolder));
    QCOMPARE(
        FilesIn(files.exportFolder),
        (QStringList{"Wandler_fuer_5_V.kicad_pro", "Wandler_fuer_5_V.kicad_sch",
                     "ferolan-parts.lib", "ferolan.kicad_sym", "mc34063.lib", "sym-lib-table"}));
    const QByteArray schematic =
        DesignFileFixture::read(files.exportFolder + QStringLiteral("/Wandler_fuer_5_V.kicad_sch"));
    QVERIFY(schematic.contains("Voltage-Inverting"));
}

void KicadExportTest::cancelled_dialog_writes_nothing() {
    WindowFixture window;
    DesignFileFixture files;
    KicadItemOf(window.form())->trigger();
    QCOMPARE(files.exportDialogFolders, QStringList{QDir::homePath()});
    QCOMPARE(files.informations, QStringList());
    QCOMPARE(window.errorBoxes, QStringList());
    QCOMPARE(FilesIn(files.folder()), QStringList());
}

void KicadExportTest::design_without_a_result_is_refused_with_its_reason() {
    WindowFixture window;
    DesignFileFixture files;
    DesignState state = StartState();
    ChooseMode(state, cmStepUp);
    state.at(Input::ua) = 3;  // below the input: the switching times come out negative
    window.form().SetState(state);
    files.exportFolder = files.path(QStringLiteral("KiCad"));
    KicadItemOf(window.form())->trigger();
    QCOMPARE(window.errorBoxes.size(), 1);
    QVERIFY2(window.errorBoxes.constFirst().contains(QStringLiteral("Step-Up")),
             qPrintable(window.errorBoxes.constFirst()));
    QVERIFY(!QFileInfo::exists(files.exportFolder));
}

void KicadExportTest::folder_that_cannot_be_written_is_said_in_the_error_box() {
    WindowFixture window;
    DesignFileFixture files;
    const QString file = files.write(QStringLiteral("not a folder"), QByteArray("x"));
    QCOMPARE(ExportKicadProject(window.form(), file),
             QStringLiteral("Das KiCad-Projekt lässt sich nicht nach %1 schreiben: Ein Teil "
                            "des Pfades ist kein Ordner.")
                 .arg(file));
}

QTEST_MAIN(KicadExportTest)
#include "tst_kicad_export.moc"
