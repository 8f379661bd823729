// The report's own widgets draw what Qt's would, for less:
// - the waveform view keeps its lines while only the figures change; what it shows must be
//   what the picture drawn at once shows, on its ground, whatever it kept or drew anew;
// - the tables' cells lay their text out once; they must look as the style's delegate draws
//   them, whatever their lines, colours, alignment and state.

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>

#include "ui/report/reportwidgets.h"
#include "ui/report/waveform.h"

using namespace ferolan;

Q_DECLARE_METATYPE(ferolan::WaveformShape)

namespace {

// Ton, toff, Ipeak, Usat and the off-voltage of a Step-Down design.
const WaveformShape kFirst{13.5e-6, 14.2e-6, 0.1, 0.8, 15.4};

// The picture as DrawWaveform draws it in one go, on the view's ground, in the view's size and
// pixel ratio: what the view must show.
QImage DrawnAtOnce(const WaveformView& view, const WaveformShape& shape) {
    QPixmap picture(view.size() * view.devicePixelRatioF());
    picture.setDevicePixelRatio(view.devicePixelRatioF());
    QPainter painter(&picture);
    painter.fillRect(view.rect(), view.palette().window());
    DrawWaveform(painter, QRectF(view.rect()), shape, ScreenColours(view.palette()));
    painter.end();
    return picture.toImage();
}

QImage Shown(WaveformView& view) {
    return view.grab().toImage();
}

// A report table whose cells hold what the report's do: one line, several lines, a coloured
// verdict, a right-aligned figure, sized to its texts as the report sizes its tables.
void Fill(ReportTable& table) {
    table.setColumnWidth(0, 120);
    table.SetRowCount(3);
    table.SetCell(0, 0, QStringLiteral("Spule L"));
    table.SetCell(0, 1, QStringLiteral("Sättigungsstrom ≥ 0,43 A\nEffektivstrom 0,25 A\n3 Zeilen"));
    table.SetCell(1, 0, QStringLiteral("Welligkeit"))
        ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table.SetCell(1, 1, QStringLiteral("nicht erfüllt"))->setForeground(QColor(170, 30, 30));
    table.SetCell(2, 0, QStringLiteral("µF, Ω und –"));
    table.SetCell(2, 1, QString());
    table.FitRows();
    table.resize(420, table.height());
    // An inactive window's text in a colour of its own, so that the state's colour is seen.
    QPalette colours = table.palette();
    colours.setColor(QPalette::Inactive, QPalette::Text, QColor(0, 0, 120));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(255, 255, 200));
    table.setPalette(colours);
}

QPalette Dark() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return dark;
}

}  // namespace

class ReportWidgetsTest : public QObject {
    Q_OBJECT
  private slots:
    void shows_the_picture_drawn_at_once_data();
    void shows_the_picture_drawn_at_once();
    void a_new_palette_draws_the_lines_anew();
    void table_cells_look_as_the_style_draws_them_data();
    void table_cells_look_as_the_style_draws_them();
};

void ReportWidgetsTest::shows_the_picture_drawn_at_once_data() {
    QTest::addColumn<WaveformShape>("next");
    WaveformShape currents = kFirst;
    currents.ipeak = 1.2;  // the same lines, other figures
    QTest::newRow("other currents: lines kept") << currents;
    WaveformShape duty = kFirst;
    duty.ton = 20e-6;
    QTest::newRow("other switching times: lines anew") << duty;
    WaveformShape level = kFirst;
    level.onVoltage = 4.0;
    QTest::newRow("higher Usat: its level moves up") << level;
    WaveformShape nothing = kFirst;
    nothing.ipeak = 0;
    QTest::newRow("no peak current: the ground alone") << nothing;
}

void ReportWidgetsTest::shows_the_picture_drawn_at_once() {
    QFETCH(WaveformShape, next);
    WaveformView view;
    view.resize(view.sizeHint());
    view.SetShape(kFirst);
    QCOMPARE(Shown(view), DrawnAtOnce(view, kFirst));
    view.SetShape(next);
    QCOMPARE(Shown(view), DrawnAtOnce(view, next));
}

void ReportWidgetsTest::a_new_palette_draws_the_lines_anew() {
    WaveformView view;
    view.resize(view.sizeHint());
    view.SetShape(kFirst);
    const QImage light = Shown(view);
    view.setPalette(Dark());
    const QImage dark = Shown(view);
    QVERIFY(dark != light);
    QCOMPARE(dark, DrawnAtOnce(view, kFirst));
}

void ReportWidgetsTest::table_cells_look_as_the_style_draws_them_data() {
    QTest::addColumn<bool>("selected");
    QTest::newRow("plain") << false;
    QTest::newRow("one cell selected and current") << true;
}

void ReportWidgetsTest::table_cells_look_as_the_style_draws_them() {
    QFETCH(bool, selected);
    ReportTable table({QStringLiteral("Teil"), QStringLiteral("Belastung")}, nullptr);
    Fill(table);
    if (selected) table.setCurrentCell(1, 1);
    const QImage ours = table.grab().toImage();
    table.setItemDelegate(new QStyledItemDelegate(&table));
    QCOMPARE(ours, table.grab().toImage());
}

QTEST_MAIN(ReportWidgetsTest)
#include "tst_report_widgets.moc"
