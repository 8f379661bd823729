// The window under the desktop's palette. A light palette shows exactly the designed colours
// (black schematic, blue group captions); a dark one keeps every text and line readable on the
// window's face. Readable is measured on the rendered pixels with the WCAG contrast ratio:
// at least 4.5 for text, 3 for lines and symbols.
//
// Set FEROLAN_SNAPSHOT_DIR to a folder to keep every rendering looked at as a PNG there.

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <cmath>

#include "uitestfixture.h"

using ferolan::testing::WindowFixture;

namespace {

// WCAG 2 relative luminance of an sRGB colour, and the contrast ratio of two colours; worked
// out here apart from the window's own, so that a slip in one does not hide in the other.
double Luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Fusion's palette for a dark desktop, as Qt (from 6.5) builds it when the desktop asks for a
// dark appearance; its tooltips keep the light defaults, black text on pale yellow.
QPalette DarkFusion() {
    const QColor text(240, 240, 240);
    const QColor face(50, 50, 50);
    QPalette palette(text, face, face.lighter(150), face.darker(150), face.darker(130), text,
                     face.darker(140));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, text);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

// KDE's Breeze Dark colour scheme.
QPalette BreezeDark() {
    const QColor text(0xef, 0xf0, 0xf1);
    const QColor face(0x31, 0x36, 0x3b);
    QPalette palette(text, face, face.lighter(150), face.darker(150), face.darker(130), text,
                     QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::ToolTipBase, face);
    palette.setColor(QPalette::ToolTipText, text);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    return palette;
}

// What an area of the rendering shows: the colour most of it has, and the colour that stands
// out most from that one, with the number of pixels of exactly that colour.
struct Ink {
    QColor ground;
    QColor strongest;
    int strongestPixels = 0;
    double contrast = 1;
};

Ink InkIn(const QImage& shot, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y) | 0xff000000];
    }
    Ink ink;
    int groundPixels = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > groundPixels) {
            groundPixels = it.value();
            ink.ground = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = Contrast(QColor(it.key()), ink.ground);
        if (contrast > ink.contrast) {
            ink.contrast = contrast;
            ink.strongest = QColor(it.key());
            ink.strongestPixels = it.value();
        }
    }
    return ink;
}

QString Describe(const Ink& ink) {
    return QString("%1 on %2, contrast %3")
        .arg(ink.strongest.name(), ink.ground.name())
        .arg(ink.contrast, 0, 'f', 2);
}

// Anti-aliased text may cover no pixel completely, so its strongest pixel is only near the
// colour it is drawn in; any other candidate colour lies much further off.
bool DrawnIn(const QColor& strongest, const QColor& colour) {
    constexpr int kSteps = 16;
    return std::abs(strongest.red() - colour.red()) <= kSteps &&
           std::abs(strongest.green() - colour.green()) <= kSteps &&
           std::abs(strongest.blue() - colour.blue()) <= kSteps;
}

const QColor kDesignedCaption(0, 0, 255);
const QColor kResultBackground(255, 255, 225);
const QStringList kDriveFields{"ed_rbe", "ed_e_rbe", "ed_rb", "ed_e_rb"};  // tooltip background
constexpr double kText = 4.5;
constexpr double kLines = 3.0;

}  // namespace

class ColoursTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { desktopPalette_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(desktopPalette_); }
    void every_text_and_line_stands_out_from_the_face_data();
    void every_text_and_line_stands_out_from_the_face();
    void an_open_window_follows_the_desktop_into_a_dark_palette();

  private:
    // Renders the window and checks every text and line in it; with `designed`, also that the
    // schematic and the captions have exactly their designed colours.
    void checkReadable(WindowFixture& window, bool designed);

    // The rendering's pixels of a widget's rectangle, or of a part of it.
    QRect pixelsOf(const QWidget* widget, QRect part = {}) const {
        if (part.isNull()) part = widget->rect();
        const QRect logical(widget->mapTo(form_, part.topLeft()), part.size());
        return QRect(logical.topLeft() * ratio_, logical.size() * ratio_);
    }

    QPalette desktopPalette_;
    const QWidget* form_ = nullptr;
    qreal ratio_ = 1;
};

void ColoursTest::every_text_and_line_stands_out_from_the_face_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("designed");  // the palette shows the designed colours
    QTest::addColumn<QString>("mode");
    // The desktop's own light palette (Fusion's, on the offscreen platform) and two dark ones,
    // each in the four modes: Step-Down at start, the others after a click on their button.
    const std::pair<const char*, QPalette> palettes[]{{"light", QApplication::palette()},
                                                      {"dark-fusion", DarkFusion()},
                                                      {"breeze-dark", BreezeDark()}};
    for (const auto& [name, palette] : palettes) {
        for (const char* mode : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) {
            QTest::addRow("%s-%s", name, mode)
                << palette << (palette == QApplication::palette()) << QString(mode);
        }
    }
}

void ColoursTest::every_text_and_line_stands_out_from_the_face() {
    QFETCH(QPalette, palette);
    QFETCH(bool, designed);
    QFETCH(QString, mode);
    QApplication::setPalette(palette);
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>(mode), Qt::LeftButton);
    checkReadable(window, designed);
}

void ColoursTest::an_open_window_follows_the_desktop_into_a_dark_palette() {
    WindowFixture window;
    QTest::mouseClick(window.find<QWidget>("RadioButton4"), Qt::LeftButton);
    QApplication::setPalette(BreezeDark());
    checkReadable(window, false);
}

void ColoursTest::checkReadable(WindowFixture& window, bool designed) {
    QApplication::processEvents();
    const QImage shot = window.form().grab().toImage();
    form_ = &window.form();
    ratio_ = shot.devicePixelRatio();
    if (const QString folder = qEnvironmentVariable("FEROLAN_SNAPSHOT_DIR"); !folder.isEmpty()) {
        const QString tag = QTest::currentDataTag() != nullptr ? QTest::currentDataTag()
                                                               : QTest::currentTestFunction();
        shot.save(QString("%1/%2.png").arg(folder, tag));
    }

    // The schematic: its text and lines in one ink, drawn in whole lines, not a stray pixel.
    const Ink schematic = InkIn(shot, pixelsOf(window.find<QWidget>("Image1")));
    QVERIFY2(schematic.contrast >= kText, qPrintable("schematic: " + Describe(schematic)));
    QVERIFY(schematic.strongestPixels >= 1000 * ratio_ * ratio_);
    if (designed) QCOMPARE(schematic.strongest, QColor(Qt::black));

    for (const QGroupBox* group : window.form().findChildren<QGroupBox*>()) {
        if (group->title().isEmpty()) continue;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const Ink caption = InkIn(shot, pixelsOf(group, label));
        QVERIFY2(caption.contrast >= kText,
                 qPrintable(group->title() + " caption: " + Describe(caption)));
        if (designed)
            QVERIFY2(DrawnIn(caption.strongest, kDesignedCaption),
                     qPrintable(group->title() + " caption: " + Describe(caption)));
    }

    const Ink padlock = InkIn(shot, pixelsOf(window.find<QWidget>("lb_lock")));
    QVERIFY2(padlock.contrast >= kLines, qPrintable("padlock: " + Describe(padlock)));

    // Every label's text, except where its group is disabled: there "h" greys like "fe".
    for (const QLabel* label : window.form().findChildren<QLabel*>()) {
        if (label->objectName() == "lb_lock" || !label->isVisible() || !label->isEnabled())
            continue;
        const Ink text = InkIn(shot, pixelsOf(label));
        QVERIFY2(text.contrast >= kText, qPrintable(label->text() + ": " + Describe(text)));
    }
    const auto* h = window.find<QLabel>("Label31");
    if (!h->isEnabled()) {
        const Ink hInk = InkIn(shot, pixelsOf(h));
        const Ink feInk = InkIn(shot, pixelsOf(window.find<QLabel>("Label32")));
        QVERIFY2(DrawnIn(hInk.strongest, feInk.strongest),
                 qPrintable("h: " + Describe(hInk) + ", fe: " + Describe(feInk)));
    }

    // The text of every enabled input, left of its step buttons, and of every result field:
    // black on the designed pale yellow, or on a tooltip background it reads on.
    for (const QLineEdit* edit : window.form().findChildren<QLineEdit*>()) {
        if (!edit->isVisible() || !edit->isEnabled() || edit->text().isEmpty()) continue;
        QRect area = edit->rect().adjusted(3, 3, -3, -3);
        for (const QWidget* child : edit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) area.setRight(std::min(area.right(), child->x() - 1));
        }
        const Ink text = InkIn(shot, pixelsOf(edit, area));
        QVERIFY2(text.contrast >= kText, qPrintable(edit->objectName() + ": " + Describe(text)));
        if (edit->objectName().startsWith("ed_")) {
            // The fields' narrow face is smoothed across its thin stems, so its darkest pixel
            // can be well lighter than black: the colour it is drawn in is checked instead.
            QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
            if (!kDriveFields.contains(edit->objectName()))
                QCOMPARE(text.ground, kResultBackground);
        }
    }
}

QTEST_MAIN(ColoursTest)
#include "tst_form1_colours.moc"
