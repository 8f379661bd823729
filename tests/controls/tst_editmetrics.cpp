/*
 * Checks MinEditHeightFor against heights worked out by hand from the font height, the system font
 * height and the border width. Four rows vary which font is smaller and how thick the border is.
 */
#include <QTest>

#include "controls/editmetrics.h"

class EditMetricsTest : public QObject {
    Q_OBJECT

  private slots:
    void the_smallest_edit_height_follows_both_fonts_data();
    void the_smallest_edit_height_follows_both_fonts();
};

void EditMetricsTest::the_smallest_edit_height_follows_both_fonts_data() {
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("systemFontHeight");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("height");

    // By hand from t + min(t, s) / 4 (integer division) + 4 * border + 2.
    QTest::newRow("the window's font: 22 px") << 13 << 16 << 1 << 22;  // 13 + 3 + 4 + 2
    // Swapping the first row's fonts raises the height by 3, because only t stands alone and
    // min(t, s) stays 13.
    QTest::newRow("system font smaller") << 16 << 13 << 1 << 25;       // 16 + 3 + 4 + 2
    QTest::newRow("equal fonts") << 14 << 14 << 1 << 23;               // 14 + 3 + 4 + 2
    // Each border pixel counts four times, so a border of 2 adds 8.
    QTest::newRow("thick border") << 8 << 8 << 2 << 20;                // 8 + 2 + 8 + 2
}

void EditMetricsTest::the_smallest_edit_height_follows_both_fonts() {
    QFETCH(int, fontHeight);
    QFETCH(int, systemFontHeight);
    QFETCH(int, border);
    QFETCH(int, height);
    QCOMPARE(ferolan::MinEditHeightFor(fontHeight, systemFontHeight, border), height);
}

QTEST_APPLESS_MAIN(EditMetricsTest)
#include "tst_editmetrics.moc"
