// The built converter over its corners, its losses and the Monte Carlo, against hand-worked
// cases. The data sheet's figures the hands use: charge current 24 / 35 / 42 µA, discharge-to-
// charge ratio 5.2 / 6.5 / 7.5, Ct's swing 0.875 V, sense threshold 0.25 / 0.30 / 0.35 V,
// reference 1.225 / 1.25 / 1.275 V, Darlington saturation 1.0 / 1.3 V (typical / highest),
// supply current 2.5 / 4.0 mA; DIP-8 100 °C/W.

#include <QTest>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/designstate.h"
#include "engine/losses.h"
#include "engine/montecarlo.h"
#include "engine/partstress.h"
#include "engine/ratings.h"
#include "engine/worstcase.h"
#include "tests/randomstate.h"

using namespace ferolan;

namespace {

// The hand-worked Step-Down: 12 V in, 5 V out at 100 mA, Usat 1.0 V, Uf 0.5 V; Ct 1 nF ±5 %,
// L 100 µH ±20 %, Rsc 1 Ohm ±10 % (E12), Cout 100 µF ±20 % with 0.1 Ohm ESR, L's DCR 0.1 Ohm,
// R1 1 kOhm and R2 3 kOhm ±5 % (E24), so that 1.25 V × (1 + 3) = 5 V; DIP-8, 0 … 50 °C.
//
// Typical: the longest on-time is 1 nF × 0.875 V / 35 µA = 25 µs, the off-time 25 µs / 6.5. In
// it the current can rise by 6 V × 25 µs / 100 µH = 1.5 A and fall by 5.5 V × 3.85 µs /
// 100 µH = 0.21 A: it builds up until the 0.3 A limit ends each on-time and swings between
// 0.3 A and 0.3 A − 0.21 A. The switch then conducts for the share 5.5 / 11.5 of the time.
BuiltConverter StepDownCase() {
    BuiltConverter c;
    c.topology = cmStepDown;
    c.vin_min_V = 12;
    c.vin_max_V = 12;
    c.output_target_V = 5;
    c.output_current_A = 0.1;
    c.ripple_request_V = 0.1;
    c.diode_V = 0.5;
    c.saturation_V = 1.0;
    c.ct = {1e-9, 0.05, false};
    c.l = {100e-6, 0.20, false};
    c.rsc = {1.0, 0.10, false};
    c.cout = {100e-6, 0.20, false};
    c.r1 = {1e3, 0.05, false};
    c.r2 = {3e3, 0.05, false};
    c.inductor_resistance_Ohm = 0.1;
    c.cout_esr_Ohm = 0.1;
    c.thermal_resistance_C_per_W = 100;
    c.ambient_min_C = 0;
    c.ambient_max_C = 50;
    return c;
}

bool Near(double actual, double expected, double relative = 1e-9) {
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

void CompareNear(double actual, double expected, double relative = 1e-9) {
    if (!Near(actual, expected, relative)) {
        QFAIL(qPrintable(
            QStringLiteral("%1 instead of %2").arg(actual, 0, 'g', 12).arg(expected, 0, 'g', 12)));
    }
}

const CornerRow& RowOf(const WorstCase& w, const char* key) {
    const CornerRow* row = w.Row(key);
    if (row == nullptr) qFatal("no row %s", key);
    return *row;
}

// The output voltage at its ends: R2 high and R1 low with the highest reference, the other way
// round with the lowest.
const double kVoutHigh = 1.275 * (1 + 3.15 / 0.95);
const double kVoutLow = 1.225 * (1 + 2.85 / 1.05);

}  // namespace

class WorstCaseTest : public QObject {
    Q_OBJECT

  private slots:
    void corners_of_the_step_down_by_hand_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("typical");
        QTest::addColumn<double>("max");
        // f = Ichg / (Ct × 0.875 V × (1 + 1 / ratio)): lowest with Ct high, Ichg and the ratio
        // low.
        QTest::newRow("frequency")
            << "frequency_Hz" << 24e-6 / (1.05e-9 * 0.875 * (1 + 1 / 5.2))
            << 35e-6 / (1e-9 * 0.875 * (1 + 1 / 6.5)) << 42e-6 / (0.95e-9 * 0.875 * (1 + 1 / 7.5));
        // ton = Ct × 0.875 V / Ichg, toff = ton / ratio.
        QTest::newRow("on-time") << "on_time_s" << 0.95e-9 * 0.875 / 42e-6 << 1e-9 * 0.875 / 35e-6
                                 << 1.05e-9 * 0.875 / 24e-6;
        QTest::newRow("off-time") << "off_time_s" << 0.95e-9 * 0.875 / 42e-6 / 7.5
                                  << 1e-9 * 0.875 / 35e-6 / 6.5 << 1.05e-9 * 0.875 / 24e-6 / 5.2;
        QTest::newRow("oscillator's ton/toff") << "ton_toff" << 5.2 << 6.5 << 7.5;
        // Ilim = Vsense / Rsc: the lowest threshold over Rsc at +10 %, the highest at -10 %.
        QTest::newRow("current limit")
            << "current_limit_A" << 0.25 / 1.1 << 0.30 / 1.0 << 0.35 / 0.9;
        // The switch's peak is the limit at every corner: even the shortest on-time (19.8 µs)
        // lets the current rise by more than the limit.
        QTest::newRow("switch peak") << "switch_peak_A" << 0.25 / 1.1 << 0.30 / 1.0 << 0.35 / 0.9;
        QTest::newRow("output voltage") << "output_voltage_V" << kVoutLow << 5.0 << kVoutHigh;
        // D = (Uout + Uf) / (Uin - Usat + Uf): highest with Usat 1.3 V and the highest output.
        QTest::newRow("duty cycle")
            << "duty_cycle" << (kVoutLow + 0.5) / 11.5 << 5.5 / 11.5 << (kVoutHigh + 0.5) / 11.2;
        QTest::newRow("supply") << "supply_voltage_V" << 12.0 << 12.0 << 12.0;
        QTest::newRow("switch off") << "switch_off_voltage_V" << 12.5 << 12.5 << 12.5;
    }

    void corners_of_the_step_down_by_hand() {
        QFETCH(QString, key);
        QFETCH(double, min);
        QFETCH(double, typical);
        QFETCH(double, max);
        const WorstCase w = WorstCaseOf(StepDownCase());
        const CornerRow& row = RowOf(w, qPrintable(key));
        CompareNear(row.min, min);
        CompareNear(row.typical, typical);
        CompareNear(row.max, max);
    }

    // Each checked row against its limit, the case changed so that it fails.
    void a_row_fails_beyond_its_limit_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("vin");
        QTest::addColumn<double>("iout");
        QTest::addColumn<double>("rsc");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("ripple");
        QTest::addColumn<bool>("held");
        // At the lowest limit, 0.25 V / 1.1 Ohm = 227 mA, with L at 80 µH and the longest
        // off-time 7.36 µs the current falls to zero within each pulse: 227 mA / 2 during
        // 3.5 µs + 3.0 µs of each 10.9 µs, 68 mA.
        QTest::newRow("50 mA") << "output_current_max_A" << 12.0 << 0.05 << 1.0 << 3e3 << 0.1
                               << true;
        QTest::newRow("100 mA") << "output_current_max_A" << 12.0 << 0.1 << 1.0 << 3e3 << 0.1
                                << false;
        // 0.35 V / (0.2 Ohm × 0.9) = 1.94 A through the switch in a short.
        QTest::newRow("current limit above 1.5 A")
            << "current_limit_A" << 12.0 << 0.1 << 0.2 << 3e3 << 0.1 << false;
        // (10.4 V + 0.5 V) / (12 V - 1.3 V + 0.5 V) = 0.97 for R2 = 7.3 kOhm.
        QTest::newRow("duty cycle above 0.857")
            << "duty_cycle" << 12.0 << 0.1 << 1.0 << 7.3e3 << 0.1 << false;
        // ESR × swing alone: 0.1 Ohm × 0.21 A = 21 mV typical.
        QTest::newRow("ripple above the request")
            << "ripple_Vpp" << 12.0 << 0.1 << 1.0 << 3e3 << 0.01 << false;
        QTest::newRow("41 V at the chip")
            << "supply_voltage_V" << 41.0 << 0.1 << 1.0 << 3e3 << 0.1 << false;
        QTest::newRow("41.5 V across the switch")
            << "switch_off_voltage_V" << 41.0 << 0.1 << 1.0 << 3e3 << 0.1 << false;
    }

    void a_row_fails_beyond_its_limit() {
        QFETCH(QString, key);
        QFETCH(double, vin);
        QFETCH(double, iout);
        QFETCH(double, rsc);
        QFETCH(double, r2);
        QFETCH(double, ripple);
        QFETCH(bool, held);
        BuiltConverter c = StepDownCase();
        c.vin_min_V = c.vin_max_V = vin;
        c.output_current_A = iout;
        c.rsc.value = rsc;
        c.r2.value = r2;
        c.ripple_request_V = ripple;
        const WorstCase w = WorstCaseOf(c);
        const CornerRow& row = RowOf(w, qPrintable(key));
        QCOMPARE(row.held, held);
        QCOMPARE(w.AllHeld() && held, w.AllHeld());
        QVERIFY(!row.reason.arguments.empty());
    }

    // Tj = Tamb + 100 °C/W × (Usat × Iout × D + Iq × Vin): the switch conducts the output current
    // for the share D. Highest with Usat 1.3 V, Iq 4 mA and the highest output voltage.
    void junction_temperature_warns_above_125_and_fails_above_150_data() {
        QTest::addColumn<double>("ambient");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("warning");
        QTest::newRow("50 °C") << 50.0 << true << false;
        QTest::newRow("120 °C, 131.8 °C inside") << 120.0 << true << true;
        QTest::newRow("145 °C, 156.8 °C inside") << 145.0 << false << false;
    }

    void junction_temperature_warns_above_125_and_fails_above_150() {
        QFETCH(double, ambient);
        QFETCH(bool, held);
        QFETCH(bool, warning);
        BuiltConverter c = StepDownCase();
        c.ambient_max_C = ambient;
        const WorstCase w = WorstCaseOf(c);
        const CornerRow& row = RowOf(w, "junction_temperature_C");
        CompareNear(row.typical, ambient + 100 * (1.0 * 0.1 * 5.5 / 11.5 + 0.0025 * 12));
        CompareNear(row.max, ambient + 100 * (1.3 * 0.1 * (kVoutHigh + 0.5) / 11.2 + 0.004 * 12));
        QCOMPARE(row.held, held);
        QCOMPARE(row.warning, warning);
    }

    // At full load the switch carries Iout for the share 5.5 / 11.5, the diode for 6 / 11.5.
    void losses_of_the_step_down_by_hand() {
        const BuiltConverter c = StepDownCase();
        const Losses l = LossesAt(c, TypicalDraw(RangesOf(c)), 12, 0.1);
        QVERIFY(l.delivered);
        CompareNear(l.of(LossPart::Switch), 1.0 * 0.1 * 5.5 / 11.5);
        CompareNear(l.of(LossPart::Diodes), 0.5 * 0.1 * 6 / 11.5);
        CompareNear(l.of(LossPart::Supply), 0.0025 * 12);
        CompareNear(l.of(LossPart::Divider), 5.0 * 5.0 / 4e3);
        QCOMPARE(l.of(LossPart::Transistor), 0.0);
        CompareNear(l.efficiency, 0.5 / (0.5 + l.Total_W()));
        QVERIFY(l.Total_W() > l.of(LossPart::Switch) + l.of(LossPart::Diodes));
    }

    // The swing ΔI = 5.5 V × toff / L over the pulse's length T = L ΔI / 6 V + toff gives
    // ΔI × T / (8 Cout) + ESR × ΔI; the input capacitor supplies one on-time's charge,
    // (0.3 A + valley) / 2 × ton, for 1 % of 12 V.
    void ripple_and_input_capacitor_by_hand() {
        const BuiltConverter c = StepDownCase();
        const double toff = 25e-6 / 6.5;
        const double swing = 5.5 * toff / 100e-6;
        const double ton = 100e-6 * swing / 6;
        const WorstCase w = WorstCaseOf(c);
        CompareNear(RowOf(w, "ripple_Vpp").typical,
                    swing * (ton + toff) / (8 * 100e-6) + 0.1 * swing);
        const PartStress s = StressOf(c);
        CompareNear(s.input_ripple_Vpp, 0.12);
        CompareNear(s.input_capacitor_F, (0.3 + 0.3 - swing) / 2 * ton / 0.12);
        CompareNear(s.diode_power_W, 0.5 * 0.1 * 6 / 11.5);
    }

    // Step-Up/Down: Rb = 100 Ohm draws (12 V - 1.0 V - 0.8 V) / 100 Ohm = 102 mA through Rsc
    // while the switch is on, so the inductor's typical limit is 0.3 A - 0.102 A.
    void step_up_down_drive_current_shares_rsc() {
        BuiltConverter c = StepDownCase();
        c.topology = cmStepUpDown;
        c.output_target_V = 5;
        c.rb = {100, 0.05, false};
        c.rbe = {1e3, 0.05, false};
        const WorstCase w = WorstCaseOf(c);
        CompareNear(RowOf(w, "current_limit_A").typical, 0.3 - 0.102);
        const PartStress s = StressOf(c);
        CompareNear(s.rsc_drive_current_A, 0.102);
        QVERIFY(s.transistor_power_W > 0);
        QVERIFY(s.rb_power_W > 0);
        QVERIFY(s.rbe_power_W > 0);
    }

    // The divider's range with the series values is the one the part ratings give.
    void output_voltage_corners_are_the_ratings_range_data() {
        QTest::addColumn<int>("mode");
        for (int mode = cmStepDown; mode <= cmStepUpDown; ++mode) {
            QTest::addRow("mode %d", mode) << mode;
        }
    }

    void output_voltage_corners_are_the_ratings_range() {
        QFETCH(int, mode);
        DesignState state = StartState();
        ChooseMode(state, TConverterMode(mode));
        const Evaluation e = Evaluate(state);
        const RatingsOutcome ratings = ComputeRatings(e.record);
        const WorstCaseOutcome outcome = ComputeWorstCase(e.record, state.facts);
        QVERIFY(ratings.ratings && outcome.worstCase);
        const CornerRow& row = RowOf(*outcome.worstCase, "output_voltage_V");
        CompareNear(row.min, ratings.ratings->output_voltage_low_V, 1e-12);
        CompareNear(row.max, ratings.ratings->output_voltage_high_V, 1e-12);
    }

    void parts_in_hand_replace_the_series_values() {
        DesignState state = StartState();
        state.facts.hand(HandPart::L) = 220e-6;
        const Evaluation e = Evaluate(state);
        BuiltOutcome built = BuildConverter(e.record, state.facts);
        QVERIFY(built.converter);
        QCOMPARE(built.converter->l.value, 220e-6);
        QVERIFY(built.converter->l.fromHand);
        QCOMPARE(built.converter->ct.value, e.record.result.e_cap);
        QVERIFY(!built.converter->ct.fromHand);

        state.facts.hand(HandPart::Rsc) = 0.0;
        built = BuildConverter(Evaluate(state).record, state.facts);
        QVERIFY(!built.converter);
        QVERIFY(built.reason && built.reason->arguments.front() == "Rsc");
    }

    void unit_interval_takes_the_top_53_bits() {
        QCOMPARE(UnitInterval(0), 0.0);
        QCOMPARE(UnitInterval(std::numeric_limits<std::uint64_t>::max()),
                 1.0 - std::ldexp(1.0, -53));
        QCOMPARE(UnitInterval(std::uint64_t(1) << 63), 0.5);
        QCOMPARE(UnitInterval((std::uint64_t(1) << 11) - 1), 0.0);
    }

    // Five bins of 2 over 0 … 10: a bin holds its lower edge, the highest value and anything
    // beyond (or not a number) count in the end bins.
    void histogram_bins_hold_every_value() {
        Histogram h(0, 10, 5);
        for (const double x : {-1.0, 0.0, 1.99, 2.0, 9.99, 10.0, 1e300, std::nan("")}) h.Add(x);
        QCOMPARE(h.counts, (std::vector<long long>{4, 1, 0, 0, 3}));
        QCOMPARE(h.BinLow(1), 2.0);
    }

    void monte_carlo_repeats_with_its_seed() {
        const BuiltConverter c = StepDownCase();
        MonteCarlo first(c, 7), again(c, 7), other(c, 8);
        bool differs = false;
        for (int i = 0; i < 100; ++i) {
            const Sample a = first.Next(), b = again.Next(), o = other.Next();
            QCOMPARE(a.draw, b.draw);
            QCOMPARE(a.figures.output_voltage_V, b.figures.output_voltage_V);
            differs = differs || o.draw != a.draw;
        }
        QVERIFY(differs);
    }

    // 10,000 converters of the case at 50 mA: each within the corners, the output voltage's mean
    // within 0.3 % of the typical 5 V (R1, R2 and the reference are symmetric about their typical
    // values; the mean of R2/R1 lies 0.08 % above 3), the current limit's within 1 % of 0.3 A (the
    // mean of 1 / Rsc over ±10 % is ln(1.1 / 0.9) / 0.2 = 1.0034 Ohm⁻¹).
    void monte_carlo_stays_within_the_corners_about_the_typical_design() {
        BuiltConverter c = StepDownCase();
        c.output_current_A = 0.05;
        const WorstCase w = WorstCaseOf(c);
        const MonteCarloSummary summary = RunMonteCarlo(w, kDefaultDesigns, kDefaultSeed);
        QCOMPARE(summary.designs, kDefaultDesigns);
        QVERIFY(Near(summary.outputVoltage.Mean(), 5.0, 0.003));
        QVERIFY(Near(summary.currentLimit.Mean(), 0.3, 0.01));
        const auto within = [&w](const char* key, const Statistics& s) {
            const CornerRow& row = RowOf(w, key);
            return s.min >= row.min * (1 - 1e-12) && s.max <= row.max * (1 + 1e-12);
        };
        QVERIFY(within("output_voltage_V", summary.outputVoltage));
        QVERIFY(within("frequency_Hz", summary.frequency));
        QVERIFY(within("current_limit_A", summary.currentLimit));
        long long counted = 0;
        for (const long long n : summary.frequencyBins.counts) counted += n;
        QCOMPARE(counted, kDefaultDesigns);
        // Every corner holds for 50 mA, so every drawn converter meets the checks.
        QVERIFY(w.AllHeld());
        QCOMPARE(summary.meeting, summary.designs);
    }

    // Any design the window can hold, with its default part facts: where the output current
    // holds at every corner (no draw changes the converter's regime so far that it stops
    // carrying its load), no drawn converter lies beyond any row's corners.
    void drawn_converters_stay_within_the_corners_of_designs_that_carry_their_load() {
        std::mt19937 dice(26);
        int designs = 0;
        for (int i = 0; i < 400 && designs < 40; ++i) {
            const DesignState state = testing::RandomState(dice);
            const WorstCaseOutcome outcome = ComputeWorstCase(Evaluate(state).record, state.facts);
            if (!outcome.worstCase || !RowOf(*outcome.worstCase, "output_current_max_A").held)
                continue;
            ++designs;
            const WorstCase& w = *outcome.worstCase;
            MonteCarlo draws(w.converter, std::uint64_t(i));
            for (int k = 0; k < 200; ++k) {
                const Sample sample = draws.Next();
                for (const CornerRow& row : w.corners) {
                    const double x = *RowFigure(sample.figures, row.key);
                    const double slack = 1e-9 * std::max(std::fabs(row.min), std::fabs(row.max));
                    QVERIFY2(x >= row.min - slack && x <= row.max + slack, row.key.data());
                }
            }
        }
        QVERIFY(designs >= 10);
    }
};

QTEST_APPLESS_MAIN(WorstCaseTest)
#include "tst_worstcase.moc"
