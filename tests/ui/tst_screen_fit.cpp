// Every window opens within the available area of its screen. The suite runs this test twice:
// on a desktop's screen (1920 x 1200), where the calculator keeps its designed size and place
// and the report its start size, and on a 1600 x 1200 screen at the scale 2 (800 x 600
// logical pixels), too small for both: there the calculator shows its page in a scroll area and
// every control stays reachable, and the report opens smaller with its buttons on the screen.
// At any width the report reflows: its pictures side by side where they fit, else one above
// the other; its tables as wide as the window, their texts wrapped, nothing cut off.

#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>

#include "ui/language.h"
#include "ui/report/reportitem.h"
#include "ui/report/reportwidgets.h"
#include "ui/report/reportwindow.h"
#include "ui/screenfit.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::WindowFixture;

Q_DECLARE_METATYPE(ferolan::Language)

namespace {

constexpr QSize kDesignedSize(807, 534);
constexpr QPoint kDesignedPlace(346, 234);

QRect AvailableArea(const QWidget& window) {
    return window.screen()->availableGeometry();
}

// The room a window's client area has on its screen, inside its frame.
QSize Room(const QWidget& window) {
    return AvailableArea(window).size().shrunkBy(window.windowHandle()->frameMargins());
}

// Whether `widget` shows whole in the viewport of the scroll area `area`.
bool ShowsWhole(const QScrollArea& area, const QWidget& widget) {
    const QRect shown(widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size());
    return area.viewport()->rect().contains(shown);
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { ApplyLanguage(Language::German); }
    void moved_within_data();
    void moved_within();
    void scrolled_client_size_data();
    void scrolled_client_size();
    void calculator_opens_within_the_screen();
    void every_control_of_the_calculator_can_be_reached();
    void report_opens_within_the_screen_data();
    void report_opens_within_the_screen();
    void report_reflows_to_its_width_data();
    void report_reflows_to_its_width();
    void another_window_too_large_for_the_screen_opens_within_it();
};

void ScreenFitTest::moved_within_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("moved");
    // An area of 800 x 570 below a panel 30 high.
    QTest::newRow("inside: stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    QTest::newRow("over the right edge: moved left")
        << QRect(346, 234, 809, 562) << QRect(0, 38, 809, 562);
    QTest::newRow("over the bottom: moved up")
        << QRect(346, 400, 300, 300) << QRect(346, 300, 300, 300);
    QTest::newRow("under the panel: moved down")
        << QRect(10, 0, 300, 300) << QRect(10, 30, 300, 300);
    QTest::newRow("larger than the area: its top left corner on the area's")
        << QRect(50, 50, 900, 700) << QRect(0, 30, 900, 700);
}

void ScreenFitTest::moved_within() {
    QFETCH(QRect, frame);
    QFETCH(QRect, moved);
    QCOMPARE(MovedWithin(frame, QRect(0, 30, 800, 570)), moved);
}

void ScreenFitTest::scrolled_client_size_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("client");
    // The designed page of 807 x 534, scroll bars 15 wide.
    QTest::newRow("room for the page") << QSize(1920, 1160) << QSize(807, 534);
    QTest::newRow("just room for it") << QSize(807, 534) << QSize(807, 534);
    // 800 x 600 at the scale 2 with a frame: too narrow, so a bar along the bottom, for which
    // there is room below.
    QTest::newRow("too narrow") << QSize(796, 570) << QSize(796, 549);
    QTest::newRow("too low") << QSize(1000, 500) << QSize(822, 500);
    // The bar along the bottom leaves too little height: a bar down the side too.
    QTest::newRow("too narrow, then too low") << QSize(800, 540) << QSize(800, 540);
    QTest::newRow("too small both ways") << QSize(400, 300) << QSize(400, 300);
}

void ScreenFitTest::scrolled_client_size() {
    QFETCH(QSize, room);
    QFETCH(QSize, client);
    QCOMPARE(ScrolledClientSize(kDesignedSize, room, 15), client);
}

// Where the screen has room, the window is exactly as designed, at its designed place, and
// scrolls nothing; where not, it fills what room there is and scrolls.
void ScreenFitTest::calculator_opens_within_the_screen() {
    WindowFixture window;
    TForm1& form = window.form();
    const auto* area = window.find<QScrollArea>(QStringLiteral("sa_form"));
    QVERIFY2(AvailableArea(form).contains(form.frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())));
    QCOMPARE(area->widget()->size(), kDesignedSize);
    QCOMPARE(form.minimumSize(), form.maximumSize());  // still a fixed-size dialog
    const QSize room = Room(form);
    if (room.width() >= kDesignedSize.width() && room.height() >= kDesignedSize.height()) {
        QCOMPARE(form.size(), kDesignedSize);
        QCOMPARE(form.pos(), kDesignedPlace);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
    } else {
        QVERIFY(form.width() <= room.width() && form.height() <= room.height());
        QCOMPARE(area->horizontalScrollBar()->isVisible(), room.width() < kDesignedSize.width());
        // The page scrolls as far as it reaches, and no farther.
        QCOMPARE(area->horizontalScrollBar()->maximum(),
                 std::max(0, kDesignedSize.width() - area->viewport()->width()));
        QCOMPARE(area->verticalScrollBar()->maximum(),
                 std::max(0, kDesignedSize.height() - area->viewport()->height()));
    }
}

// Tab visits every control in turn; each shows whole when it has the focus.
void ScreenFitTest::every_control_of_the_calculator_can_be_reached() {
    WindowFixture window;
    const auto* area = window.find<QScrollArea>(QStringLiteral("sa_form"));
    window.focus(QStringLiteral("RadioButton1"));
    QStringList visited;
    for (int step = 0; step < 40; ++step) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        if (visited.contains(focused->objectName())) break;
        visited << focused->objectName();
        QVERIFY2(ShowsWhole(*area, *focused), qPrintable(focused->objectName()));
        window.pressTab();
    }
    QVERIFY(visited.contains(QStringLiteral("pr_rb")));  // the last of the chain, bottom right
    QVERIFY(visited.contains(QStringLiteral("se_ui_min")));
}

void ScreenFitTest::report_opens_within_the_screen_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("de") << Language::German;
    QTest::newRow("en") << Language::English;
}

void ScreenFitTest::report_opens_within_the_screen() {
    QFETCH(Language, language);
    ApplyLanguage(language);
    WindowFixture window;
    ReportWindow& report = OpenReport(window.form());
    QApplication::processEvents();
    QVERIFY(AvailableArea(report).contains(report.frameGeometry()));
    QCOMPARE(report.size(), ReportWindow::kStartSize.boundedTo(Room(report)));
    for (const char* name : {"bt_pdf", "bt_html", "bt_csv", "bt_print", "bt_copy", "bt_close"}) {
        const auto* button = report.findChild<QPushButton*>(QLatin1String(name));
        const QRect shown(button->mapTo(&report, QPoint(0, 0)), button->size());
        QVERIFY2(report.rect().contains(shown), name);
    }
}

void ScreenFitTest::report_reflows_to_its_width_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("picturesBeside");
    QTest::newRow("wide") << 1200 << true;
    QTest::newRow("start size") << ReportWindow::kStartSize.width() << true;
    QTest::newRow("narrower than both pictures") << 760 << false;
    QTest::newRow("narrow") << 620 << false;
    QTest::newRow("as narrow as the waveform allows") << 520 << false;
}

// The pictures, the tables and what they hold within the page's width; the page as wide as
// the window, without a scroll bar across. A changed design in the narrow report still fits.
void ScreenFitTest::report_reflows_to_its_width() {
    QFETCH(int, width);
    QFETCH(bool, picturesBeside);
    WindowFixture window;
    ReportWindow& report = OpenReport(window.form());
    if (width > Room(report).width()) QSKIP("wider than this screen");
    report.resize(width, report.height());
    QApplication::processEvents();

    const auto* area = report.findChild<QScrollArea*>(QStringLiteral("sa_report"));
    const auto checkPage = [&] {
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        const auto* schematic = report.findChild<QWidget*>(QStringLiteral("im_schematic"));
        const auto* waveform = report.findChild<QWidget*>(QStringLiteral("im_waveform"));
        const QRect page = area->widget()->rect();
        const QRect left(schematic->mapTo(area->widget(), QPoint(0, 0)), schematic->size());
        const QRect right(waveform->mapTo(area->widget(), QPoint(0, 0)), waveform->size());
        QVERIFY(page.contains(left) && page.contains(right));
        if (picturesBeside)
            QVERIFY(right.top() == left.top() && right.left() > left.right());
        else
            QVERIFY(right.top() > left.bottom());
        for (auto* table : report.findChildren<ReportTable*>()) {
            if (!table->isVisible()) continue;
            const QString name = table->objectName();
            QString widths;  // said when the table is wider than its view
            for (int c = 0; c < table->columnCount(); ++c)
                widths += QString::number(table->columnWidth(c)) + " ";
            QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                     qPrintable(name + " " + widths + QString::number(table->viewport()->width()) +
                                " " + QString::number(table->width())));
            QVERIFY2(
                page.contains(QRect(table->mapTo(area->widget(), QPoint(0, 0)), table->size())),
                qPrintable(name));
            // Every row as tall as its wrapped texts.
            const QAbstractItemView& view = *table;
            for (int row = 0; row < table->rowCount(); ++row) {
                QVERIFY2(view.sizeHintForRow(row) <= table->rowHeight(row),
                         qPrintable(name + QStringLiteral(" row %1").arg(row)));
            }
        }
    };
    checkPage();
    if (QTest::currentTestFailed()) return;
    // Another mode with other parts, and a longer figure typed: the rows follow.
    window.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    QTest::mouseClick(window.find<QWidget>(QStringLiteral("RadioButton4")), Qt::LeftButton);
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("1234"));
    QApplication::processEvents();
    checkPage();
}

// Qt's dialogs and any window the program opens: a resizable one made to fit.
void ScreenFitTest::another_window_too_large_for_the_screen_opens_within_it() {
    KeepWindowsWithinScreen(*qApp);
    QDialog dialog;
    dialog.resize(2400, 1500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(AvailableArea(dialog).contains(dialog.frameGeometry()));
}

QTEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"
