#include "ui/formdescription.h"

#include <QtGlobal>
#include <array>

namespace ferolan::form {
namespace {

using enum LabelLook;
using enum Background;

// The tables keep one control a row.
// clang-format off

constexpr std::array kGroups{
    GroupRow{"gbMode", QT_TRANSLATE_NOOP("ferolan::TForm1", "Mode"), {388, 4, 417, 45}},
    GroupRow{"gbInput", QT_TRANSLATE_NOOP("ferolan::TForm1", "Eingang"), {388, 52, 417, 53}},
    GroupRow{"gbOutput", QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausgang"), {388, 108, 417, 53}},
    GroupRow{"gbPreset", QT_TRANSLATE_NOOP("ferolan::TForm1", "Diode / MC34063"), {388, 164, 417, 89}},
    GroupRow{"gbTrans", QT_TRANSLATE_NOOP("ferolan::TForm1", "Transistor"), {388, 256, 417, 53}},
    GroupRow{"gbResult", QT_TRANSLATE_NOOP("ferolan::TForm1", "Result"), {388, 312, 417, 217}},
    GroupRow{"gbCalc", "", {0, 440, 385, 89}},
};

constexpr std::array kModeButtons{
    ModeRow{"RadioButton1", QT_TRANSLATE_NOOP("ferolan::TForm1", "Step-Down"), {16, 18, 73, 17}, 0},
    ModeRow{"RadioButton2", QT_TRANSLATE_NOOP("ferolan::TForm1", "Step-Up"), {112, 18, 73, 17}, 1},
    ModeRow{"RadioButton3", QT_TRANSLATE_NOOP("ferolan::TForm1", "Inverter"), {208, 18, 73, 17}, 2},
    ModeRow{"RadioButton4", QT_TRANSLATE_NOOP("ferolan::TForm1", "Step-Up/Down"), {304, 18, 93, 17}, 3},
};

constexpr std::array kLabels{
    LabelRow{nullptr, "Label16", QT_TRANSLATE_NOOP("ferolan::TForm1", "Step-Down"), {104, 36, 185, 20}, Title},

    LabelRow{"gbInput", "Label1", "Uinmin", {14, 24, 32, 13}, Normal},
    LabelRow{"gbInput", "Label22", ",", {99, 20, 7, 24}, Comma},
    LabelRow{"gbInput", "Label6", "V", {152, 24, 7, 13}, Normal},
    LabelRow{"gbInput", "Label27", "Uinmax", {240, 24, 35, 13}, Normal},
    LabelRow{"gbInput", "Label29", ",", {331, 20, 7, 24}, Comma},
    LabelRow{"gbInput", "Label28", "V", {384, 24, 7, 13}, Normal},

    LabelRow{"gbOutput", "Label2", "Uout", {6, 24, 23, 13}, Normal},
    LabelRow{"gbOutput", "Label36", ",", {83, 20, 7, 24}, Comma},
    LabelRow{"gbOutput", "Label5", "V", {136, 24, 7, 13}, Normal},
    LabelRow{"gbOutput", "Label10", "Iout", {156, 24, 18, 13}, Normal},
    LabelRow{"gbOutput", "Label11", "mA", {240, 24, 15, 13}, Normal},
    LabelRow{"gbOutput", "Label25", QT_TRANSLATE_NOOP("ferolan::TForm1", "Output Ripple"), {282, 16, 36, 29}, Wrapped},
    LabelRow{"gbOutput", "Label26", "mVpp", {384, 24, 27, 13}, Normal},

    LabelRow{"gbPreset", "Label8", "Uf", {10, 24, 11, 13}, Normal},
    LabelRow{"gbPreset", "Label9", "mV", {100, 24, 15, 13}, Normal},
    LabelRow{"gbPreset", "Label3", "Fmin", {10, 60, 22, 13}, Normal},
    LabelRow{"gbPreset", "Label4", "kHz", {100, 60, 19, 13}, Normal},
    LabelRow{"gbPreset", "Label37", "Usat", {148, 60, 22, 13}, Normal},
    LabelRow{"gbPreset", "Label38", "mV", {240, 60, 15, 13}, Normal},
    LabelRow{"gbPreset", "Label17", QT_TRANSLATE_NOOP("ferolan::TForm1", "Divider Current"), {282, 54, 37, 29}, Wrapped},
    LabelRow{"gbPreset", "Label19", "µA", {384, 60, 13, 13}, Normal},

    LabelRow{"gbTrans", "Label31", "h", {8, 22, 6, 13}, TooltipText},
    LabelRow{"gbTrans", "Label32", "fe", {16, 28, 9, 13}, Normal},  // subscript of "h"
    LabelRow{"gbTrans", "Label39", "USat", {148, 24, 24, 13}, Normal},
    LabelRow{"gbTrans", "Label40", "mV", {244, 24, 15, 13}, Normal},

    LabelRow{"gbResult", "Label18", "Ct", {10, 24, 0, 13}, Bold},
    LabelRow{"gbResult", "Label21", "Lmin", {10, 52, 0, 13}, Bold},
    LabelRow{"gbResult", "Label30", "Cout", {10, 80, 0, 13}, Bold},
    LabelRow{"gbResult", "Label33", "Rsc", {10, 108, 0, 13}, Bold},
    LabelRow{"gbResult", "Label23", "R1", {10, 136, 0, 13}, Bold},
    LabelRow{"gbResult", "Label24", "R2", {152, 136, 0, 13}, Bold},
    LabelRow{"gbResult", "Label34", "Rbe", {10, 162, 0, 13}, Bold},
    LabelRow{"gbResult", "Label35", "Rb", {10, 192, 0, 13}, Bold},

    LabelRow{"gbCalc", "Label7", "R2/R1", {8, 26, 0, 13}, Normal},
    LabelRow{"gbCalc", "Label12", "Ton/Toff", {8, 60, 0, 13}, Normal},
    LabelRow{"gbCalc", "Label14", "Toff", {112, 26, 0, 13}, Normal},
    LabelRow{"gbCalc", "Label13", "Ton", {112, 60, 0, 13}, Normal},
    LabelRow{"gbCalc", "Label20", "Ipeak", {204, 26, 0, 13}, Normal},
    LabelRow{"gbCalc", "Label15", "I'peak", {204, 60, 0, 13}, Normal},
    LabelRow{"gbCalc", "Label41", "Ib", {304, 26, 0, 13}, Normal},
    LabelRow{"gbCalc", "Label42", "Ibe", {304, 60, 0, 13}, Normal},
};

// The spin edits in tab order within their groups.
constexpr std::array kSpinEdits{
    SpinRow{"gbInput", Input::ui_min, {52, 20, 45, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Minimale Eingangsspannung"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Minimale Eingangsspannung, Volt")},
    SpinRow{"gbInput", Input::uin_min, {108, 20, 41, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Minimale Eingangsspannung"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Minimale Eingangsspannung, Zehntelvolt")},
    SpinRow{"gbInput", Input::ui_max, {284, 20, 45, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Maximale Eingangsspannung"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Maximale Eingangsspannung, Volt")},
    SpinRow{"gbInput", Input::uin_max, {340, 20, 41, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Maximale Eingangsspannung"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Maximale Eingangsspannung, Zehntelvolt")},

    SpinRow{"gbOutput", Input::ua, {36, 20, 45, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausgangsspannung"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausgangsspannung, Volt")},
    SpinRow{"gbOutput", Input::uan, {92, 20, 41, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausgangsspannung"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausgangsspannung, Zehntelvolt")},
    SpinRow{"gbOutput", Input::current, {176, 20, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausgangsstrom"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausgangsstrom, Milliampere")},
    SpinRow{"gbOutput", Input::ripple, {320, 19, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Welligkeit Uout"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Welligkeit der Ausgangsspannung, Millivolt Spitze-Spitze")},

    SpinRow{"gbPreset", Input::uf, {36, 20, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Flußspannung Diode"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Flussspannung der Diode, Millivolt")},
    SpinRow{"gbPreset", Input::freq, {36, 56, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Oszillatorfrequenz"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Minimale Oszillatorfrequenz, Kilohertz")},
    SpinRow{"gbPreset", Input::usat, {176, 56, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "UCEsat Transistor(en)"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Sättigungsspannung des Schalters, Millivolt")},
    SpinRow{"gbPreset", Input::divcur, {320, 56, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Strom Spannungsteiler"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Strom durch den Spannungsteiler, Mikroampere")},

    SpinRow{"gbTrans", Input::thfe, {36, 18, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Großsignalverstärkung"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Stromverstärkung hfe des Transistors")},
    SpinRow{"gbTrans", Input::tusat, {176, 20, 61, 22}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Uce-Stat"), QT_TRANSLATE_NOOP("ferolan::TForm1", "Sättigungsspannung des Transistors, Millivolt")},
};

constexpr std::array kSeriesSelectors{
    SeriesRow{SeriesBox::pr_cap, {244, 20, 53, 21}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Normreihe für Ct")},
    SeriesRow{SeriesBox::pr_coil, {244, 48, 53, 21}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Normreihe für Lmin")},
    SeriesRow{SeriesBox::pr_cout, {244, 76, 53, 21}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Normreihe für Cout")},
    SeriesRow{SeriesBox::pr_rsc, {244, 104, 53, 21}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Normreihe für Rsc")},
    SeriesRow{SeriesBox::pr_div, {340, 132, 53, 21}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Normreihe für R1 und R2")},
    SeriesRow{SeriesBox::pr_rbe, {244, 160, 53, 21}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Normreihe für Rbe")},
    SeriesRow{SeriesBox::pr_rb, {244, 188, 53, 21}, QT_TRANSLATE_NOOP("ferolan::TForm1", "Normreihe für Rb")},
};

constexpr std::array kResultFields{
    ResultRow{"gbResult", "ed_cap", {52, 20, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Ct berechnet")},
    ResultRow{"gbResult", "ed_e_cap", {324, 20, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Ct aus der Normreihe")},
    ResultRow{"gbResult", "ed_coil", {52, 48, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Lmin berechnet")},
    ResultRow{"gbResult", "ed_e_coil", {324, 48, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Lmin aus der Normreihe")},
    ResultRow{"gbResult", "ed_cout", {52, 76, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Cout berechnet")},
    ResultRow{"gbResult", "ed_e_cout", {324, 76, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Cout aus der Normreihe")},
    ResultRow{"gbResult", "ed_rsc", {52, 104, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Rsc berechnet")},
    ResultRow{"gbResult", "ed_e_rsc", {324, 104, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Rsc aus der Normreihe")},
    ResultRow{"gbResult", "ed_r1", {52, 132, 69, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "R1 aus der Normreihe")},
    ResultRow{"gbResult", "ed_r2", {172, 132, 61, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "R2 aus der Normreihe")},
    ResultRow{"gbResult", "ed_error", {244, 132, 53, 21}, Result,
              QT_TRANSLATE_NOOP("ferolan::TForm1", "Abweichung des Teilerverhältnisses, Prozent")},
    ResultRow{"gbResult", "ed_rbe", {52, 160, 69, 21}, Tooltip, QT_TRANSLATE_NOOP("ferolan::TForm1", "Rbe berechnet")},
    ResultRow{"gbResult", "ed_e_rbe", {324, 160, 69, 21}, Tooltip, QT_TRANSLATE_NOOP("ferolan::TForm1", "Rbe aus der Normreihe")},
    ResultRow{"gbResult", "ed_rb", {52, 188, 69, 21}, Tooltip, QT_TRANSLATE_NOOP("ferolan::TForm1", "Rb berechnet")},
    ResultRow{"gbResult", "ed_e_rb", {324, 188, 69, 21}, Tooltip, QT_TRANSLATE_NOOP("ferolan::TForm1", "Rb aus der Normreihe")},

    ResultRow{"gbCalc", "ed_rratio", {52, 22, 41, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Teilerverhältnis R2/R1")},
    ResultRow{"gbCalc", "ed_tratio", {53, 56, 40, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Verhältnis Ton/Toff")},
    ResultRow{"gbCalc", "ed_toff", {134, 22, 51, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Ausschaltzeit Toff")},
    ResultRow{"gbCalc", "ed_ton", {134, 56, 51, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Einschaltzeit Ton")},
    ResultRow{"gbCalc", "ed_cpeak", {236, 22, 53, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Spitzenstrom Ipeak des Schalters")},
    ResultRow{"gbCalc", "ed_ipeak2", {236, 56, 53, 21}, Result,
              QT_TRANSLATE_NOOP("ferolan::TForm1", "Spitzenstrom I'peak bei maximaler Eingangsspannung")},
    ResultRow{"gbCalc", "ed_ib", {324, 22, 49, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Basisstrom Ib des Transistors")},
    ResultRow{"gbCalc", "ed_ibe", {324, 56, 49, 21}, Result, QT_TRANSLATE_NOOP("ferolan::TForm1", "Strom Ibe durch Rbe")},
};

// clang-format on

}  // namespace

std::span<const GroupRow> Groups() {
    return kGroups;
}
std::span<const ModeRow> ModeButtons() {
    return kModeButtons;
}
std::span<const LabelRow> Labels() {
    return kLabels;
}
std::span<const SpinRow> SpinEdits() {
    return kSpinEdits;
}
std::span<const SeriesRow> SeriesSelectors() {
    return kSeriesSelectors;
}
std::span<const ResultRow> ResultFields() {
    return kResultFields;
}

}  // namespace ferolan::form
