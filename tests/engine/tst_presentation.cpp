// The presentation table: one row per field in field order, and the digits rule of currents
// and resistances.

#include <QTest>

#include "engine/presentation.h"
#include "enginetestsupport.h"
#include "series/engformat.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

const PresentationRow& RowOf(Field field) {
    return PresentationRows()[int(field)];
}

}  // namespace

class PresentationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { SetDecimalSeparator(","); }
    void cleanupTestCase() { SetDecimalSeparator("."); }

    void each_field_has_one_row_written_by_its_step();
    void currents_show_two_decimals_from_one_ampere_up_data();
    void currents_show_two_decimals_from_one_ampere_up();
    void rounded_rsc_takes_its_digits_from_the_computed_rsc();
};

void PresentationTest::each_field_has_one_row_written_by_its_step() {
    QCOMPARE(int(PresentationRows().size()), kFieldCount);
    for (int i = 0; i < kFieldCount; ++i) {
        const PresentationRow& row = PresentationRows()[i];
        QCOMPARE(int(row.field), i);
        QCOMPARE(RowShowing(row.shown), &row);
        const WrittenBy step = i < 6   ? WrittenBy::topology
                               : i < 9 ? WrittenBy::divider
                                       : WrittenBy::presentation;
        QVERIFY2(row.writtenBy == step, qPrintable(Text(Name(row.field))));
    }
}

void PresentationTest::currents_show_two_decimals_from_one_ampere_up_data() {
    QTest::addColumn<double>("cpeak");
    QTest::addColumn<QString>("text");
    // The digits rule: 2 decimals from 1 A up, none below, where the milli prefix shows.
    QTest::newRow("0.999 A") << 0.999 << "999 mA";
    QTest::newRow("1.0 A") << 1.0 << "1,00 A";
    QTest::newRow("0.28095 A") << 0.28095 << "281 mA";
    QTest::newRow("1.2 A") << 1.2 << "1,20 A";
}

void PresentationTest::currents_show_two_decimals_from_one_ampere_up() {
    QFETCH(double, cpeak);
    QFETCH(QString, text);
    TDesignResult r;
    r.cpeak = r.ipeak2 = cpeak;
    QCOMPARE(QString::fromStdString(RowText(RowOf(Field::ed_cpeak), r)), text);
    QCOMPARE(QString::fromStdString(RowText(RowOf(Field::ed_ipeak2), r)), text);
}

void PresentationTest::rounded_rsc_takes_its_digits_from_the_computed_rsc() {
    // 0.98 Ohm with E12 rounds to 1 Ohm, but shows without decimals like the computed value.
    RecordingPanel panel;  // pr_rsc at E12
    TDesignResult r;
    r.rsc = 0.98;
    QVERIFY(!WriteRows(WrittenBy::presentation, r, panel));
    QCOMPARE(r.e_rsc, 1.0);
    QCOMPARE(QString::fromStdString(panel.text(Field::ed_rsc)), QString("980 mOhm"));
    QCOMPARE(QString::fromStdString(panel.text(Field::ed_e_rsc)), QString("1 Ohm"));
    // From 1 Ohm up both show two decimals.
    r.rsc = 3.3;
    QVERIFY(!WriteRows(WrittenBy::presentation, r, panel));
    QCOMPARE(QString::fromStdString(panel.text(Field::ed_e_rsc)), QString("3,30 Ohm"));
}

QTEST_APPLESS_MAIN(PresentationTest)
#include "tst_presentation.moc"
