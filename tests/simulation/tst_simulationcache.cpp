// What the report keeps of a simulation: traces reduced to the extremes of each slice, and the
// last designs' simulations, the least recently used dropped first. No ngspice runs here.

#include <QTest>
#include <algorithm>
#include <cmath>

#include "simulation/simulationcache.h"

using namespace ferolan;

namespace {

DesignState WithCurrent(int milliamperes) {
    DesignState state = StartState();
    state.at(Input::current) = milliamperes;
    return state;
}

std::shared_ptr<const SimulatedDesign> Kept() {
    return std::make_shared<const SimulatedDesign>();
}

}  // namespace

class SimulationCacheTest : public QObject {
    Q_OBJECT
  private slots:
    void reduced_trace_keeps_every_extreme_in_order();
    void short_trace_is_kept_whole_from_its_start();
    void least_recently_used_design_goes_first();
};

// A sine of 50 periods in 100,000 samples, cut into 100 slices of half a period each: every
// crest and trough stays, at most two points a slice, and time never runs backwards.
void SimulationCacheTest::reduced_trace_keeps_every_extreme_in_order() {
    std::vector<double> time, value;
    for (int k = 0; k < 100000; ++k) {
        time.push_back(k * 1e-7);
        value.push_back(std::sin(2 * M_PI * 50 * k / 100000.0 + 0.3));
    }
    const Trace trace = Reduced(time, value, 0, 100);
    QVERIFY(trace.time.size() <= 200);
    QCOMPARE(trace.time.size(), trace.value.size());
    QVERIFY(std::is_sorted(trace.time.begin(), trace.time.end()));
    QVERIFY(*std::max_element(trace.value.begin(), trace.value.end()) > 0.9999);
    QVERIFY(*std::min_element(trace.value.begin(), trace.value.end()) < -0.9999);
    QCOMPARE(trace.time.back(), time.back());
    int crests = 0;
    for (double v : trace.value) crests += v > 0.999;
    QVERIFY2(crests >= 50, qPrintable(QString::number(crests)));
}

void SimulationCacheTest::short_trace_is_kept_whole_from_its_start() {
    const std::vector<double> time = {0, 1, 2, 3, 4};
    const std::vector<double> value = {5, 6, 7, 8, 9};
    const Trace trace = Reduced(time, value, 2.5);
    QCOMPARE(trace.time, (std::vector<double>{3, 4}));
    QCOMPARE(trace.value, (std::vector<double>{8, 9}));
}

void SimulationCacheTest::least_recently_used_design_goes_first() {
    SimulationCache cache(2);
    const auto a = Kept();
    const auto b = Kept();
    cache.Keep(WithCurrent(100), a);
    cache.Keep(WithCurrent(200), b);
    QCOMPARE(cache.Find(WithCurrent(100)), a);  // now the most recently used
    cache.Keep(WithCurrent(300), Kept());
    QCOMPARE(cache.Size(), std::size_t(2));
    QVERIFY(cache.Find(WithCurrent(200)) == nullptr);
    QCOMPARE(cache.Find(WithCurrent(100)), a);
    // The facts belong to the key: other parts in hand are another design.
    DesignState withCoil = WithCurrent(100);
    withCoil.facts.hand(HandPart::L) = 220e-6;
    QVERIFY(cache.Find(withCoil) == nullptr);
}

QTEST_APPLESS_MAIN(SimulationCacheTest)
#include "tst_simulationcache.moc"
