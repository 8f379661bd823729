// A design file that is refused once its members are being read: the error is one whole
// sentence with every placeholder filled, and there is no design and no note.

#include <QTest>

#include "files/designfile.h"

using namespace ferolan;

// Each row is a document that fails while its members are being read; the test compares the whole
// error sentence exactly.
class DesignReadErrorsTest : public QObject {
    Q_OBJECT
  private slots:
    void refused_member_gives_its_sentence_filled_data();
    void refused_member_gives_its_sentence_filled();
};

// The sentences of files/designtexts.h with the key and the value as each document writes them.
void DesignReadErrorsTest::refused_member_gives_its_sentence_filled_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");
    // The head ends with a comma and a space, so each row adds one member and the closing brace.
    const QByteArray head = R"({"format": "ferolan-design", "version": 1, )";
    QTest::addRow("another format")
        << QByteArray(R"({"format": "kicad", "version": 1})")
        << R"(Die Datei ist kein Ferolan-Entwurf: ihr Format ist "kicad", nicht "ferolan-design".)";
    QTest::addRow("a newer version")
        << QByteArray(R"({"format": "ferolan-design", "version": 3})")
        << "Der Entwurf hat die Version 3 und stammt von einem neueren Ferolan; dieses Programm "
           "liest Entwürfe bis Version 1.";
    QTest::addRow("an unknown mode") << head + R"("mode": "boost"})"
                                     << R"("boost" ist keine Betriebsart von Ferolan: möglich )"
                                        "sind step-down, step-up, inverter und step-up-down.";
    QTest::addRow("an input as text") << head + R"("inputs": {"frequency_kHz": "80"}})"
                                      << "inputs.frequency_kHz muss eine Zahl sein.";
    QTest::addRow("a fraction of a milliampere")
        << head + R"("inputs": {"output_current_mA": 12.5}})"
        << "inputs.output_current_mA muss eine ganze Zahl sein, nicht 12.5.";
    QTest::addRow("hundredths of a volt") << head + R"("inputs": {"output_voltage_V": 5.25}})"
                                          << "inputs.output_voltage_V darf höchstens eine "
                                             "Nachkommastelle haben, nicht 5.25.";
    QTest::addRow("a series as a number") << head + R"("series": {"Ct": 12}})"
                                          << "series.Ct muss ein Text sein.";
    // Here 2.5 is written plainly, so the message quotes 2.5, unlike the 2.5e0 case.
    QTest::addRow("a step as a fraction") << head + R"("steps": {"frequency_kHz": 2.5}})"
                                          << "steps.frequency_kHz muss eine ganze Zahl sein, "
                                             "nicht 2.5.";
    QTest::addRow("the lock as text") << head + R"("locked": "yes"})"
                                      << "locked muss true oder false sein.";
}

void DesignReadErrorsTest::refused_member_gives_its_sentence_filled() {
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    // Passes the array's size, so the reader sees exactly the document's bytes.
    const DesignRead read = ReadDesign(std::string_view(document.constData(), document.size()));
    QVERIFY(!read.state);
    QVERIFY(read.notes.empty());
    QVERIFY(read.error);
    // An exact comparison of the filled sentence, not a prefix, so a placeholder left unfilled or
    // a word too many fails the row.
    QCOMPARE(QString::fromStdString(Filled(*read.error)), error);
}

// QTEST_MAIN creates an application object before running the tests, unlike the appless main of
// the other design file test.
QTEST_MAIN(DesignReadErrorsTest)
#include "tst_designread_errors.moc"
