// The program's own symbols against the circuit: every part of every topology stands on the
// sheet with a symbol that has exactly the part's pins, numbered as the real part, and named as
// the circuit names them where the circuit gives names (the MC34063's, a diode's K and A, the
// PNP's B, E and C, Cout's + and -). Without kicad-cli, this is what a wrong pin would fail.

#include <QTest>
#include <algorithm>

#include "circuit/designcircuit.h"
#include "kicad/layouts.h"
#include "kicad/symbols.h"
#include "kicadtestsupport.h"
#include "simulation/simulation.h"

using namespace ferolan;
using namespace ferolan::testing;

class KicadSymbolsTest : public QObject {
    Q_OBJECT

  private slots:
    void every_part_has_a_symbol_with_its_pins_data();
    void every_part_has_a_symbol_with_its_pins();
};

void KicadSymbolsTest::every_part_has_a_symbol_with_its_pins_data() {
    QTest::addColumn<DesignState>("state");
    QTest::addRow("Step-Down") << PresetState(cmStepDown);
    QTest::addRow("Step-Up") << PresetState(cmStepUp);
    QTest::addRow("Inverter") << PresetState(cmInverter);
    QTest::addRow("Step-Up/Down") << PresetState(cmStepUpDown);
}

void KicadSymbolsTest::every_part_has_a_symbol_with_its_pins() {
    QFETCH(DesignState, state);
    const CircuitOutcome outcome =
        DesignCircuit(state, Evaluate(state), state.facts, SimulatedInputVoltages(state).front());
    QVERIFY(outcome.circuit);
    const kicad::Layout& layout = kicad::LayoutOf(state.mode);
    // The circuit's parts and the two connectors, nothing else.
    QCOMPARE(layout.parts.size(), outcome.circuit->parts.size() + 2);
    for (const Part& part : outcome.circuit->parts) {
        const auto placed = std::find_if(
            layout.parts.begin(), layout.parts.end(),
            [&](const kicad::PlacedSymbol& p) { return p.reference == part.reference; });
        QVERIFY2(placed != layout.parts.end(), part.reference.c_str());
        const kicad::Symbol& symbol = kicad::SymbolNamed(placed->symbol);
        // Pin numbers with their names, where the circuit names a pin by more than its number.
        QMap<QString, QString> named;
        QStringList partPins;
        for (const Pin& pin : part.pins) {
            const QString number = QString::number(pin.number);
            const QString name = QString::fromUtf8(pin.name.data(), pin.name.size());
            if (name != number) named.insert(number, name);
            partPins.append(number + QLatin1Char('=') + named.value(number));
        }
        QStringList symbolPins;
        for (const kicad::SymbolPin& pin : symbol.pins) {
            const QString number = QString::fromUtf8(pin.number.data(), pin.number.size());
            const QString name = QString::fromUtf8(pin.name.data(), pin.name.size());
            symbolPins.append(number + QLatin1Char('=') +
                              (named.contains(number) ? name : QString()));
        }
        partPins.sort();
        symbolPins.sort();
        QVERIFY2(partPins == symbolPins,
                 qPrintable(QString::fromStdString(part.reference) + QStringLiteral(": ") +
                            partPins.join(QLatin1Char(' ')) + QStringLiteral(" against ") +
                            symbolPins.join(QLatin1Char(' '))));
    }
}

QTEST_GUILESS_MAIN(KicadSymbolsTest)
#include "tst_kicadsymbols.moc"
