#include "ui/report/reportparts.h"

#include <QCoreApplication>
#include <array>
#include <optional>

#include "engine/driverresistor.h"
#include "engine/presentation.h"
#include "engine/ratingskeys.h"
#include "engine/sentence.h"
#include "engine/topology.h"
#include "engine/units.h"
#include "series/seriestables.h"
#include "ui/report/reporttext.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

using D = TDesignResult;
using R = Ratings;

// A rating line: its label with %1 for the figure, and the figure. Without a figure the line
// gives the maximum input voltage, which the input capacitor must withstand and which is an
// input, not a rating.
struct RatingLine {
    const char* label = nullptr;
    double R::*figure = nullptr;
};

struct PartRow {
    const char* name;
    const char* subscript;
    const char* part;
    Quantity computed;  // null for a part the design computes no value for
    Quantity chosen;
    std::optional<SeriesBox> series;
    std::string_view unit;  // for the divider, whose window fields show no unit
    ModeSet modes;
    std::array<RatingLine, 5> ratings;
};

constexpr ModeSet kOneDiode = kEveryMode & ~kStepUpDownOnly;
constexpr ModeSet kStepUpOnly = ModeBit(cmStepUp);

// The rating lines of the parts that share them.
constexpr RatingLine kDiodePeak{QT_TRANSLATE_NOOP("ferolan::Report", "Spitzenstrom %1"),
                                &R::diode_peak_A};
constexpr RatingLine kDiodeAverage{QT_TRANSLATE_NOOP("ferolan::Report", "Mittelwert %1"),
                                   &R::diode_avg_A};
constexpr RatingLine kDiodeRms{QT_TRANSLATE_NOOP("ferolan::Report", "Effektivwert %1"),
                               &R::diode_rms_A};
constexpr const char* kReverse = QT_TRANSLATE_NOOP("ferolan::Report", "Sperrspannung ≥ %1");

// clang-format off
constexpr std::array kParts = std::to_array<PartRow>({
    // name, subscript, part, computed, chosen, series, unit, topologies, rating lines
    {"C", "", QT_TRANSLATE_NOOP("ferolan::Report", "Eingangskondensator"), nullptr, nullptr,
     std::nullopt, kFarad, kEveryMode,
     {{{QT_TRANSLATE_NOOP("ferolan::Report", "Spannungsfestigkeit ≥ %1"), nullptr}}}},
    {"T", "", QT_TRANSLATE_NOOP("ferolan::Report", "PNP-Schalttransistor"), nullptr, nullptr,
     std::nullopt, "", kStepUpDownOnly,
     {{{kReverse, &R::transistor_off_voltage_V},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Spitzenstrom %1"), &R::inductor_peak_A},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Effektivstrom %1"), &R::switch_rms_A}}}},
    {"R", "BE", QT_TRANSLATE_NOOP("ferolan::Report", "Basis-Emitter-Widerstand"), &D::rbe,
     &D::e_rbe, SeriesBox::pr_rbe, kOhm, kStepUpDownOnly, {}},
    {"R", "B", QT_TRANSLATE_NOOP("ferolan::Report", "Basiswiderstand"), &D::rb, &D::e_rb,
     SeriesBox::pr_rb, kOhm, kStepUpDownOnly, {}},
    {"Rsc", "", QT_TRANSLATE_NOOP("ferolan::Report", "Strommesswiderstand"), &D::rsc, &D::e_rsc,
     SeriesBox::pr_rsc, kOhm, kEveryMode,
     {{{QT_TRANSLATE_NOOP("ferolan::Report", "Verlustleistung %1"), &R::rsc_power_W},
       {QT_TRANSLATE_NOOP("ferolan::Report", "bei Strombegrenzung bis %1"),
        &R::rsc_power_at_limit_W}}}},
    // Its values come from the driver resistor's own computation (DriverRow).
    {"R", "", QT_TRANSLATE_NOOP("ferolan::Report", "Treiberwiderstand an Pin 8"), nullptr,
     nullptr, std::nullopt, kOhm, kStepUpOnly, {}},
    {"L", "", QT_TRANSLATE_NOOP("ferolan::Report", "Spule"), &D::coil, &D::e_coil,
     SeriesBox::pr_coil, kHenry, kEveryMode,
     {{{QT_TRANSLATE_NOOP("ferolan::Report", "Sättigungsstrom ≥ %1"), &R::inductor_saturation_A},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Spitzenstrom %1"), &R::inductor_peak_A},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Effektivstrom %1"), &R::inductor_rms_A}}}},
    {"D", "", QT_TRANSLATE_NOOP("ferolan::Report", "Schottky-Diode"), nullptr, nullptr,
     std::nullopt, "", kOneDiode,
     {{{kReverse, &R::diode_reverse_V}, kDiodePeak, kDiodeAverage, kDiodeRms}}},
    {"D1", "", QT_TRANSLATE_NOOP("ferolan::Report", "Schottky-Diode am Eingang"), nullptr,
     nullptr, std::nullopt, "", kStepUpDownOnly,
     {{{kReverse, &R::diode_d1_reverse_V}, kDiodePeak, kDiodeAverage, kDiodeRms}}},
    {"D2", "", QT_TRANSLATE_NOOP("ferolan::Report", "Schottky-Diode am Ausgang"), nullptr,
     nullptr, std::nullopt, "", kStepUpDownOnly,
     {{{kReverse, &R::diode_d2_reverse_V}, kDiodePeak, kDiodeAverage, kDiodeRms}}},
    {"Cout", "", QT_TRANSLATE_NOOP("ferolan::Report", "Ausgangskondensator"), &D::cout,
     &D::e_cout, SeriesBox::pr_cout, kFarad, kEveryMode,
     {{{QT_TRANSLATE_NOOP("ferolan::Report", "Spannungsfestigkeit ≥ %1"), &R::cout_voltage_min_V},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Welligkeitsstrom %1 eff."),
        &R::cout_ripple_current_rms_A},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Restwelligkeit %1 ohne ESR"),
        &R::cout_ripple_mVpp}}}},
    {"R1", "", QT_TRANSLATE_NOOP("ferolan::Report", "Spannungsteiler"), &D::r1, &D::e_r1,
     SeriesBox::pr_div, kOhm, kEveryMode, {}},
    {"R2", "", QT_TRANSLATE_NOOP("ferolan::Report", "Spannungsteiler"), &D::r2, &D::e_r2,
     SeriesBox::pr_div, kOhm, kEveryMode, {}},
    {"Ct", "", QT_TRANSLATE_NOOP("ferolan::Report", "Timing-Kondensator"), &D::cap, &D::e_cap,
     SeriesBox::pr_cap, kFarad, kEveryMode, {}},
    {"MC34063", "", QT_TRANSLATE_NOOP("ferolan::Report", "Schaltregler"), nullptr, nullptr,
     std::nullopt, "", kEveryMode,
     {{{QT_TRANSLATE_NOOP("ferolan::Report", "Schalterspitzenstrom %1"), &R::switch_peak_A},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Sperrspannung am Schalter %1"),
        &R::switch_off_voltage_V},
       {QT_TRANSLATE_NOOP("ferolan::Report", "Verlustleistung %1"), &R::ic_power_W}}}},
});
// clang-format on

// The report's texts for Qt's translation, all in the context "ferolan::Report".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

// The presentation row that shows `quantity`, or else the row that rounds it: the computed R1
// and R2 have no field of their own and take the text of their rounded field's row, as the
// computed values they are (three figures, not those of a series).
std::optional<PresentationRow> RowFor(Quantity quantity) {
    if (const PresentationRow* row = RowShowing(quantity)) return *row;
    for (const PresentationRow& row : PresentationRows()) {
        if (row.rounding && row.rounding->computed == quantity) {
            PresentationRow computed = row;
            computed.shown = quantity;
            computed.rounding = std::nullopt;
            return computed;
        }
    }
    return std::nullopt;
}

// A value as the window writes it: the field's own text where a field shows it.
QString ValueText(Quantity quantity, std::string_view unit, const Evaluation& evaluation) {
    if (quantity == nullptr || !evaluation.Computed()) return {};
    const std::optional<PresentationRow> row = RowFor(quantity);
    if (!row) return {};
    const QString text = RowShowing(quantity) != nullptr
                             ? FromUtf8(evaluation.text(row->field))
                             : FromUtf8(RowText(*row, evaluation.record));
    return row->unit.empty() ? text + FromUtf8(unit) : text;
}

QString RatingText(const RatingLine& line, const DesignState& state, const Ratings& ratings) {
    if (line.figure == nullptr) {
        return Texts::tr(line.label).arg(FromUtf8(Figure(MaximumInputVoltage(state), kVolt)));
    }
    const RatingKey* key = KeyOfFigure(line.figure);
    return Texts::tr(line.label).arg(RatingFigure(ratings.*line.figure, key->unit));
}

// The part in hand a row stands for, by its reference; none for the parts nobody chooses a
// value for (the diodes, the transistor, the MC34063).
std::optional<HandPart> HandPartOf(const BomRow& row) {
    const QString key = row.reference.name + row.reference.subscript.toLower();
    return HandPartOfKey(key.toStdString());
}

// The Step-Up's driver resistor, computed for the peak current and rounded down to E12.
void DriverRow(BomRow& row, const Evaluation& evaluation, const Ratings* ratings) {
    if (!evaluation.Computed()) return;
    const std::optional<DriverResistor> r = ComputeDriverResistor(evaluation.record);
    if (!r) return;
    row.computed = FromUtf8(Figure(r->r, kOhm));
    row.chosen = FromUtf8(Figure(r->e_r, kOhm));
    row.series = FromUtf8(SeriesName(kDriverResistorSeries));
    if (ratings != nullptr)
        row.ratings.append(Texts::tr("Verlustleistung %1").arg(RatingFigure(r->power_W, kWatt)));
}

}  // namespace

std::vector<BomRow> BillOfMaterials(const DesignState& state, const Evaluation& evaluation,
                                    const Ratings* ratings) {
    std::vector<BomRow> rows;
    const ModeSet mode = ModeBit(Topology(state.mode));
    for (const PartRow& part : kParts) {
        if ((part.modes & mode) == 0) continue;
        BomRow row;
        row.reference = {QString::fromLatin1(part.name), QString::fromLatin1(part.subscript)};
        row.part = Texts::tr(part.part);
        row.computed = ValueText(part.computed, part.unit, evaluation);
        row.chosen = ValueText(part.chosen, part.unit, evaluation);
        if (part.series) row.series = FromUtf8(SeriesName(state.at(*part.series)));
        for (const RatingLine& line : part.ratings) {
            if (line.label == nullptr || ratings == nullptr) break;
            row.ratings.append(RatingText(line, state, *ratings));
        }
        const std::optional<HandPart> hand = HandPartOf(row);
        if (hand == HandPart::R) DriverRow(row, evaluation, ratings);
        // The builder's own part is the one chosen, whatever the series would give.
        if (hand && state.facts.hand(*hand)) {
            row.chosen = Texts::tr("%1 (vorhanden)")
                             .arg(FromUtf8(Figure(*state.facts.hand(*hand), part.unit)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace ferolan
