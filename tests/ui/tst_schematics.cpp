// The four converter schematics: each is compiled in, drawn in black on a transparent background
// at the size the window gives its picture, and the view shows it over the window's face colour
// without painting a background of its own.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <queue>

#include "ui/schematicview.h"

using ferolan::SchematicView;

namespace {

const QStringList kPictureNames{"STEPDOWN", "STEPUP", "INVERTER", "BUCKBOOST"};
constexpr QSize kPictureSize(370, 290);
const QColor kWindowFace(0xef, 0xef, 0xef);

// Anti-aliased edges and text leave partly transparent pixels; from this alpha on a pixel
// counts as drawn.
constexpr int kSolidAlpha = 128;

bool IsSolid(QRgb pixel) {
    return qAlpha(pixel) >= kSolidAlpha;
}

// Black at any coverage: the colour channels, taken back out of the premultiplied pixel, stay
// within a rounding step of zero.
bool IsBlackInk(QRgb premultiplied) {
    const QRgb straight = qUnpremultiply(premultiplied);
    return qRed(straight) <= 2 && qGreen(straight) <= 2 && qBlue(straight) <= 2;
}

int CountPixels(const QImage& image, bool (*counts)(QRgb)) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += counts(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

QImage OnWindowFace(const QImage& picture) {
    QImage face(picture.size(), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(picture.devicePixelRatio());
    face.fill(kWindowFace);
    QPainter painter(&face);
    painter.drawImage(QPoint(0, 0), picture);
    return face;
}

// The MC34063's top-left corner in each picture, in pixels at 1x: Step-Up/Down moves it right to
// make room for the external transistor on the left.
QPoint IcCorner(const QString& name) {
    return name == "BUCKBOOST" ? QPoint(116, 34) : QPoint(82, 34);
}

// The smallest rectangle around every pixel with any ink that touches `seed` through inked
// neighbours, diagonals included: a glyph that no line touches stays within its own box.
QRect InkConnectedTo(const QImage& picture, QPoint seed) {
    QRect extent(seed, seed);
    QImage visited(picture.size(), QImage::Format_Grayscale8);
    visited.fill(0);
    std::queue<QPoint> open;
    open.push(seed);
    visited.setPixel(seed, 255);
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        extent |= QRect(p, p);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!picture.rect().contains(q) || qAlpha(picture.pixel(q)) == 0 ||
                    qGray(visited.pixel(q)) != 0)
                    continue;
                visited.setPixel(q, 255);
                open.push(q);
            }
        }
    }
    return extent;
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

}  // namespace

class SchematicsTest : public QObject {
    Q_OBJECT
  private slots:
    void every_picture_is_black_ink_on_a_transparent_ground_data();
    void every_picture_is_black_ink_on_a_transparent_ground();
    void every_picture_frames_the_ic_where_it_is_placed_data();
    void every_picture_frames_the_ic_where_it_is_placed();
    void the_four_pictures_differ_from_each_other();
    void every_pin_number_stands_clear_of_the_lines_data();
    void every_pin_number_stands_clear_of_the_lines();
    void the_latch_inverting_circle_stands_apart_from_the_box_edge_data();
    void the_latch_inverting_circle_stands_apart_from_the_box_edge();
    void step_up_feeds_pin_8_through_r_and_pin_7_straight_from_the_supply_node();
    void prepared_rasters_match_the_drawing_data();
    void prepared_rasters_match_the_drawing();
    void pictures_drawn_in_bands_match_the_whole_picture_data();
    void pictures_drawn_in_bands_match_the_whole_picture();
    void pictures_drawn_in_another_ink_cover_the_same_pixels_in_it_data();
    void pictures_drawn_in_another_ink_cover_the_same_pixels_in_it();
    void view_paints_the_loaded_picture_over_the_window_face_data();
    void view_paints_the_loaded_picture_over_the_window_face();
    void an_unknown_name_shows_nothing();
};

void SchematicsTest::every_picture_is_black_ink_on_a_transparent_ground_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const QString& name : kPictureNames) {
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("%s at %gx", qPrintable(name), ratio) << name << ratio;
        }
    }
}

void SchematicsTest::every_picture_is_black_ink_on_a_transparent_ground() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const QImage picture = SchematicView::Render(name, ratio);

    QCOMPARE(picture.size(), kPictureSize * ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        QCOMPARE(qAlpha(picture.pixel(corner)), 0);
    }
    QCOMPARE(CountPixels(picture, [](QRgb p) { return qAlpha(p) > 0 && !IsBlackInk(p); }), 0);
    // A schematic of this density inks about a twentieth of its area: far more than a stray
    // line, far less than a filled block.
    const double inked =
        double(CountPixels(picture, IsSolid)) / (picture.width() * picture.height());
    QVERIFY2(inked > 0.03 && inked < 0.15, qPrintable(QString("inked share %1").arg(inked)));
}

void SchematicsTest::every_picture_frames_the_ic_where_it_is_placed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ic");  // the MC34063's rectangle, in pixels at 1x
    // The IC is 155 x 165 with its top-left corner at 82, 34; Step-Up/Down moves it right to
    // make room for the external transistor on the left.
    QTest::newRow("STEPDOWN") << "STEPDOWN" << QRect(QPoint(82, 34), QPoint(237, 199));
    QTest::newRow("STEPUP") << "STEPUP" << QRect(QPoint(82, 34), QPoint(237, 199));
    QTest::newRow("INVERTER") << "INVERTER" << QRect(QPoint(82, 34), QPoint(237, 199));
    QTest::newRow("BUCKBOOST") << "BUCKBOOST" << QRect(QPoint(116, 34), QPoint(271, 199));
}

void SchematicsTest::every_picture_frames_the_ic_where_it_is_placed() {
    QFETCH(QString, name);
    QFETCH(QRect, ic);
    const QImage picture = SchematicView::Render(name);
    for (int x = ic.left(); x <= ic.right(); ++x) {
        QVERIFY2(IsSolid(picture.pixel(x, ic.top())) && IsSolid(picture.pixel(x, ic.bottom())),
                 qPrintable(QString("gap in the top or bottom edge at x = %1").arg(x)));
    }
    for (int y = ic.top(); y <= ic.bottom(); ++y) {
        QVERIFY2(IsSolid(picture.pixel(ic.left(), y)) && IsSolid(picture.pixel(ic.right(), y)),
                 qPrintable(QString("gap in the left or right edge at y = %1").arg(y)));
    }
    // Just outside the frame, between the pins, nothing is drawn.
    QCOMPARE(qAlpha(picture.pixel(ic.left() - 2, ic.top() + 80)), 0);
    QCOMPARE(qAlpha(picture.pixel(ic.right() + 2, ic.top() + 95)), 0);
}

void SchematicsTest::the_four_pictures_differ_from_each_other() {
    QList<QImage> pictures;
    for (const QString& name : kPictureNames) pictures.append(SchematicView::Render(name));
    const int area = kPictureSize.width() * kPictureSize.height();
    for (qsizetype a = 0; a < pictures.size(); ++a) {
        for (qsizetype b = a + 1; b < pictures.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < kPictureSize.height(); ++y) {
                for (int x = 0; x < kPictureSize.width(); ++x) {
                    differing +=
                        IsSolid(pictures[a].pixel(x, y)) != IsSolid(pictures[b].pixel(x, y));
                }
            }
            // Even the two closest circuits (Step-Down and Inverter share the left half)
            // differ in more than one pixel in two hundred.
            QVERIFY2(differing * 200 > area,
                     qPrintable(kPictureNames[a] + " looks like " + kPictureNames[b]));
        }
    }
}

void SchematicsTest::every_pin_number_stands_clear_of_the_lines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("digit");  // where the pin number is written, relative to the IC
    // The numbers stand outside the IC's edge, their baseline two pixels above their pin's line:
    // 8, 7, 6, 5 on the left, 1, 2, 3, 4 on the right.
    struct Pin {
        int number;
        bool left;
        int baseline;
    };
    const Pin pins[] = {{8, true, 16},  {7, true, 66},  {6, true, 111},  {5, true, 148},
                        {1, false, 16}, {2, false, 74}, {3, false, 111}, {4, false, 148}};
    for (const QString& name : kPictureNames) {
        for (const Pin& pin : pins) {
            const int left = pin.left ? -11 : 157;
            QTest::addRow("%s pin %d", qPrintable(name), pin.number)
                << name
                << QRect(QPoint(left, pin.baseline - 10), QPoint(left + 9, pin.baseline + 1));
        }
    }
}

void SchematicsTest::every_pin_number_stands_clear_of_the_lines() {
    QFETCH(QString, name);
    QFETCH(QRect, digit);
    const QImage picture = SchematicView::Render(name);
    const QRect box = digit.translated(IcCorner(name));
    // Whatever ink lies where the number is written is the number alone: a line or symbol that
    // touches it, or reaches into its place, drags in ink from outside.
    int drawn = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!IsSolid(picture.pixel(x, y))) continue;
            ++drawn;
            const QRect ink = InkConnectedTo(picture, QPoint(x, y));
            QVERIFY2(box.contains(ink), qPrintable(QString("ink at %1,%2 reaches %3,%4 to %5,%6")
                                                       .arg(x)
                                                       .arg(y)
                                                       .arg(ink.left())
                                                       .arg(ink.top())
                                                       .arg(ink.right())
                                                       .arg(ink.bottom())));
        }
    }
    QVERIFY2(drawn > 0, "no pin number drawn");
}

void SchematicsTest::the_latch_inverting_circle_stands_apart_from_the_box_edge_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kPictureNames) QTest::newRow(qPrintable(name)) << name;
}

void SchematicsTest::the_latch_inverting_circle_stands_apart_from_the_box_edge() {
    QFETCH(QString, name);
    const QImage picture = SchematicView::Render(name);
    // The latch's left edge is 48 pixels into the IC, its R input 52 pixels down. A circle
    // touching the edge merges with it at 1x into a "C" before the "R"; with a clear column
    // between them only the stub that joins them crosses it.
    const QPoint ic = IcCorner(name);
    const int edge = ic.x() + 48;
    const int input = ic.y() + 52;
    QVERIFY2(IsSolid(picture.pixel(edge, input)), "no box edge");
    QVERIFY2(IsSolid(picture.pixel(edge - 1, input)), "no stub between circle and edge");
    QVERIFY2(IsSolid(picture.pixel(edge - 2, input)), "no circle beside the edge");
    for (int y = input - 3; y <= input + 3; ++y) {
        if (y != input)
            QVERIFY2(qAlpha(picture.pixel(edge - 1, y)) == 0,
                     qPrintable(QString("ink at row %1").arg(y)));
    }
}

void SchematicsTest::step_up_feeds_pin_8_through_r_and_pin_7_straight_from_the_supply_node() {
    // In the MC34063's step-up circuit the supply node above Rsc feeds the current-sense input
    // (pin 7) directly and the driver's collector (pin 8) through R. The rail runs at x = 44,
    // pin 7's line at y = 102 and pin 8's at y = 52; the IC's left edge is at x = 82.
    const QImage picture = SchematicView::Render("STEPUP");
    for (int x = 47; x < 82; ++x)
        QVERIFY2(IsSolid(picture.pixel(x, 102)),
                 qPrintable(QString("gap in pin 7's line at x = %1").arg(x)));
    // R lies along pin 8's line, 20 x 8 pixels centred on x = 60: its long sides above and
    // below the line, nothing inside; pin 7's line has nothing above or below it there.
    QVERIFY(IsSolid(picture.pixel(60, 48)) && IsSolid(picture.pixel(60, 56)));
    QCOMPARE(qAlpha(picture.pixel(60, 52)), 0);
    QCOMPARE(qAlpha(picture.pixel(60, 98)), 0);
    QCOMPARE(qAlpha(picture.pixel(60, 106)), 0);
}

void SchematicsTest::prepared_rasters_match_the_drawing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const QString& name : kPictureNames) {
        // 1 and 2 come from the rasters made at build time, 1.5 from the drawing itself.
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("%s at %gx", qPrintable(name), ratio) << name << ratio;
        }
    }
}

void SchematicsTest::prepared_rasters_match_the_drawing() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const QImage shown = SchematicView::Picture(name, ratio);
    QCOMPARE(shown.size(), kPictureSize * ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    // Pixel for pixel what the drawing gives; a raster left over from an older drawing would
    // differ in whole lines.
    QCOMPARE(LargestChannelDifference(OnWindowFace(shown),
                                      OnWindowFace(SchematicView::Render(name, ratio))),
             0);
}

void SchematicsTest::pictures_drawn_in_bands_match_the_whole_picture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const QString& name : kPictureNames) {
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("%s at %gx", qPrintable(name), ratio) << name << ratio;
    }
}

void SchematicsTest::pictures_drawn_in_bands_match_the_whole_picture() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const QImage picture = SchematicView::Picture(name, ratio);
    QImage banded(picture.size(), QImage::Format_ARGB32_Premultiplied);
    banded.setDevicePixelRatio(ratio);
    banded.fill(kWindowFace);
    QPainter painter(&banded);
    SchematicView::DrawPicture(painter, picture, Qt::black);
    painter.end();
    // A band drawn a row too high or low, or one left out, shows as whole lines of difference.
    QCOMPARE(LargestChannelDifference(banded, OnWindowFace(picture)), 0);
}

void SchematicsTest::pictures_drawn_in_another_ink_cover_the_same_pixels_in_it_data() {
    pictures_drawn_in_bands_match_the_whole_picture_data();
}

void SchematicsTest::pictures_drawn_in_another_ink_cover_the_same_pixels_in_it() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    // A dark desktop's face and window text.
    const QColor face(0x31, 0x36, 0x3b);
    const QColor ink(0xef, 0xf0, 0xf1);
    const QImage picture = SchematicView::Picture(name, ratio);
    QCOMPARE(picture.format(), QImage::Format_Alpha8);
    QImage drawn(picture.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(face);
    QPainter painter(&drawn);
    SchematicView::DrawPicture(painter, picture, ink);
    painter.end();
    // Every pixel is the face and the ink mixed in the share the mask gives it.
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int coverage = qAlpha(picture.pixel(x, y));
            const QRgb p = drawn.pixel(x, y);
            const auto expected = [coverage](int under, int over) {
                return (under * (255 - coverage) + over * coverage) / 255.0;
            };
            largest = std::max(
                {largest, int(std::lround(std::abs(qRed(p) - expected(face.red(), ink.red())))),
                 int(std::lround(std::abs(qGreen(p) - expected(face.green(), ink.green())))),
                 int(std::lround(std::abs(qBlue(p) - expected(face.blue(), ink.blue()))))});
        }
    }
    QVERIFY2(largest <= 1, qPrintable(QString("off by %1").arg(largest)));
}

void SchematicsTest::view_paints_the_loaded_picture_over_the_window_face_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kPictureNames) QTest::newRow(qPrintable(name)) << name;
}

void SchematicsTest::view_paints_the_loaded_picture_over_the_window_face() {
    QFETCH(QString, name);
    SchematicView view;
    view.LoadPicture(name);
    QCOMPARE(view.PictureName(), name);
    QCOMPARE(view.sizeHint(), kPictureSize);

    view.resize(view.sizeHint());
    QImage painted(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    painted.fill(kWindowFace);
    view.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);  // no background

    QCOMPARE(painted.pixelColor(0, 0), kWindowFace);
    // Drawing straight onto the face and compositing the transparent rendering may round an
    // anti-aliased edge pixel differently, by a step or two.
    QVERIFY(LargestChannelDifference(painted, OnWindowFace(SchematicView::Render(name))) <= 3);
}

void SchematicsTest::an_unknown_name_shows_nothing() {
    const QImage picture = SchematicView::Render("FLYBACK");
    QCOMPARE(picture.size(), kPictureSize);
    QCOMPARE(CountPixels(picture, [](QRgb p) { return qAlpha(p) > 0; }), 0);
    QVERIFY(SchematicView::Picture("FLYBACK", 1.0).isNull());

    SchematicView view;
    view.LoadPicture("STEPUP");
    view.LoadPicture("FLYBACK");
    QCOMPARE(view.PictureName(), QString());
    view.resize(view.sizeHint());
    QImage painted(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    painted.fill(kWindowFace);
    view.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(CountPixels(painted, [](QRgb p) { return QColor(p) != kWindowFace; }), 0);
}

QTEST_MAIN(SchematicsTest)
#include "tst_schematics.moc"
