// The report's waveform view keeps its lines while only the figures change: what it shows
// must be what the picture drawn at once shows, on its ground, whatever it kept or drew anew.

#include <QPainter>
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

QPalette Dark() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return dark;
}

}  // namespace

class WaveformViewTest : public QObject {
    Q_OBJECT
  private slots:
    void shows_the_picture_drawn_at_once_data();
    void shows_the_picture_drawn_at_once();
    void a_new_palette_draws_the_lines_anew();
};

void WaveformViewTest::shows_the_picture_drawn_at_once_data() {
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

void WaveformViewTest::shows_the_picture_drawn_at_once() {
    QFETCH(WaveformShape, next);
    WaveformView view;
    view.resize(view.sizeHint());
    view.SetShape(kFirst);
    QCOMPARE(Shown(view), DrawnAtOnce(view, kFirst));
    view.SetShape(next);
    QCOMPARE(Shown(view), DrawnAtOnce(view, next));
}

void WaveformViewTest::a_new_palette_draws_the_lines_anew() {
    WaveformView view;
    view.resize(view.sizeHint());
    view.SetShape(kFirst);
    const QImage light = Shown(view);
    view.setPalette(Dark());
    const QImage dark = Shown(view);
    QVERIFY(dark != light);
    QCOMPARE(dark, DrawnAtOnce(view, kFirst));
}

QTEST_MAIN(WaveformViewTest)
#include "tst_waveform_view.moc"
