// Writing a KiCad project: the names KiCad takes, a design without a result refused with its
// reason, a folder that cannot be written refused in the program's words, and the files that
// stand there replaced only by a complete new set.

#include <signal.h>
#include <sys/resource.h>

#include <QDirIterator>

#include "files/designfile.h"
#include "kicadtestsupport.h"
#include "tests/cli/clitestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

// The files in a folder, hidden ones too, without the folder's own entries.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Files may grow to `bytes` while it lives: a longer write fails with EFBIG instead of ending
// the process, as on a file system that takes no larger file.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

class KicadFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void project_names_are_safe_for_kicad_data();
    void project_names_are_safe_for_kicad();
    void a_design_without_a_result_is_refused_with_its_reason();
    void a_path_that_is_no_folder_is_refused_in_the_programs_words();
    void a_failed_write_leaves_the_files_that_stood_there();
    void a_design_file_named_with_spaces_and_umlauts_gives_a_project_that_opens();
};

void KicadFolderTest::project_names_are_safe_for_kicad_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // The rule: the file's name without folder and extension, umlauts and ß written out, any
    // other character but ASCII letters, digits, '-' and '_' (a run of them) as one '_'.
    QTest::addRow("plain") << "buck-5V_1.ferolan"
                           << "buck-5V_1";
    QTest::addRow("spaces") << "my converter 2.ferolan"
                            << "my_converter_2";
    QTest::addRow("umlauts") << "Wandler für Übermorgen, süß.json"
                             << "Wandler_fuer_Uebermorgen_suess";
    QTest::addRow("in a folder with a dot") << "designs.old/5V.ferolan"
                                            << "5V";
    QTest::addRow("other letters") << "Ωmega – 2.ferolan"
                                   << "_mega_2";
    QTest::addRow("no extension") << "README"
                                  << "README";
    QTest::addRow("no name") << ""
                             << "ferolan";
    QTest::addRow("nothing KiCad takes") << "€ $.json"
                                         << "ferolan";
}

void KicadFolderTest::project_names_are_safe_for_kicad() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(kicad::ProjectName(file.toStdString())), name);
}

void KicadFolderTest::a_design_without_a_result_is_refused_with_its_reason() {
    QTemporaryDir temporary;
    const QString folder = temporary.path() + QStringLiteral("/out");
    // A Step-Up's output below its input: the switching times come out negative.
    const Outcome outcome =
        RunCli({"--kicad", folder, "--set", "mode=step-up", "--set", "output_voltage_V=3"});
    QCOMPARE(outcome.status, 1);
    QVERIFY2(Text(outcome.err).contains(QStringLiteral("Step-Up")), outcome.err.c_str());
    QVERIFY(!QFileInfo::exists(folder));
}

void KicadFolderTest::a_path_that_is_no_folder_is_refused_in_the_programs_words() {
    QTemporaryDir temporary;
    const QString file = temporary.path() + QStringLiteral("/file");
    QFile(file).open(QIODevice::WriteOnly);
    const Outcome outcome = RunCli({"--kicad", file + QStringLiteral("/out")});
    QCOMPARE(outcome.status, 2);
    QCOMPARE(Text(outcome.err),
             QStringLiteral("ferolan: Fehler: Das KiCad-Projekt lässt sich nicht nach %1/out "
                            "schreiben: Ein Teil des Pfades ist kein Ordner.\n")
                 .arg(file));
    const Outcome named = RunCli({"--kicad", file});
    QCOMPARE(named.status, 2);
    QVERIFY2(Text(named.err).contains(QStringLiteral("Ein Teil des Pfades ist kein Ordner.")),
             named.err.c_str());
}

void KicadFolderTest::a_failed_write_leaves_the_files_that_stood_there() {
    QTemporaryDir temporary;
    const std::string folder = (temporary.path() + QStringLiteral("/out")).toStdString();
    const kicad::ProjectOutcome stepDown = kicad::MakeProject(PresetState(cmStepDown), "ferolan");
    const kicad::ProjectOutcome stepUp = kicad::MakeProject(PresetState(cmStepUp), "ferolan");
    QVERIFY(stepDown.Made() && stepUp.Made());
    QVERIFY(!kicad::WriteProjectFolder(folder, stepDown));
    const QString schematic = QString::fromStdString(folder) + QStringLiteral("/ferolan.kicad_sch");
    const ExportedProject reader(PresetState(cmStepDown));
    const QString before = reader.Read(schematic);
    QVERIFY(before.contains(QStringLiteral("Step-Down")));
    const QStringList files = Entries(QString::fromStdString(folder));
    QCOMPARE(files.size(), int(stepDown.files.size()));

    // The schematic is the largest file: the new set fails while it is written.
    FileFailure failure;
    {
        const FileSizeLimit limit(4096);
        failure = kicad::WriteProjectFolder(folder, stepUp);
    }
    QCOMPARE(failure.error, EFBIG);
    QCOMPARE(reader.Read(schematic), before);
    QCOMPARE(Entries(QString::fromStdString(folder)), files);

    QVERIFY(!kicad::WriteProjectFolder(folder, stepUp));
    QVERIFY(reader.Read(schematic).contains(QStringLiteral("Step-Up")));
    QCOMPARE(Entries(QString::fromStdString(folder)), files);
}

void KicadFolderTest::a_design_file_named_with_spaces_and_umlauts_gives_a_project_that_opens() {
    QTemporaryDir temporary;
    const DesignState state = PresetState(cmStepUpDown);
    const Evaluation evaluation = Evaluate(state);
    const QString design = temporary.path() + QStringLiteral("/Mein Wandler für 5 V.ferolan");
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(
        WriteDesign(state, evaluation, ComputeRatings(evaluation.record))));
    file.close();
    const QString folder = temporary.path() + QStringLiteral("/KiCad-Ausgabe für Jörg");
    const Outcome outcome = RunCli({"--kicad", folder, design});
    QCOMPARE(outcome.status, 0);
    QVERIFY2(outcome.err.empty(), outcome.err.c_str());
    QCOMPARE(Entries(folder), (QStringList{"Mein_Wandler_fuer_5_V.kicad_pro",
                                           "Mein_Wandler_fuer_5_V.kicad_sch", "ferolan-parts.lib",
                                           "ferolan.kicad_sym", "mc34063.lib", "sym-lib-table"}));

    SKIP_WITHOUT_KICAD_CLI();
    QTemporaryDir config;
    const QString report = temporary.path() + QStringLiteral("/erc.rpt");
    const Run run = RunProgram(
        KicadCli(),
        {"sch", "erc", "-o", report, folder + QStringLiteral("/Mein_Wandler_fuer_5_V.kicad_sch")},
        config.path());
    QVERIFY2(run.status == 0, qPrintable(run.out));
    QFile rpt(report);
    QVERIFY(rpt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(rpt.readAll());
    QVERIFY2(text.contains(QStringLiteral("ERC messages: 0 ")), qPrintable(text));
}

QTEST_GUILESS_MAIN(KicadFolderTest)
#include "tst_kicadfolder.moc"
