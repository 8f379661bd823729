#include "ui/report/factseditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "engine/driverresistor.h"
#include "engine/ratingskeys.h"
#include "engine/topology.h"
#include "files/partfactsfile.h"
#include "series/engformat.h"
#include "series/valuetext.h"
#include "ui/form1.h"
#include "ui/report/reporttext.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

constexpr double kPercent = 100;
constexpr ModeSet kStepUpOnly = ModeBit(cmStepUp);

// A fact as its field shows it. A number of the facts is shown × `scale` (a tolerance in
// percent) within `min` … `max`; a part in hand is any value above zero, with an SI prefix.
struct FactRow {
    const char* name;
    const char* label;
    const char* unit;       // shown after the field, and allowed at the end of the text
    const char* otherUnit;  // another way to write it
    double PartFacts::*member;
    std::optional<HandPart> part;
    double scale;
    double min;
    double max;
    ModeSet modes;
};

// clang-format off
const std::array kRows = std::to_array<FactRow>({
    {"ed_fact_dcr", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Gleichstromwiderstand der Spule"),
     "\u03a9", "Ohm", &PartFacts::inductor_resistance_Ohm, std::nullopt, 1, 0,
     kMaxPartResistanceOhm, kEveryMode},
    {"ed_fact_esr", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "ESR des Ausgangskondensators"),
     "\u03a9", "Ohm", &PartFacts::cout_esr_Ohm, std::nullopt, 1, 0, kMaxPartResistanceOhm,
     kEveryMode},
    {"ed_fact_tolerance_l", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Toleranz von L ±"), "%",
     "", &PartFacts::tolerance_L, std::nullopt, kPercent, 0, kMaxTolerance * kPercent,
     kEveryMode},
    {"ed_fact_tolerance_ct", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Toleranz von Ct ±"), "%",
     "", &PartFacts::tolerance_Ct, std::nullopt, kPercent, 0, kMaxTolerance * kPercent,
     kEveryMode},
    {"ed_fact_tolerance_cout", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Toleranz von Cout ±"),
     "%", "", &PartFacts::tolerance_Cout, std::nullopt, kPercent, 0, kMaxTolerance * kPercent,
     kEveryMode},
    {"ed_fact_ambient_min", QT_TRANSLATE_NOOP("ferolan::FactsEditor",
                                              "Tiefste Umgebungstemperatur"),
     "\u00b0C", "", &PartFacts::ambient_min_C, std::nullopt, 1, kMinAmbientC, kMaxAmbientC,
     kEveryMode},
    {"ed_fact_ambient_max", QT_TRANSLATE_NOOP("ferolan::FactsEditor",
                                              "Höchste Umgebungstemperatur"),
     "\u00b0C", "", &PartFacts::ambient_max_C, std::nullopt, 1, kMinAmbientC, kMaxAmbientC,
     kEveryMode},
    // The parts in hand, in the order of the bill of materials.
    {"ed_hand_rbe", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Rbe"), "\u03a9", "Ohm", nullptr,
     HandPart::Rbe, 1, 0, 0, kStepUpDownOnly},
    {"ed_hand_rb", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Rb"), "\u03a9", "Ohm", nullptr,
     HandPart::Rb, 1, 0, 0, kStepUpDownOnly},
    {"ed_hand_rsc", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Rsc"), "\u03a9", "Ohm", nullptr,
     HandPart::Rsc, 1, 0, 0, kEveryMode},
    {"ed_hand_r", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "R (Treiber)"), "\u03a9", "Ohm",
     nullptr, HandPart::R, 1, 0, 0, kStepUpOnly},
    {"ed_hand_l", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "L"), "H", "", nullptr, HandPart::L,
     1, 0, 0, kEveryMode},
    {"ed_hand_cout", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Cout"), "F", "", nullptr,
     HandPart::Cout, 1, 0, 0, kEveryMode},
    {"ed_hand_r1", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "R1"), "\u03a9", "Ohm", nullptr,
     HandPart::R1, 1, 0, 0, kEveryMode},
    {"ed_hand_r2", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "R2"), "\u03a9", "Ohm", nullptr,
     HandPart::R2, 1, 0, 0, kEveryMode},
    {"ed_hand_ct", QT_TRANSLATE_NOOP("ferolan::FactsEditor", "Ct"), "F", "", nullptr,
     HandPart::Ct, 1, 0, 0, kEveryMode},
});
// clang-format on

QString Tr(const char* source) {
    return QCoreApplication::translate("ferolan::FactsEditor", source);
}

// The design's series value of a part, which an empty field stands for; 0 for none.
double SeriesValueOf(HandPart part, const Evaluation& evaluation) {
    if (!evaluation.Computed()) return 0;
    const TDesignResult& d = evaluation.record.result;
    switch (part) {
        case HandPart::Ct:
            return d.e_cap;
        case HandPart::L:
            return d.e_coil;
        case HandPart::Rsc:
            return d.e_rsc;
        case HandPart::Cout:
            return d.e_cout;
        case HandPart::R1:
            return d.e_r1;
        case HandPart::R2:
            return d.e_r2;
        case HandPart::Rb:
            return d.e_rb;
        case HandPart::Rbe:
            return d.e_rbe;
        case HandPart::R: {
            const std::optional<DriverResistor> r = ComputeDriverResistor(evaluation.record);
            return r ? r->e_r : 0;
        }
    }
    return 0;
}

// "220 µH", "1 Ω": the value as a part's field shows it, read back by ReadValueText.
QString PartText(double value, const char* unit) {
    const std::string number = ValueText(value, true);
    const bool prefixed =
        !number.empty() && !std::isdigit(static_cast<unsigned char>(number.back()));
    return FromUtf8(number) + (prefixed ? QString() : QStringLiteral(" ")) +
           QString::fromUtf8(unit);
}

}  // namespace

struct FactsEditor::Field {
    const FactRow* row = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* unit = nullptr;
    bool bad = false;
    QString why;
};

FactsEditor::FactsEditor(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("gb_facts"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    createFields();
    arrange();
    Retranslate();
}

FactsEditor::~FactsEditor() = default;

void FactsEditor::createFields() {
    lossesCaption_ = new QLabel(this);
    handCaption_ = new QLabel(this);
    for (QLabel* caption : {lossesCaption_, handCaption_}) {
        QFont italic = caption->font();
        italic.setItalic(true);
        caption->setFont(italic);
    }
    fields_.reserve(kRows.size());
    for (const FactRow& row : kRows) {
        Field field;
        field.row = &row;
        field.label = new QLabel(this);
        field.edit = new QLineEdit(this);
        field.edit->setObjectName(QLatin1String(row.name));
        field.edit->setMaximumWidth(110);
        field.label->setBuddy(field.edit);
        field.unit = new QLabel(QString::fromUtf8(row.unit), this);
        fields_.push_back(field);
        // The package sits after the temperatures' fields in the tab order, before the parts.
        if (row.member == &PartFacts::ambient_max_C) {
            packageLabel_ = new QLabel(this);
            package_ = new QComboBox(this);
            package_->setObjectName(QStringLiteral("cb_fact_package"));
            package_->addItems({QStringLiteral("DIP-8"), QStringLiteral("SOIC-8")});
            packageLabel_->setBuddy(package_);
        }
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        Field* field = &fields_[i];
        connect(field->edit, &QLineEdit::textEdited, this,
                [this, field] { edited(*field, false); });
        connect(field->edit, &QLineEdit::editingFinished, this,
                [this, field] { edited(*field, true); });
    }
    connect(package_, &QComboBox::activated, this, [this](int index) {
        PartFacts facts = form_.Facts();
        facts.package = Package(index);
        if (!(facts == form_.Facts())) form_.SetFacts(facts);
    });
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("lb_facts_error"));
    error_->setWordWrap(true);
    error_->hide();
}

// Two columns, each a grid of its own so that the parts a mode lacks leave no gap: the losses,
// tolerances, temperatures and package on the left, the parts in hand on the right; each a
// label, its field and the unit.
void FactsEditor::arrange() {
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    left->addWidget(lossesCaption_, 0, 0, 1, 3);
    right->addWidget(handCaption_, 0, 0, 1, 3);
    for (Field& field : fields_) {
        QGridLayout* grid = field.row->part ? right : left;
        const int line = grid->rowCount();
        grid->addWidget(field.label, line, 0);
        grid->addWidget(field.edit, line, 1);
        grid->addWidget(field.unit, line, 2);
        if (field.row->member == &PartFacts::ambient_max_C) {
            grid->addWidget(packageLabel_, line + 1, 0);
            grid->addWidget(package_, line + 1, 1);
        }
    }
    // The gap between the columns is an item of its own: a spacing of the row would become the
    // grids' spacing between their lines too.
    auto* columns = new QHBoxLayout;
    for (QGridLayout* grid : {left, right}) {
        grid->setHorizontalSpacing(8);
        if (grid == right) columns->addSpacing(32);
        columns->addLayout(grid);
        columns->setAlignment(grid, Qt::AlignTop);
    }
    columns->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(columns);
    layout->addWidget(error_);
}

void FactsEditor::Retranslate() {
    lossesCaption_->setText(tr("Verluste, Toleranzen und Umgebung"));
    handCaption_->setText(tr("Vorhandene Bauteile (leer: Wert der Reihe)"));
    packageLabel_->setText(tr("Gehäuse des MC34063"));
    for (Field& field : fields_) {
        const QString label = Tr(field.row->label);
        field.label->setText(label + u':');
        field.edit->setAccessibleName(label);
    }
    shown_.reset();  // the next Show writes everything again
}

void FactsEditor::SetBadColour(const QColor& bad) {
    bad_ = bad;
    QPalette colours = error_->palette();
    colours.setColor(QPalette::WindowText, bad_);
    error_->setPalette(colours);
    for (Field& field : fields_) {
        if (field.bad) markBad(field, field.why);
    }
}

void FactsEditor::Show(const DesignState& state, const Evaluation& evaluation) {
    const ModeSet mode = ModeBit(Topology(state.mode));
    const bool newMode = !shown_ || Topology(shown_->mode) != Topology(state.mode);
    const bool newFacts = !shown_ || !(shown_->facts == state.facts);
    placeholders_.resize(fields_.size(), -1);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        Field& field = fields_[i];
        const FactRow& row = *field.row;
        if (newMode) {
            const bool has = (row.modes & mode) != 0;
            field.label->setVisible(has);
            field.edit->setVisible(has);
            field.unit->setVisible(has);
        }
        if (row.part) {
            const double series = SeriesValueOf(*row.part, evaluation);
            if (series != placeholders_[i]) {
                placeholders_[i] = series;
                field.edit->setPlaceholderText(series > 0 ? PartText(series, row.unit) : QString());
            }
        } else if (newMode) {
            field.edit->setPlaceholderText(
                FromUtf8(ValueText(PartFacts{}.*row.member * row.scale, false)));
        }
        // What the user is typing stays; the value in force shows once the field is left.
        if (newFacts && !field.edit->hasFocus()) showText(field, TextOf(field, state.facts));
    }
    if (package_->currentIndex() != int(state.facts.package))
        package_->setCurrentIndex(int(state.facts.package));
    shown_ = state;
}

// The fact's value as its field shows it; empty for the default and for the series value.
QString FactsEditor::TextOf(const Field& field, const PartFacts& facts) const {
    const FactRow& row = *field.row;
    if (row.part) {
        const std::optional<double>& inHand = facts.hand(*row.part);
        return inHand ? PartText(*inHand, row.unit) : QString();
    }
    const double value = facts.*row.member;
    if (value == PartFacts{}.*row.member) return {};
    return FromUtf8(ValueText(value * row.scale, false));
}

// A value is taken when the field is left or Enter is pressed: while typing, "0,1" passes
// through "0" and "0,", which are not what is meant. A field marked red turns back as soon as
// its text reads as a valid value.
void FactsEditor::edited(Field& field, bool finished) {
    QString why;
    const std::optional<double> value = read(field, why);
    if (!why.isEmpty()) {
        if (finished || field.bad) markBad(field, why);
        return;
    }
    if (finished)
        apply(field, value);
    else
        clearBad(field);
}

std::optional<double> FactsEditor::read(const Field& field, QString& why) const {
    const FactRow& row = *field.row;
    const QString text = field.edit->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    const std::optional<double> value = ReadValueText(text.toStdString(), row.unit, row.otherUnit);
    const QString separator = FromUtf8(DecimalSeparator());
    if (!value) {
        why = row.part
                  ? tr("„%1“ ist kein Wert. Möglich sind etwa „220µ“, „220u“, „%2“ oder "
                       "„%3“.")
                        .arg(text, u'4' + separator + QStringLiteral("7k"), u'0' + separator + u'1')
                  : tr("„%1“ ist keine Zahl. Möglich ist etwa „%2“.")
                        .arg(text, u'0' + separator + u'1');
        return std::nullopt;
    }
    if (row.part && !(*value > 0)) {
        why = tr("Der Wert eines Bauteils muss über 0 liegen.");
        return std::nullopt;
    }
    if (!row.part && !(*value >= row.min && *value <= row.max)) {
        why = tr("Erlaubt sind Werte von %1 bis %2 %3.")
                  .arg(FromUtf8(ValueText(row.min, false)), FromUtf8(ValueText(row.max, false)),
                       QString::fromUtf8(row.unit));
        return std::nullopt;
    }
    return value;
}

void FactsEditor::apply(Field& field, std::optional<double> value) {
    const FactRow& row = *field.row;
    PartFacts facts = form_.Facts();
    if (row.part)
        facts.hand(*row.part) = value;
    else
        facts.*row.member = value ? *value / row.scale : PartFacts{}.*row.member;
    if (facts.ambient_min_C > facts.ambient_max_C) {
        markBad(field, tr("Die tiefste Umgebungstemperatur darf nicht über der höchsten liegen."));
        return;
    }
    clearBad(field);
    if (!(facts == form_.Facts())) form_.SetFacts(facts);
}

void FactsEditor::markBad(Field& field, const QString& why) {
    field.bad = true;
    field.why = why;
    QPalette colours = field.edit->palette();
    colours.setColor(QPalette::Text, bad_);
    field.edit->setPalette(colours);
    field.edit->setToolTip(why);
    error_->setText(field.label->text() + u' ' + why);
    error_->show();
}

void FactsEditor::clearBad(Field& field) {
    if (!field.bad) return;
    field.bad = false;
    field.why.clear();
    field.edit->setPalette(QPalette());
    field.edit->setToolTip(QString());
    bool anyBad = false;
    for (const Field& other : fields_) {
        if (other.bad) {
            anyBad = true;
            error_->setText(other.label->text() + u' ' + other.why);
        }
    }
    error_->setVisible(anyBad);
}

void FactsEditor::showText(Field& field, const QString& text) {
    clearBad(field);
    if (field.edit->text() != text) field.edit->setText(text);
}

}  // namespace ferolan
