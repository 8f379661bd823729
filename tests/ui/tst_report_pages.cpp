// The PDF's pages, read back with pdftotext (poppler-utils): no heading ends a page without what
// it heads, no row of the bill of materials is cut between two pages, a page the bill of
// materials goes on to begins with its header row again, and no word of the header is broken.
// Every mode in both languages; and Step-Up/Down, whose bill of materials is the longest,
// pushed down a line at a time by further operating conditions, so that every heading and
// every row of it meets the foot of a page in one case or another.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/designstate.h"
#include "ui/language.h"
#include "ui/report/report.h"
#include "ui/report/reportdocument.h"

using namespace ferolan;

Q_DECLARE_METATYPE(ferolan::Language)
Q_DECLARE_METATYPE(ferolan::TConverterMode)

namespace {

// The schematic's height in PDF points (it is drawn at 290 CSS pixels, 96 to the inch); it
// holds no text that pdftotext could find below its heading.
constexpr double kSchematicPoints = 290 * 72.0 / 96;

QString Translated(const char* german) {
    return QCoreApplication::translate("ferolan::Report", german);
}

QStringList Headings() {
    QStringList headings;
    for (const char* german :
         {"Betriebsbedingungen", "Schaltung", "Stückliste", "Prüfungen und Meldungen", "Ergebnis",
          "Warnungen", "Bauteilbelastungen", "Signalverlauf"})
        headings << Translated(german);
    return headings;
}

QStringList BomHeader() {
    QStringList header;
    for (const char* german : {"Referenz", "Bauteil", "Berechnet", "Gewählt", "Reihe", "Belastung"})
        header << Translated(german);
    return header;
}

bool IsFooter(const QString& line) {
    static const QRegularExpression footer(
        QStringLiteral("^\\s*(Seite \\d+ von|Page \\d+ of) \\d+\\s*$"));
    return footer.match(line).hasMatch();
}

QString Run(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each page's lines as pdftotext -layout sets them, blank lines and the page number left out.
QList<QStringList> LayoutPages(const QString& pdf) {
    QList<QStringList> pages;
    const QString text = Run({QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& page : text.split(u'\f')) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty() && !IsFooter(line)) lines << line;
        }
        pages << lines;
    }
    while (!pages.isEmpty() && pages.last().isEmpty()) pages.removeLast();
    return pages;
}

// A line of text on a page with where it stands, in points from the page's top.
struct PlacedLine {
    QString text;
    double top = 0;
    double bottom = 0;
};

// Each page's lines from pdftotext -bbox, top to bottom: its words, joined where they stand at
// one height, left to right.
QList<QList<PlacedLine>> PlacedPages(const QString& pdf) {
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    struct Word {
        double left, top, bottom;
        QString text;
    };
    QList<QList<PlacedLine>> pages;
    const QString html = Run({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString& page : html.split(QStringLiteral("<page")).mid(1)) {
        std::vector<Word> words;
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            words.push_back({found.captured(1).toDouble(), found.captured(2).toDouble(),
                             found.captured(3).toDouble(), found.captured(4)});
        }
        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
            return a.top != b.top ? a.top < b.top : a.left < b.left;
        });
        QList<PlacedLine> lines;
        for (const Word& each : words) {
            if (lines.isEmpty() || std::abs(lines.last().top - each.top) > 2) {
                lines.append({each.text, each.top, each.bottom});
            } else {
                lines.last().text += u' ' + each.text;
                lines.last().bottom = std::max(lines.last().bottom, each.bottom);
            }
        }
        pages << lines;
    }
    return pages;
}

// The design of a mode as the window shows it after a click on its button.
Report ReportOf(TConverterMode mode, int extraConditions) {
    DesignState design;
    ChooseMode(design, mode);
    Report report = BuildReport(design);
    for (int i = 1; i <= extraConditions; ++i)
        report.conditions.push_back({QStringLiteral("Zeile %1").arg(i), QStringLiteral("1 V")});
    return report;
}

QString Where(int shift, int page) {
    return QStringLiteral(" (%1 more lines, page %2)").arg(shift).arg(page + 1);
}

}  // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanupTestCase() { ApplyLanguage(Language::German); }
    void pages_keep_headings_rows_and_words_data();
    void pages_keep_headings_rows_and_words();
};

void ReportPagesTest::pages_keep_headings_rows_and_words_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<TConverterMode>("mode");
    QTest::addColumn<int>("shifts");  // the cases: 0, 1, … shifts - 1 more lines
    const std::pair<const char*, TConverterMode> modes[]{{"step-down", cmStepDown},
                                                         {"step-up", cmStepUp},
                                                         {"inverter", cmInverter},
                                                         {"step-up-down", cmStepUpDown}};
    for (const auto& [code, language] :
         {std::pair{"de", Language::German}, std::pair{"en", Language::English}}) {
        for (const auto& [name, mode] : modes)
            QTest::addRow("%s-%s", code, name)
                << language << mode << (mode == cmStepUpDown ? 25 : 1);
    }
}

void ReportPagesTest::pages_keep_headings_rows_and_words() {
    QFETCH(Language, language);
    QFETCH(TConverterMode, mode);
    QFETCH(int, shifts);
    ApplyLanguage(language);
    const QStringList headings = Headings();
    const QString circuit = Translated("Schaltung");
    const QString billOfMaterials = Translated("Stückliste");
    const QString checks = Translated("Prüfungen und Meldungen");
    const QStringList header = BomHeader();
    QTemporaryDir folder;
    int crossings = 0;  // cases whose bill of materials goes on over a page

    for (int shift = 0; shift < shifts; ++shift) {
        const Report report = ReportOf(mode, shift);
        const QString pdf = folder.filePath(QStringLiteral("report-%1.pdf").arg(shift));
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(WriteReportPdf(report, file));
        }

        // A heading is followed on its page by the text it heads, or by the room its picture
        // takes where that holds no text.
        const QList<QList<PlacedLine>> placed = PlacedPages(pdf);
        QVERIFY(!placed.isEmpty());
        for (int page = 0; page < placed.size(); ++page) {
            QList<PlacedLine> lines;
            double footer = 842;  // A4's height in points, where a page has no number
            for (const PlacedLine& line : placed[page]) {
                if (IsFooter(line.text))
                    footer = line.top;
                else
                    lines << line;
            }
            for (int i = 0; i < lines.size(); ++i) {
                if (!headings.contains(lines[i].text)) continue;
                const double below = i + 1 < lines.size() ? lines[i + 1].top : footer;
                if (lines[i].text == circuit) {
                    QVERIFY2(below - lines[i].bottom >= kSchematicPoints - 1,
                             qPrintable(circuit + " without its picture" + Where(shift, page)));
                } else {
                    QVERIFY2(i + 1 < lines.size(),
                             qPrintable(lines[i].text + " ends the page" + Where(shift, page)));
                }
            }
        }

        // The bill of materials: its header row whole on the first of its pages and on each it
        // goes on to, each followed by the first line of a row; the rows in their order, each
        // once.
        const QList<QStringList> pages = LayoutPages(pdf);
        QStringList references;
        for (const BomRow& row : report.bom)
            references << row.reference.name + row.reference.subscript;
        QStringList rowsFound;
        bool inBom = false;
        int bomPages = 0;
        for (int page = 0; page < pages.size(); ++page) {
            const QStringList& lines = pages[page];
            int at = 0;
            if (!inBom) {
                const qsizetype heading = lines.indexOf(
                    QRegularExpression(QStringLiteral("^\\s*%1\\s*$")
                                           .arg(QRegularExpression::escape(billOfMaterials))));
                if (heading < 0) continue;
                inBom = true;
                at = int(heading) + 1;
            } else if (lines.value(0).trimmed() == checks) {
                break;
            }
            ++bomPages;
            QVERIFY2(at < lines.size(), qPrintable("no header row" + Where(shift, page)));
            const QStringList words = lines[at].split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(words == header,
                     qPrintable("header row \"" + lines[at].trimmed() + "\"" + Where(shift, page)));
            const qsizetype column = lines[at].indexOf(header.first());
            bool first = true;
            for (++at; at < lines.size(); ++at) {
                const QString& line = lines[at];
                if (line.trimmed() == checks) {
                    inBom = false;
                    break;
                }
                const qsizetype start = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
                const bool rowBegins = std::abs(start - column) <= 1;
                QVERIFY2(!first || rowBegins,
                         qPrintable("a row goes on below the header: \"" + line.trimmed() + "\"" +
                                    Where(shift, page)));
                first = false;
                if (rowBegins) rowsFound << line.split(u' ', Qt::SkipEmptyParts).value(0);
            }
            if (!inBom) break;
        }
        QCOMPARE(rowsFound, references);
        if (bomPages > 1) ++crossings;
    }
    // Step-Up/Down's bill of materials is long enough to go over a page in some of the cases.
    if (shifts > 1) QVERIFY(crossings > 0);
}

QTEST_MAIN(ReportPagesTest)
#include "tst_report_pages.moc"
