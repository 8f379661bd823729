// The design report: opened from the window's menu or its shortcut, it follows what is typed
// in the window; it exports PDF, HTML and CSV that read back, says why an export failed and
// leaves no file then, copies itself as text and prints; a design without ratings says why;
// and the window module writes a design file's report without a window.

#include <dlfcn.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <algorithm>

#include "cli/windowmodule.h"
#include "engine/messages.h"
#include "engine/ratingstexts.h"
#include "files/designfile.h"
#include "series/engformat.h"
#include "tests/utf8text.h"
#include "ui/programmenu.h"
#include "ui/report/printmodule.h"
#include "ui/report/reportdialogs.h"
#include "ui/report/reportformats.h"
#include "ui/report/reportitem.h"
#include "ui/report/reporttext.h"
#include "ui/report/reportwidgets.h"
#include "ui/report/reportwindow.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::Text;
using ferolan::testing::WindowFixture;

Q_DECLARE_METATYPE(ferolan::ExportFormat)
Q_DECLARE_METATYPE(ferolan::TConverterMode)

namespace {

// A sentence without numbers reads as it stands.
QString Plain(std::string_view sentence) {
    return Text(sentence);
}

ReportWindow& OpenWithShortcut(WindowFixture& window) {
    QTest::keySequence(QApplication::focusWidget(), ReportShortcut());
    auto* report = window.form().findChild<ReportWindow*>();
    if (report == nullptr) qFatal("Ctrl+R opened no report");
    if (!QTest::qWaitForWindowActive(report)) qWarning("the report did not become active");
    return *report;
}

// Back in the calculator after the report took the focus, as a click into it brings the user.
void BackToCalculator(WindowFixture& window) {
    window.form().activateWindow();
    if (!QTest::qWaitForWindowActive(&window.form())) qWarning("the calculator stayed inactive");
}

const BomRow* Part(const Report& report, const QString& name, const QString& subscript = {}) {
    for (const BomRow& row : report.bom) {
        if (row.reference == PartReference{name, subscript}) return &row;
    }
    return nullptr;
}

// Types into the window as a user does: a field's name and its keys, or "lock" for a click on
// the padlock.
void Type(WindowFixture& window, const QStringList& typing) {
    for (qsizetype i = 0; i < typing.size(); ++i) {
        if (typing[i] == "lock") {
            QTest::mouseClick(window.find<QWidget>("lb_lock"), Qt::LeftButton);
        } else {
            window.typeOver(typing[i], typing[i + 1]);
            ++i;
        }
    }
}

const ReportLine* RatingLine(const Report& report, const QString& label) {
    for (const ReportLine& line : report.ratings) {
        if (line.label == label) return &line;
    }
    return nullptr;
}

// One CSV record per line (the report writes no line breaks inside a field), fields quoted
// as RFC 4180 quotes them.
QList<QStringList> ReadCsv(const QString& text, QChar separator) {
    QList<QStringList> records;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList fields{QString()};
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                fields.last() += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = !quoted;
            } else if (c == separator && !quoted) {
                fields.append(QString());
            } else {
                fields.last() += c;
            }
        }
        records.append(fields);
    }
    return records;
}

// The CSV's first table, the bill of materials: up to the first blank line, after which the
// worst case's tables follow.
QString BomTable(const QString& csv) {
    const qsizetype blank = csv.indexOf(QStringLiteral("\r\n\r\n"));
    return blank < 0 ? csv : csv.left(blank + 2);
}

QString Run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        if (exitCode != nullptr) *exitCode = -1;
        return {};
    }
    if (exitCode != nullptr) *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// pdfinfo and pdftotext come with poppler-utils (scripts/debian-packages.txt).
bool PdfIsValid(const QString& path, QString* title = nullptr) {
    int exitCode = 0;
    const QString info = Run(QStringLiteral("pdfinfo"), {path}, &exitCode);
    if (exitCode != 0) return false;
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption)
            .match(info);
    if (title != nullptr) *title = found.captured(1).trimmed();
    return info.contains(QRegularExpression(QStringLiteral("Pages:\\s*[1-9]")));
}

QString PdfText(const QString& path) {
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The module as the program loads it: a second copy of Ferolan's code, sharing Qt's libraries
// and the application this test runs.
FerolanWriteReport ModuleReportWriter() {
    void* module = dlopen(FEROLAN_WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) qFatal("cannot load the window module: %s", dlerror());
    return reinterpret_cast<FerolanWriteReport>(dlsym(module, kWriteReportSymbol));
}

// Marks every text of the report's contexts, as a translation would replace it.
class MarkingTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!QByteArray(context).startsWith("ferolan::Report")) return {};
        return "EN " + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

std::string DesignFile(TConverterMode mode) {
    DesignState state = StartState();
    ChooseMode(state, mode);
    const Evaluation evaluation = Evaluate(state);
    return WriteDesign(state, evaluation, ComputeRatings(evaluation.record));
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void nothing_of_the_report_is_built_until_it_is_opened();
    void menu_item_and_shortcut_open_the_same_report();
    void report_follows_what_is_typed_in_the_window_data();
    void report_follows_what_is_typed_in_the_window();
    void export_writes_a_file_that_reads_back_data();
    void export_writes_a_file_that_reads_back();
    void failed_export_says_why_and_leaves_no_file_data();
    void failed_export_says_why_and_leaves_no_file();
    void copy_as_text_puts_the_whole_report_on_the_clipboard();
    void language_change_sets_every_text_again();
    void printing_paints_the_report_on_the_chosen_printer();
    void print_module_asks_for_a_printer_and_paints_nothing_when_cancelled();
    void report_checks_the_highest_peak_at_the_input_that_sets_it_data();
    void report_checks_the_highest_peak_at_the_input_that_sets_it();
    void design_without_ratings_says_why_data();
    void design_without_ratings_says_why();
    void module_writes_the_report_of_a_design_file_data();
    void module_writes_the_report_of_a_design_file();
    void module_refuses_what_it_cannot_write_data();
    void module_refuses_what_it_cannot_write();
    void conditions_hold_the_transistor_only_in_step_up_down_data();
    void conditions_hold_the_transistor_only_in_step_up_down();
    void computed_divider_shows_three_figures();

  private:
    QTemporaryDir folder_;
    QString chosenPath_;
};

void ReportTest::init() {
    QVERIFY(folder_.isValid());
    chosenPath_.clear();
    SetSaveFileChooser([this](QWidget*, const QString&, const QString&) { return chosenPath_; });
    SetPrinting([](QWidget*, const QString&, const PagePainter&) {
        qWarning("the print dialog was asked for");
        return std::nullopt;
    });
}

void ReportTest::cleanup() {
    SetSaveFileChooser({});
    SetPrinting({});
    for (const QString& entry : Entries(folder_.path())) {
        const QString path = folder_.filePath(entry);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    }
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left behind");
}

void ReportTest::nothing_of_the_report_is_built_until_it_is_opened() {
    WindowFixture window;
    auto* item = window.form().findChild<QAction*>(QStringLiteral("mi_report"));
    QVERIFY(item != nullptr);
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QVERIFY(window.form().Menu()->Menu()->actions().contains(item));
    QVERIFY(window.form().findChild<ReportWindow*>() == nullptr);
    QVERIFY(window.form().findChild<WaveformView*>() == nullptr);
}

void ReportTest::menu_item_and_shortcut_open_the_same_report() {
    WindowFixture window;
    ReportWindow& report = OpenWithShortcut(window);
    QVERIFY(report.isVisible());
    QVERIFY(report.isWindow());
    report.close();
    window.form().findChild<QAction*>(QStringLiteral("mi_report"))->trigger();
    QTRY_VERIFY(report.isVisible());
    QCOMPARE(window.form().findChildren<ReportWindow*>().size(), 1);
}

void ReportTest::report_follows_what_is_typed_in_the_window_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("saturation");
    // Hand calculation after typing the output current: Ipeak = 2 × Iout × (ton/toff + 1),
    // Rsc = 0.33 V / Ipeak rounded to the nearest E12 value, and the inductor must not saturate
    // below the highest current limit an MC34063 sets, 0.35 V / Rsc (chosen), nor below Ipeak.
    // Step-Down 12 V → 5 V, 200 mA: Ipeak = 0.4 A, Rsc = 0.825 Ω → 0.82 Ω: 427 mA.
    QTest::newRow("Step-Down") << "RadioButton1"
                               << "200"
                               << "Sättigungsstrom ≥ 427 mA";
    // Step-Up 5 V → 12 V, 100 mA: ton/toff = (12 + 0.6 − 5) / (5 − 0.8) = 1.81,
    // Ipeak = 0.562 A, Rsc = 0.587 Ω → 0.56 Ω: 625 mA.
    QTest::newRow("Step-Up") << "RadioButton2"
                             << "100"
                             << "Sättigungsstrom ≥ 625 mA";
    // Inverter 5 V → −5 V, 100 mA: ton/toff = (5 + 0.6) / (5 − 0.8) = 1.33, Ipeak = 0.467 A,
    // Rsc = 0.707 Ω → 0.68 Ω: 515 mA.
    QTest::newRow("Inverter") << "RadioButton3"
                              << "100"
                              << "Sättigungsstrom ≥ 515 mA";
    // Step-Up/Down 5 V → 12 V, 100 mA: ton/toff = (12 + 2 × 0.6) / (5 − 2 × 0.8) = 3.88,
    // Ipeak = 0.976 A, Rsc = 0.338 Ω → 0.33 Ω: 1.06 A.
    QTest::newRow("Step-Up/Down") << "RadioButton4"
                                  << "100"
                                  << "Sättigungsstrom ≥ 1,06 A";
}

void ReportTest::report_follows_what_is_typed_in_the_window() {
    QFETCH(QString, mode);
    QFETCH(QString, current);
    QFETCH(QString, saturation);
    WindowFixture window;
    ReportWindow& report = OpenWithShortcut(window);
    QTest::mouseClick(window.find<QWidget>(mode), Qt::LeftButton);
    const Report before = report.Shown();
    BackToCalculator(window);
    window.typeOver("se_current", current);

    const Report& shown = report.Shown();
    QVERIFY(!(shown == before));
    // The window's report has its simulation section besides.
    Report built = BuildReport(window.form().State());
    QVERIFY(shown.simulation.has_value());
    built.simulation = shown.simulation;
    QVERIFY(shown == built);
    QCOMPARE(Part(shown, "L")->ratings.value(0), saturation);
    // The parts the window computes carry the window's own texts.
    const struct {
        const char* part;
        const char* computed;
        const char* chosen;
    } fields[] = {{"Ct", "ed_cap", "ed_e_cap"},
                  {"L", "ed_coil", "ed_e_coil"},
                  {"Cout", "ed_cout", "ed_e_cout"},
                  {"Rsc", "ed_rsc", "ed_e_rsc"}};
    for (const auto& field : fields) {
        QCOMPARE(Part(shown, field.part)->computed, window.text(field.computed));
        QCOMPARE(Part(shown, field.part)->chosen, window.text(field.chosen));
    }
    QCOMPARE(Part(shown, "R1")->chosen, window.text("ed_r1") + "Ohm");
    if (mode == "RadioButton4") {
        QCOMPARE(Part(shown, "R", "BE")->chosen, window.text("ed_e_rbe"));
        QCOMPARE(Part(shown, "R", "B")->chosen, window.text("ed_e_rb"));
        QVERIFY(Part(shown, "D1") != nullptr && Part(shown, "T") != nullptr);
    }

    // The window shows what its report holds.
    auto* bom = report.findChild<QTableWidget*>(QStringLiteral("tb_bom"));
    QVERIFY(bom->horizontalHeader()->isVisible());
    QCOMPARE(bom->rowCount(), int(shown.bom.size()));
    for (int row = 0; row < bom->rowCount(); ++row) {
        const BomRow& part = shown.bom[std::size_t(row)];
        QCOMPARE(bom->item(row, 0)->text(), part.reference.name);
        QCOMPARE(bom->item(row, 3)->text(), part.chosen);
        QCOMPARE(bom->item(row, 5)->text(), part.ratings.join('\n'));
    }
    auto* summary = report.findChild<QTableWidget*>(QStringLiteral("tb_summary"));
    QVERIFY(summary->item(0, 1)->text().startsWith(shown.summary->outputVoltage + " ("));
    QCOMPARE(summary->item(1, 1)->text(), shown.summary->efficiency);
    QCOMPARE(report.findChild<WaveformView*>()->Shape(), shown.waveform);
}

void ReportTest::export_writes_a_file_that_reads_back_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("PDF") << ExportFormat::pdf << german << "bericht.pdf";
    QTest::newRow("HTML") << ExportFormat::html << german << "bericht.html";
    QTest::newRow("CSV, comma decimals") << ExportFormat::csv << german << "stückliste.csv";
    QTest::newRow("CSV, dot decimals, no extension typed")
        << ExportFormat::csv << QLocale(QLocale::English, QLocale::UnitedStates) << "stückliste";
}

void ReportTest::export_writes_a_file_that_reads_back() {
    QFETCH(ExportFormat, format);
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    WindowFixture window(locale);
    ReportWindow& report = OpenWithShortcut(window);
    BackToCalculator(window);
    window.typeOver("se_current", "200");
    const Report& shown = report.Shown();
    const QString chosenL = window.text("ed_e_coil");
    const QString saturation = Part(shown, "L")->ratings.value(0);
    QVERIFY(saturation.startsWith("Sättigungsstrom ≥ 427"));  // 0.35 V / 0.82 Ω

    chosenPath_ = folder_.filePath(name);
    const char* button = format == ExportFormat::pdf    ? "bt_pdf"
                         : format == ExportFormat::html ? "bt_html"
                                                        : "bt_csv";
    QTest::mouseClick(report.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(window.errorBoxes, QStringList());
    const QString path = FormatOfPath(chosenPath_) ? chosenPath_ : chosenPath_ + ".csv";
    QCOMPARE(Entries(folder_.path()), QStringList{QFileInfo(path).fileName()});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Only the CSV starts with the UTF-8 byte-order mark, which spreadsheets on Windows need.
    QCOMPARE(bytes.startsWith(kUtf8ByteOrderMark), format == ExportFormat::csv);
    const QString text = QString::fromUtf8(bytes);  // drops the mark

    switch (format) {
        case ExportFormat::pdf: {
            QString title;
            QVERIFY2(PdfIsValid(path, &title), "pdfinfo does not accept the PDF");
            QCOMPARE(title, "Ferolan – Entwurfsbericht: Step-Down");
            const QString pdfText = PdfText(path);
            for (const QString& expected : {QString("Stückliste"), chosenL, saturation,
                                            shown.summary->efficiency, shown.warnings.value(0)})
                QVERIFY2(pdfText.contains(expected.left(40)), qPrintable(expected));
            break;
        }
        case ExportFormat::html:
            QVERIFY(text.startsWith("<!DOCTYPE html>"));
            for (const QString& expected :
                 {chosenL, saturation, shown.summary->efficiency, shown.summary->outputRange})
                QVERIFY2(text.contains(expected.toHtmlEscaped()), qPrintable(expected));
            // The schematic, the waveform, the worst case's two curves and three histograms
            // travel inside the file.
            QCOMPARE(text.count("src=\"data:image/svg+xml;base64,"), 2 + 2 + 3);
            break;
        case ExportFormat::csv: {
            const QChar separator = locale.decimalPoint() == "," ? u';' : u',';
            const QList<QStringList> records = ReadCsv(BomTable(text), separator);
            QVERIFY(text.contains(QStringLiteral("\r\nUngünstigste Fälle\r\n")));
            QCOMPARE(records.value(0), (QStringList{"Referenz", "Bauteil", "Berechnet", "Gewählt",
                                                    "Reihe", "Belastung"}));
            QCOMPARE(records.size(), qsizetype(shown.bom.size()) + 1);
            for (const QStringList& record : records) QCOMPARE(record.size(), 6);
            const auto l = std::find_if(records.begin(), records.end(),
                                        [](const QStringList& r) { return r[0] == "L"; });
            QVERIFY(l != records.end());
            QCOMPARE((*l)[2], window.text("ed_coil"));
            QCOMPARE((*l)[3], chosenL);
            QCOMPARE((*l)[4], QString("E6"));
            QVERIFY((*l)[5].startsWith(saturation + "; "));
            break;
        }
    }
}

void ReportTest::failed_export_says_why_and_leaves_no_file_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("folder that does not exist") << "missing";
    QTest::newRow("name of a folder") << "folder";
    QTest::newRow("read-only folder") << "read-only";
}

void ReportTest::failed_export_says_why_and_leaves_no_file() {
    QFETCH(QString, failure);
    QDir folder(folder_.path());
    QString path;
    if (failure == "missing") {
        path = folder.filePath("nowhere/bericht.pdf");
    } else if (failure == "folder") {
        QVERIFY(folder.mkdir("bericht.pdf"));
        path = folder.filePath("bericht.pdf");
    } else {
        if (geteuid() == 0) QSKIP("root writes into read-only folders");
        QVERIFY(folder.mkdir("locked"));
        QVERIFY(
            QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        path = folder.filePath("locked/bericht.pdf");
    }
    const QStringList before = Entries(folder_.path());
    const QString parent = QFileInfo(path).absolutePath();
    const QStringList beforeInParent = Entries(parent);

    WindowFixture window;
    ReportWindow& report = OpenWithShortcut(window);
    chosenPath_ = path;
    QTest::mouseClick(report.findChild<QPushButton*>("bt_pdf"), Qt::LeftButton);
    QCOMPARE(window.errorBoxes.size(), 1);
    QVERIFY2(window.errorBoxes[0].contains(QDir::toNativeSeparators(path)),
             qPrintable(window.errorBoxes[0]));
    QCOMPARE(Entries(folder_.path()), before);
    QCOMPARE(Entries(parent), beforeInParent);
    QVERIFY(report.isVisible());
}

void ReportTest::copy_as_text_puts_the_whole_report_on_the_clipboard() {
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>("RadioButton4"), Qt::LeftButton);
    ReportWindow& report = OpenWithShortcut(window);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(report.findChild<QPushButton*>("bt_copy"), Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, ReportText(report.ForExport()));
    QVERIFY(text.startsWith("Ferolan – Entwurfsbericht: Step-Up/Down\n"));
    // The bill of materials pastes into a spreadsheet: one part a line, its columns by tabs.
    const QString rbe = QString("R_BE\tBasis-Emitter-Widerstand\t%1\t%2\tE12\t\n")
                            .arg(window.text("ed_rbe"), window.text("ed_e_rbe"));
    QVERIFY2(text.contains(rbe), qPrintable(text));
    QVERIFY(text.contains(report.Shown().summary->efficiency));
}

void ReportTest::language_change_sets_every_text_again() {
    WindowFixture window;
    ReportWindow& report = OpenWithShortcut(window);
    auto* item = window.form().findChild<QAction*>(QStringLiteral("mi_report"));
    auto* bom = report.findChild<QTableWidget*>(QStringLiteral("tb_bom"));
    auto* conditions = report.findChild<QTableWidget*>(QStringLiteral("tb_conditions"));
    const auto texts = [&] {
        return QStringList{item->text(), report.findChild<QPushButton*>("bt_pdf")->text(),
                           bom->horizontalHeaderItem(0)->text(), conditions->item(0, 0)->text(),
                           report.Shown().conditions[0].label};
    };
    const QStringList german{"Bericht…", "Als &PDF speichern…", "Referenz", "Eingangsspannung",
                             "Eingangsspannung"};
    QCOMPARE(texts(), german);

    MarkingTranslator english;
    QCoreApplication::installTranslator(&english);
    QApplication::processEvents();
    QStringList marked;
    for (const QString& text : german) marked << "EN " + text;
    QCOMPARE(texts(), marked);

    QCoreApplication::removeTranslator(&english);
    QApplication::processEvents();
    QCOMPARE(texts(), german);
}

void ReportTest::printing_paints_the_report_on_the_chosen_printer() {
    WindowFixture window;
    ReportWindow& report = OpenWithShortcut(window);
    const QString path = folder_.filePath("gedruckt.pdf");
    enum { cancel, print, fail } choice = cancel;
    QString title;
    SetPrinting([&](QWidget*, const QString& documentTitle,
                    const PagePainter& paint) -> std::optional<QString> {
        title = documentTitle;
        if (choice == cancel) return std::nullopt;
        if (choice == fail) return QString("Der Drucker ist aus.");
        QPdfWriter printer(path);
        if (!paint(printer)) return QString("nicht gemalt");
        return std::nullopt;
    });
    auto* button = report.findChild<QPushButton*>("bt_print");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(title, QString("Ferolan – Entwurfsbericht: Step-Down"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window.errorBoxes, QStringList());

    choice = print;
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(PdfIsValid(path));
    QVERIFY(PdfText(path).contains(Part(report.Shown(), "L")->ratings.value(0)));
    QCOMPARE(window.errorBoxes, QStringList());

    choice = fail;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(window.errorBoxes, QStringList{"Der Drucker ist aus."});

    // Without a stand-in, the window looks for the print module beside the file its code was
    // loaded from; this test program has none beside it, and says so.
    SetPrinting({});
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(window.errorBoxes.size(), 2);
    QVERIFY2(window.errorBoxes[1].contains("Druckmodul") &&
                 window.errorBoxes[1].contains(kPrintModuleName),
             qPrintable(window.errorBoxes[1]));
}

void ReportTest::print_module_asks_for_a_printer_and_paints_nothing_when_cancelled() {
    void* module = dlopen(FEROLAN_PRINT_MODULE, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(module != nullptr, dlerror());
    const auto printPages = reinterpret_cast<FerolanPrintPages>(dlsym(module, kPrintPagesSymbol));
    QVERIFY(printPages != nullptr);
    // The system's print dialog is modal: closed like a user's Escape once it shows.
    bool dialogShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogShown = true;
            dialog->close();
        }
    });
    closer.start(20);
    int painted = 0;
    const auto paint = [](QPagedPaintDevice&, void* count) {
        ++*static_cast<int*>(count);
        return true;
    };
    QCOMPARE(printPages(nullptr, "Ferolan", paint, &painted), kPrintCancelled);
    QVERIFY(dialogShown);
    QCOMPARE(painted, 0);
}

void ReportTest::report_checks_the_highest_peak_at_the_input_that_sets_it_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typing");  // field, keys, ...; "lock" clicks the padlock
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("peak");  // the window's I'peak field
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("parts");  // that carry the peak, with the line that says so
    // The switch keeps the ton worked at Uinmin, so the current rises highest at Uinmax:
    // I'peak = Ipeak × Dmax / Dmin, through switch, inductor and diodes alike.
    // Step-Down 10 … 20 V to 5 V, 200 mA: Ipeak = 0.4 A, I'peak = 0.4 × 14.2 / 4.2 = 1.35 A, within
    // the switch's 1.5 A.
    QTest::newRow("Step-Down 10 … 20 V, 200 mA")
        << "RadioButton1"
        << QStringList{"lock", "se_ui_max", "20", "se_ui_min", "10", "se_current", "200"}
        << "Höchster Spitzenstrom des Schalters, bei Uin = 20 V"
        << "1,35 A" << true << "20 V"
        << QStringList{"L",       "Spitzenstrom 1,35 A",        "D", "Spitzenstrom 1,35 A",
                       "MC34063", "Schalterspitzenstrom 1,35 A"};
    // Step-Up/Down 4.5 … 9 V to 12 V, 100 mA: Ipeak = 0.2 × (1 + 13.2 / 2.9) = 1.11 A, which
    // the window judges within 1.5 A; I'peak = 1.11 × 7.4 / 2.9 = 2.83 A is not.
    QTest::newRow("Step-Up/Down 4.5 … 9 V, 100 mA")
        << "RadioButton4" << QStringList{"lock",       "se_ui_max", "9",          "se_ui_min", "4",
                                         "se_uin_min", "5",         "se_current", "100"}
        << "Höchster Spitzenstrom des Schalters, bei Uin = 9 V"
        << "2,83 A" << false << "9 V"
        << QStringList{"T",       "Spitzenstrom 2,83 A",        "L",  "Spitzenstrom 2,83 A",
                       "D1",      "Spitzenstrom 2,83 A",        "D2", "Spitzenstrom 2,83 A",
                       "MC34063", "Schalterspitzenstrom 2,83 A"};
}

void ReportTest::report_checks_the_highest_peak_at_the_input_that_sets_it() {
    QFETCH(QString, mode);
    QFETCH(QStringList, typing);
    QFETCH(QString, check);
    QFETCH(QString, peak);
    QFETCH(bool, passed);
    QFETCH(QString, input);
    QFETCH(QStringList, parts);
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>(mode), Qt::LeftButton);
    Type(window, typing);
    QCOMPARE(window.text("ed_ipeak2"), peak);
    // The window's own check of Ipeak stays as it is: black, without a hint.
    QCOMPARE(window.textColour("ed_cpeak"), window.textColour("ed_ton"));
    QVERIFY(!window.messages().contains(Plain(messages::kPeakCurrent)));

    ReportWindow& report = OpenWithShortcut(window);
    const Report& shown = report.Shown();
    QCOMPARE(shown.checks.size(), std::size_t(2));
    const CheckLine& peakCheck = shown.checks[1];
    QCOMPARE(peakCheck.label, check);
    QCOMPARE(peakCheck.value, peak);
    QCOMPARE(peakCheck.passed, passed);
    QVERIFY(peakCheck.judged);
    QCOMPARE(CheckVerdict(peakCheck), passed ? QString("eingehalten") : QString("überschritten"));
    const ReportLine* at =
        RatingLine(shown, Text(DescriptionFor(*KeyOfFigure(&Ratings::peak_input_V), shown.mode)));
    QVERIFY(at != nullptr);
    QCOMPARE(at->value, input);
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const BomRow* part = Part(shown, parts[i]);
        QVERIFY2(part != nullptr, qPrintable(parts[i]));
        QVERIFY2(part->ratings.contains(parts[i + 1]),
                 qPrintable(parts[i] + ": " + part->ratings.join(" | ")));
    }
    auto* checks = report.findChild<QTableWidget*>(QStringLiteral("tb_checks"));
    QCOMPARE(checks->item(1, 0)->text(), check);
    QCOMPARE(checks->item(1, 1)->text(), peak);
}

void ReportTest::design_without_ratings_says_why_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typing");  // field, keys, field, keys, ...
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("errorBoxes");
    using namespace ratingtexts;
    QTest::newRow("Step-Down above its input")
        << "RadioButton1" << QStringList{"se_ua", "20"} << Plain(kInvalidDesign) << 0;
    QTest::newRow("minimum above maximum")
        << "RadioButton1" << QStringList{"lock", "se_uin_min", "5"} << Plain(kMinAboveMax) << 0;
    QTest::newRow("Step-Up below its input")
        << "RadioButton2" << QStringList{"se_ua", "3"} << Plain(kNegativeTimes) << 0;
    // Uout 0 V with Uf = Usat gives ton/toff = −1: toff divides by zero.
    QTest::newRow("degenerate Step-Up")
        << "RadioButton2" << QStringList{"se_usat", "600", "se_ua", "0"} << Plain(kIncompleteDesign)
        << 1;
}

void ReportTest::design_without_ratings_says_why() {
    QFETCH(QString, mode);
    QFETCH(QStringList, typing);
    QFETCH(QString, reason);
    QFETCH(int, errorBoxes);
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>(mode), Qt::LeftButton);
    ReportWindow& report = OpenWithShortcut(window);
    QVERIFY(report.Shown().HasRatings());
    BackToCalculator(window);
    Type(window, typing);
    QCOMPARE(window.errorBoxes.size(), errorBoxes);

    const Report& shown = report.Shown();
    QCOMPARE(shown.noRatings, reason);
    QVERIFY(!shown.summary && !shown.waveform && shown.ratings.empty());
    for (const BomRow& row : shown.bom) QVERIFY(row.ratings.isEmpty());
    QCOMPARE(shown.fault.isEmpty(), errorBoxes == 0);
    auto* why = report.findChild<QLabel*>(QStringLiteral("lb_no_ratings"));
    QVERIFY(why->isVisible());
    QCOMPARE(why->text(), reason);
    QVERIFY(!report.findChild<QWidget*>(QStringLiteral("tb_ratings"))->isVisible());
    QVERIFY(!report.findChild<QWidget*>(QStringLiteral("tb_summary"))->isVisible());
    // Such a design cannot be built: the report says why first, in the window above the
    // operating conditions, in the text after the title, in the HTML before the first heading.
    const QWidget* conditions = report.findChild<QWidget*>(QStringLiteral("tb_conditions"));
    QVERIFY(why->mapTo(&report, QPoint()).y() < conditions->mapTo(&report, QPoint()).y());
    const QString text = ReportText(shown);
    QVERIFY2(
        text.startsWith(QString("Ferolan – Entwurfsbericht: %1\n\n%2\n").arg(shown.title, reason)),
        qPrintable(text));
    const QString html = ReportHtml(shown, HtmlPictures::embedded);
    QVERIFY(html.indexOf(reason.toHtmlEscaped()) >= 0);
    QVERIFY(html.indexOf(reason.toHtmlEscaped()) < html.indexOf("<h2>"));
    // Nothing in it reads as if all were well: no check held by a negative figure, no "no
    // messages".
    for (const CheckLine& check : shown.checks) {
        QVERIFY(!check.judged && !check.passed);
        QCOMPARE(CheckVerdict(check), QString("nicht bewertbar"));
    }
    for (const QString& report : {text, html}) {
        QVERIFY(!report.contains("eingehalten"));
        QVERIFY(!report.contains("Keine Meldungen"));
    }
    auto* messagesShown = report.findChild<QLabel*>(QStringLiteral("lb_messages"));
    QCOMPARE(messagesShown->isVisible(), !shown.messages.isEmpty() || !shown.fault.isEmpty());
    QVERIFY(!messagesShown->text().contains("Keine Meldungen"));
    QStringList messages = window.messages();
    for (const QString& message : shown.messages) QVERIFY(messages.removeOne(message));
}

void ReportTest::module_writes_the_report_of_a_design_file_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << "step-up.pdf";
    QTest::newRow("HTML") << "step-up.HTML";
    QTest::newRow("CSV") << "step-up.csv";
}

void ReportTest::module_writes_the_report_of_a_design_file() {
    QFETCH(QString, name);
    const FerolanWriteReport writeReport = ModuleReportWriter();
    QVERIFY(writeReport != nullptr);
    const std::string design = DesignFile(cmStepUp);
    const QByteArray path = QFile::encodeName(folder_.filePath(name));
    char error[256] = "untouched";
    QCOMPARE(writeReport(design.data(), design.size(), path.constData(), "de", error, sizeof error),
             0);
    QCOMPARE(QString(error), QString("untouched"));

    // The module computes with its own copy of the engine, on the system's regional settings
    // (this test runs in the C locale: decimal points).
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.startsWith(kUtf8ByteOrderMark), name.endsWith(".csv"));
    const QString text = QString::fromUtf8(bytes);  // drops a byte-order mark
    if (name.endsWith(".pdf")) {
        QString title;
        QVERIFY(PdfIsValid(file.fileName(), &title));
        QCOMPARE(title, "Ferolan – Entwurfsbericht: Step-Up");
    } else if (name.endsWith(".HTML")) {
        QVERIFY(text.contains("<h1>Ferolan – Entwurfsbericht: Step-Up</h1>"));
        QVERIFY(text.contains("Treiberwiderstand"));  // the Step-Up's R, which no other mode has
    } else {
        const QList<QStringList> records = ReadCsv(BomTable(text), u',');
        QCOMPARE(records.size(), 11);  // the header and the Step-Up's ten parts
        QCOMPARE(records[1][0], QString("C"));
    }
}

void ReportTest::module_refuses_what_it_cannot_write_data() {
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    const QByteArray good = QByteArray::fromStdString(DesignFile(cmInverter));
    QTest::newRow("format not known") << good << "bericht.txt"
                                      << "ein Bericht wird als .pdf";
    QTest::newRow("not a design")
        << QByteArray("[1, 2]") << "bericht.pdf"
        << "Die Datei enthält keinen Ferolan-Entwurf: ihr äußerster Wert ist kein Objekt.";
    QTest::newRow("folder that does not exist")
        << good << "nirgends/bericht.csv"
        << "bericht.csv gespeichert werden: Die Datei oder ihr Ordner fehlt.";
}

void ReportTest::module_refuses_what_it_cannot_write() {
    QFETCH(QByteArray, design);
    QFETCH(QString, name);
    QFETCH(QString, error);
    const FerolanWriteReport writeReport = ModuleReportWriter();
    const QByteArray path = QFile::encodeName(folder_.filePath(name));
    char reason[512] = {};
    QCOMPARE(writeReport(design.constData(), std::size_t(design.size()), path.constData(), "de",
                         reason, sizeof reason),
             1);
    QVERIFY2(QString::fromUtf8(reason).contains(error), reason);
    QCOMPARE(Entries(folder_.path()), QStringList());

    // A short buffer takes the reason's beginning, cut at a character's start.
    char shortReason[24];
    QCOMPARE(writeReport(design.constData(), std::size_t(design.size()), path.constData(), "de",
                         shortReason, sizeof shortReason),
             1);
    const QByteArray cut(shortReason);
    QVERIFY(cut.size() < qsizetype(sizeof shortReason));
    QVERIFY(QByteArray(reason).startsWith(cut));
    QVERIFY(QString::fromUtf8(cut).toUtf8() == cut);  // still valid UTF-8
}

void ReportTest::conditions_hold_the_transistor_only_in_step_up_down_data() {
    QTest::addColumn<TConverterMode>("mode");
    QTest::addColumn<QStringList>("transistor");  // its conditions, "label: value"
    QTest::newRow("Step-Down") << cmStepDown << QStringList{};
    QTest::newRow("Step-Up") << cmStepUp << QStringList{};
    QTest::newRow("Inverter") << cmInverter << QStringList{};
    // The mode's hfe of 20, and the saturation voltage typed as 650 mV.
    QTest::newRow("Step-Up/Down") << cmStepUpDown
                                  << QStringList{"Stromverstärkung des Transistors: 20",
                                                 "Sättigungsspannung des Transistors: 650 mV"};
}

void ReportTest::conditions_hold_the_transistor_only_in_step_up_down() {
    QFETCH(TConverterMode, mode);
    QFETCH(QStringList, transistor);
    DesignState state = StartState();
    ChooseMode(state, mode);
    EnterValue(state, Input::tusat, 650);
    const Report report = BuildReport(state);
    const QString text = ReportText(report);
    const QString html = ReportHtml(report, HtmlPictures::embedded);
    QStringList shown;
    for (const ReportLine& line : report.conditions) {
        if (!line.label.contains("Transistor")) continue;
        shown.append(line.label + ": " + line.value.trimmed());
        // The text (and so the clipboard) and HTML (and so the PDF) write the same line.
        QVERIFY(text.contains("  " + line.label + ": " + line.value + "\n"));
        QVERIFY(html.contains(line.label.toHtmlEscaped()));
    }
    QCOMPARE(shown, transistor);
}

// The computed R1 and R2 have no field of their own; the bill of materials shows them as the
// computed values they are, with three figures, beside the series values with theirs. Divider
// current 1000 µA: R1 = 1.25 V / 1 mA = 1.25 kΩ, E24: 1.2 kΩ; R2 = 1.2 kΩ × 3.00 = 3.60 kΩ.
void ReportTest::computed_divider_shows_three_figures() {
    SetDecimalSeparator(",");
    DesignState state = StartState();
    EnterValue(state, Input::divcur, 1000);
    const Report report = BuildReport(state);
    QCOMPARE(Part(report, "R1")->computed, QString("1,25 kOhm"));
    QCOMPARE(Part(report, "R1")->chosen, QString("1,2 kOhm"));
    QCOMPARE(Part(report, "R2")->computed, QString("3,60 kOhm"));
    QCOMPARE(Part(report, "R2")->chosen, QString("3,6 kOhm"));
}

QTEST_MAIN(ReportTest)
#include "tst_report.moc"
