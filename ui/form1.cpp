#include "ui/form1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWindow>
#include <algorithm>

#include "controls/integertext.h"
#include "controls/popupmenu.h"
#include "controls/savespin.h"
#include "engine/inputs.h"
#include "engine/inputtable.h"
#include "engine/messages.h"
#include "engine/modepresets.h"
#include "engine/translation.h"
#include "series/series.h"
#include "series/seriestables.h"
#include "ui/designfiles.h"
#include "ui/errorbox.h"
#include "ui/formdescription.h"
#include "ui/kicadexport.h"
#include "ui/language.h"
#include "ui/programmenu.h"
#include "ui/readablecolours.h"
#include "ui/regional.h"
#include "ui/report/reportitem.h"
#include "ui/resultfield.h"
#include "ui/schematicview.h"
#include "ui/screenfit.h"
#include "ui/utf8text.h"
#include "ui/widgets.h"

namespace ferolan {
namespace {

constexpr QSize kClientSize{807, 534};
constexpr QPoint kScreenPosition{346, 234};
const QColor kResultBackground{255, 255, 225};
const QColor kBlack{0, 0, 0};
const QColor kRed{255, 0, 0};
constexpr int kMessageRowHeight = 13;
// Where a message of the list keeps its German text.
constexpr int kGermanText = Qt::UserRole;

QRect Geometry(const form::Box& box) {
    return {box.left, box.top, box.width, box.height};
}

QFont WindowFont() {
    // An 11-pixel sans serif that the package installs, so the layout's pixel positions fit it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

QFont ScaledFont(const QFont& base, int pixelSize, bool bold) {
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// What adjustSize() gives a plain one-line label, from one text layout instead of the three
// that QLabel makes for its size hints.
QSize OneLineTextSize(const QLabel& label) {
    const int flags = label.alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter);
    return label.fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, label.text()).size();
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Message rows are 13 pixels high, so three full rows and part of a fourth show.
class MessageRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kMessageRowHeight};
    }
};

}  // namespace

// The window as the engine sees it during a pass.
class TForm1::Panel : public DesignPanel {
  public:
    explicit Panel(TForm1& form) : form_(form) {}

    int Read(Input input) override { return form_.inputs_[Index(input)]->Value(); }

    // A box whose text was edited by hand has an item selected only if the text names one.
    int ItemIndex(SeriesBox box) override {
        const QComboBox* combo = form_.seriesBoxes_[Index(box)];
        return combo->findText(combo->currentText(), Qt::MatchFixedString);
    }

    // Most keystrokes change a few fields only; an unchanged text or colour is not rewritten.
    void SetText(Field field, std::string_view utf8) override {
        QLineEdit* edit = form_.fields_[Index(field)];
        const QString text = FromUtf8(utf8);
        if (edit->text() == text) return;
        edit->setText(text);
        edit->setCursorPosition(0);
    }

    void SetColour(Field field, FontColour colour) override {
        QWidget* edit = form_.fields_[Index(field)];
        const QColor& wanted = colour == FontColour::Red ? kRed : kBlack;
        if (edit->palette().color(QPalette::Text) != wanted)
            SetTextColour(edit, QPalette::Text, wanted);
    }

    void AddMessage(std::string_view utf8) override { form_.addMessage(utf8); }

  private:
    template <typename Enum>
    static int Index(Enum value) {
        return static_cast<int>(value);
    }
    TForm1& form_;
};

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ferolan"));
    // The window's font is the program's font: a QLineEdit lays its text out in the program's
    // font before it learns its parent's, which would load a second family just for that, and
    // the tooltips and the step menu match the window.
    QApplication::setFont(WindowFont());
    setFont(WindowFont());
    setFixedSize(kClientSize);
    move(kScreenPosition);
    page_ = new QWidget;
    page_->setObjectName(QStringLiteral("pg_form"));
    page_->setFixedSize(kClientSize);
    area_ = new PageScrollArea(page_, this);
    area_->setObjectName(QStringLiteral("sa_form"));

    // Every control gets its settings before any handler is attached, so building the window
    // runs no handler.
    createGroups();
    createModeButtons();
    createLabels();
    createLockLabel();
    createSpinEdits();
    createSeriesSelectors();
    createResultFields();
    createPictureAndMessages();
    findEngineControls();
    retranslate();
    createStepMenu();
    createProgramMenu();
    applyPaletteColours();
    setTabOrder();
    se_ui_min->setFocus();
    ApplyRegionalDecimalSeparator();
    connectHandlers();
    FormCreate();
}

// QDialog's destructor, which runs after this one, hides the window; a series box holding a
// hand-typed text then selects the item it names and reports the change. No TForm1 is left to
// handle it by then, so the boxes are disconnected first.
TForm1::~TForm1() {
    for (QComboBox* box : seriesBoxes_) box->disconnect(this);
}

QKeySequence TForm1::LockShortcut() {
    return QKeySequence(Qt::CTRL | Qt::Key_L);
}

QWidget* TForm1::parentNamed(const char* name) {
    if (name == nullptr) return page_;
    return page_->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void TForm1::createGroups() {
    for (const form::GroupRow& row : form::Groups()) {
        auto* group = new CaptionGroupBox(page_);
        group->setObjectName(QString::fromLatin1(row.name));
        group->setGeometry(Geometry(row.box));
    }
    gbTrans = findChild<CaptionGroupBox*>(QStringLiteral("gbTrans"));
    gbTrans->setEnabled(false);
    gbTrans->setFocusPolicy(Qt::TabFocus);  // a Tab stop of its own while enabled
}

void TForm1::createModeButtons() {
    QWidget* group = parentNamed("gbMode");
    for (const form::ModeRow& row : form::ModeButtons()) {
        auto* button = new ModeButton(tr(row.caption), row.tag, group);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(Geometry(row.box));
        // Liberation Sans and the style's larger indicator need a little more room than the
        // box's width in some captions; there is space up to the next button.
        button->resize(std::max(row.box.width, button->sizeHint().width()), row.box.height);
    }
    RadioButton1 = group->findChild<ModeButton*>(QStringLiteral("RadioButton1"));
    RadioButton2 = group->findChild<ModeButton*>(QStringLiteral("RadioButton2"));
    RadioButton3 = group->findChild<ModeButton*>(QStringLiteral("RadioButton3"));
    RadioButton4 = group->findChild<ModeButton*>(QStringLiteral("RadioButton4"));
    RadioButton1->setChecked(true);
}

void TForm1::createLabels() {
    using enum form::LabelLook;
    for (const form::LabelRow& row : form::Labels()) {
        // retranslate() gives it its text and, where it sizes itself, its size.
        auto* label = new QLabel(parentNamed(row.parent));
        label->setObjectName(QString::fromLatin1(row.name));
        label->setGeometry(Geometry(row.box));
        switch (row.look) {
            case Normal:
                break;
            case Bold:
                label->setFont(ScaledFont(font(), 11, true));
                break;
            case Comma:
                label->setFont(ScaledFont(font(), 19, true));
                break;
            case Title:
                label->setFont(ScaledFont(font(), 16, true));
                label->setAlignment(Qt::AlignCenter);
                break;
            case Wrapped:
                label->setWordWrap(true);
                break;
            case TooltipText:  // coloured with the palette, see applyPaletteColours()
                break;
        }
    }
    Label16 = findChild<QLabel*>(QStringLiteral("Label16"));
}

void TForm1::createLockLabel() {
    lb_lock = new LockLabel(parentNamed("gbInput"));
    lb_lock->setObjectName(QStringLiteral("lb_lock"));
    lb_lock->setGeometry(194, 18, 19, 24);
}

void TForm1::createSpinEdits() {
    for (const form::SpinRow& row : form::SpinEdits()) {
        const InputEntry& entry = EntryOf(row.input);
        QWidget* parent = parentNamed(row.parent);
        SpinEditBase* edit = entry.range.clamped
                                 ? static_cast<SpinEditBase*>(new TSaveSpinEdit(parent))
                                 : static_cast<SpinEditBase*>(new TSpinEdit(parent));
        edit->setObjectName(FromUtf8(Name(row.input)));
        edit->setGeometry(Geometry(row.box));
        edit->SetTag(entry.menuTag);
        edit->SetAutoSelect(false);
        edit->SetIncrement(entry.step);
        edit->SetMinValue(
            entry.range.min);  // the range first, so the start value is already clamped
        edit->SetMaxValue(entry.range.max);
        edit->SetValue(entry.start);
    }
}

void TForm1::createSeriesSelectors() {
    QWidget* group = parentNamed("gbResult");
    auto* noCompletion = new QCompleter(this);
    for (const form::SeriesRow& row : form::SeriesSelectors()) {
        const SeriesBoxEntry& entry = EntryOf(row.box);
        auto* combo = new SeriesSelector(noCompletion, group);
        combo->setObjectName(FromUtf8(Name(row.box)));
        combo->setGeometry(Geometry(row.geometry));
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (int series = 0; series < SeriesOffered(row.box); ++series)
            combo->addItem(FromUtf8(SeriesName(series)));
        combo->setCurrentIndex(entry.startItem);
    }
}

void TForm1::createResultFields() {
    const QColor tooltipBackground = palette().color(QPalette::ToolTipBase);
    for (const form::ResultRow& row : form::ResultFields()) {
        auto* field = new ResultField(parentNamed(row.parent));
        field->setObjectName(QString::fromLatin1(row.name));
        field->setGeometry(Geometry(row.box));
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::ClickFocus);
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, row.background == form::Background::Result
                                             ? kResultBackground
                                             : tooltipBackground);
        colours.setColor(QPalette::Text, kBlack);
        field->setPalette(colours);
    }
}

void TForm1::createPictureAndMessages() {
    Image1 = new SchematicView(page_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 80, 370, 290);

    ListBox1 = new QListWidget(page_);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(4, 380, 377, 49);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    ListBox1->setItemDelegate(new MessageRowDelegate(ListBox1));
}

namespace {

// The control of `name` among the window's controls by name.
template <typename Control>
Control* Named(const QHash<QString, QWidget*>& controls, const char* name) {
    return static_cast<Control*>(controls.value(QString::fromLatin1(name)));
}

}  // namespace

// Every text of the window in the language chosen: called once the controls exist, and again
// whenever the language changes. Symbols and units are no words and stay as they are.
void TForm1::retranslate() {
    // One walk over the window's widgets, where a search by name for each control would walk
    // them again for every one.
    QHash<QString, QWidget*> named;
    for (QWidget* widget : findChildren<QWidget*>()) named.insert(widget->objectName(), widget);
    for (const form::GroupRow& row : form::Groups())
        Named<QGroupBox>(named, row.name)->setTitle(tr(row.caption));
    for (const form::ModeRow& row : form::ModeButtons())
        Named<ModeButton>(named, row.name)->setText(tr(row.caption));
    for (const form::LabelRow& row : form::Labels()) {
        auto* label = Named<QLabel>(named, row.name);
        label->setText(tr(row.caption));
        if (form::SizedToText(row.look)) label->resize(OneLineTextSize(*label));
    }
    if (const ModePreset* preset = PresetOf(FMode))
        Label16->setText(FromUtf8(Translated(preset->title)));
    for (const form::SpinRow& row : form::SpinEdits()) {
        SpinEditBase* edit = inputs_[static_cast<int>(row.input)];
        edit->setToolTip(tr(row.hint));
        edit->setAccessibleName(tr(row.spokenName));
        edit->setAccessibleDescription(tr(row.hint));
    }
    for (const form::SeriesRow& row : form::SeriesSelectors()) {
        QComboBox* combo = seriesBoxes_[static_cast<int>(row.box)];
        combo->setAccessibleName(tr(row.spokenName));
        combo->setAccessibleDescription(
            EntryOf(row.box).offersE192
                ? tr("Normreihe, auf die der Wert gerundet wird: E3 bis E96 oder E192")
                : tr("Normreihe, auf die der Wert gerundet wird: E3 bis E96"));
    }
    for (const form::ResultRow& row : form::ResultFields()) {
        auto* field = Named<QLineEdit>(named, row.name);
        field->setAccessibleName(tr(row.spokenName));
        const bool rounded = QLatin1String(row.spokenName).endsWith(QLatin1String("Normreihe"));
        field->setAccessibleDescription(rounded
                                            ? tr("Wert aus der gewählten Normreihe, mit Einheit")
                                            : tr("Ergebnis der Berechnung, mit Einheit"));
    }
    ListBox1->setAccessibleName(tr("Meldungen"));
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem* item = ListBox1->item(i);
        item->setText(FromUtf8(Translated(item->data(kGermanText).toString().toStdString())));
    }
}

// A message in the language chosen, keeping its German text for a later change of language.
void TForm1::addMessage(std::string_view german) {
    auto* item = new QListWidgetItem(FromUtf8(Translated(german)));
    item->setData(kGermanText, FromUtf8(german));
    ListBox1->addItem(item);
}

// The items are named N1001, N501, N101, N51 and N11: "N", the caption and "1".
void TForm1::createStepMenu() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (int step : kStepChoices) {
        auto* action = PopupMenu1->addAction(QString::number(step));
        action->setObjectName(QStringLiteral("N%1").arg(step) + u'1');
        action->setData(step);  // the item's Tag
    }
    for (const InputEntry& entry : InputEntries()) {
        if (entry.range.clamped) inputs_[static_cast<int>(entry.input)]->SetPopupMenu(PopupMenu1);
    }
}

// The colours taken from the palette, chosen again whenever the desktop's palette changes.
void TForm1::applyPaletteColours() {
    const QColor face = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    SetTextColour(ListBox1, QPalette::Base, face);

    // "h" of hfe is in the tooltip text colour, or the window text where that does not read on
    // the face; only while enabled, so that it greys with its group like "fe".
    auto* h = findChild<QLabel*>(QStringLiteral("Label31"));
    QPalette colours = h->palette();
    const QColor hColour = Readable(palette().color(QPalette::ToolTipText), face, text);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::WindowText, hColour);
    h->setPalette(colours);

    // The transistor-drive fields show black text on the tooltip background, or on the other
    // fields' pale yellow where black does not read on it.
    const QColor tooltipBackground = palette().color(QPalette::ToolTipBase);
    const QColor driveBackground = ContrastRatio(kBlack, tooltipBackground) >= kReadableContrast
                                       ? tooltipBackground
                                       : kResultBackground;
    for (Field field : {Field::ed_rb, Field::ed_e_rb, Field::ed_rbe, Field::ed_e_rbe}) {
        QWidget* edit = fields_[static_cast<int>(field)];
        if (edit->palette().color(QPalette::Base) != driveBackground)
            SetTextColour(edit, QPalette::Base, driveBackground);
    }
}

void TForm1::createProgramMenu() {
    bt_menu = new ProgramMenu(page_);
    files_ = new DesignFiles(*this);
    AddReportItem(*this);
    AddKicadItem(*this);
    new LanguageMenu(*this);
}

void TForm1::findEngineControls() {
    for (int i = 0; i < kInputCount; ++i)
        inputs_[i] = findChild<SpinEditBase*>(FromUtf8(Name(static_cast<Input>(i))));
    for (int i = 0; i < kSeriesBoxCount; ++i)
        seriesBoxes_[i] = findChild<QComboBox*>(FromUtf8(Name(static_cast<SeriesBox>(i))));
    for (int i = 0; i < kFieldCount; ++i)
        fields_[i] = findChild<QLineEdit*>(FromUtf8(Name(static_cast<Field>(i))));

    auto input = [this](Input in) { return inputs_[static_cast<int>(in)]; };
    se_ui_min = input(Input::ui_min);
    se_uin_min = input(Input::uin_min);
    se_ui_max = input(Input::ui_max);
    se_uin_max = input(Input::uin_max);
    se_ua = input(Input::ua);
    se_uan = input(Input::uan);
    se_current = input(Input::current);
    se_ripple = input(Input::ripple);
    se_uf = input(Input::uf);
    se_freq = input(Input::freq);
    se_usat = input(Input::usat);
    se_divcur = input(Input::divcur);
    se_thfe = input(Input::thfe);
    se_tusat = input(Input::tusat);  // no pass reads it
}

// Tab walks the groups Mode, Eingang, Ausgang, Diode / MC34063, Transistor, Result.
void TForm1::setTabOrder() {
    QList<QWidget*> chain{RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (const form::SpinRow& row : form::SpinEdits()) {
        if (row.input == Input::thfe) chain.append(gbTrans);
        chain.append(inputs_[static_cast<int>(row.input)]);
    }
    for (const form::SeriesRow& row : form::SeriesSelectors())
        chain.append(seriesBoxes_[static_cast<int>(row.box)]);
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::connectHandlers() {
    for (ModeButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            if (checked) ModeClick(*button);
        });
    }
    auto uiChange = [this](SpinEditBase& sender) { se_uiChange(sender); };
    for (SpinEditBase* edit : {se_ui_min, se_uin_min, se_ui_max, se_uin_max})
        edit->SetOnChange(uiChange);
    se_ua->SetOnChange([this](SpinEditBase&) { se_uaChange(); });
    for (SpinEditBase* edit :
         {se_uan, se_current, se_ripple, se_uf, se_freq, se_usat, se_divcur, se_thfe, se_tusat})
        edit->SetOnChange([this](SpinEditBase&) { ValueChange(); });
    for (QComboBox* combo : seriesBoxes_)
        connect(combo, &QComboBox::currentTextChanged, this, [this] { ValueChange(); });
    connect(lb_lock, &LockLabel::clicked, this, &TForm1::lb_lockClick);
    // The lock is no Tab stop; keyboard users toggle it from anywhere in the window.
    connect(new QShortcut(LockShortcut(), this), &QShortcut::activated, this,
            &TForm1::lb_lockClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::PopupMenu1Popup);
    for (QAction* item : PopupMenu1->actions())
        connect(item, &QAction::triggered, this, [this, item] { SetStep(*item); });
}

void TForm1::FormCreate() {
    Image1->LoadPicture(QStringLiteral("STEPDOWN"));
    FMode = cmStepDown;
    lb_lock->SetLinked(true);
    FLocked = true;
    for (Field field : {Field::ed_rb, Field::ed_e_rb, Field::ed_rbe, Field::ed_e_rbe})
        fields_[static_cast<int>(field)]->clear();
    Calculate();
}

void TForm1::Calculate() {
    Fault fault;
    {
        const QScopedValueRollback running(FPassRunning, true);
        ++FPassCount;
        Panel panel(*this);
        fault = RunCalculationPass(static_cast<TConverterMode>(FMode), panel);
    }
    emit DesignChanged();
    if (fault) ShowErrorBox(this, QString::fromStdString(Describe(*fault)));
}

// A pass that reads a clamped spin edit whose text is out of range rewrites that text, which
// lands here. Such a change starts no pass of its own: the running pass already computes with
// the clamped value and writes every field after the read, so the message list keeps the
// messages of exactly one pass and no message stands in it twice.
void TForm1::ValueChange() {
    if (FPassRunning) return;
    ListBox1->clear();
    Calculate();
}

void TForm1::se_uaChange() {
    ValueChange();
}

void TForm1::ModeClick(const ModeButton& sender) {
    // None of the writes below may start a pass or the input-voltage linkage: the one pass of a
    // mode change runs at the end, with every preset in place.
    const ChangeHandlersDetached detached{se_ui_min, se_uin_min, se_ui_max,  se_uin_max,
                                          se_ua,     se_uan,     se_current, se_freq,
                                          se_ripple, se_uf,      se_usat};
    for (Field field : {Field::ed_rb, Field::ed_e_rb, Field::ed_rbe, Field::ed_e_rbe})
        fields_[static_cast<int>(field)]->clear();
    FMode = static_cast<std::int16_t>(sender.Tag());
    ListBox1->clear();
    if (const ModePreset* preset = PresetOf(FMode)) {
        showMode(*preset);
        se_ui_min->SetValue(preset->inputVolts);
        se_uin_min->SetValue(0);
        se_ui_max->SetValue(preset->inputVolts);
        se_uin_max->SetValue(0);
        se_ua->SetValue(preset->outputVolts);
        se_uan->SetValue(0);
    }
    for (const PartParameter& reset : PartParameterResets())
        inputs_[static_cast<int>(reset.input)]->SetValue(reset.value);
    // The presets always make the input pair valid, so a red left by an invalid pair goes.
    setInputVoltageColour(kBlack);
    Calculate();
}

// The range before any value, so neither the old range clips the new mode's output voltage.
void TForm1::showMode(const ModePreset& preset) {
    se_ua->SetMaxValue(preset.outputRange.max);
    se_ua->SetMinValue(preset.outputRange.min);
    Image1->LoadPicture(FromUtf8(preset.picture));
    Label16->setText(FromUtf8(Translated(preset.title)));
    gbTrans->setEnabled(preset.transistorGroup);
}

DesignState TForm1::State() const {
    DesignState state;
    state.mode = static_cast<TConverterMode>(FMode);
    for (int i = 0; i < kInputCount; ++i) {
        const SpinEditBase* edit = inputs_[i];
        const int value = IntegerOfText(edit->text()).value_or(edit->MinValue());
        state.inputs[i] = edit->ClampValue(value);
        state.steps[i] = edit->Increment();
    }
    // A box whose text was edited by hand keeps the item it last had selected.
    for (int i = 0; i < kSeriesBoxCount; ++i) state.series[i] = seriesBoxes_[i]->currentIndex();
    state.locked = FLocked;
    state.facts = facts_;
    return state;
}

void TForm1::SetFacts(const PartFacts& facts) {
    if (facts == facts_) return;
    facts_ = facts;
    emit DesignChanged();
}

void TForm1::SetState(const DesignState& state) {
    {
        const ChangeHandlersDetached detached(inputs_);
        FMode = static_cast<std::int16_t>(state.mode);
        for (ModeButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
            const QSignalBlocker quiet(button);
            button->setChecked(button->Tag() == state.mode);
        }
        if (const ModePreset* preset = PresetOf(state.mode)) showMode(*preset);
        for (int i = 0; i < kInputCount; ++i) {
            inputs_[i]->SetValue(state.inputs[i]);
            inputs_[i]->SetIncrement(state.steps[i]);
        }
        for (int i = 0; i < kSeriesBoxCount; ++i) {
            const QSignalBlocker quiet(seriesBoxes_[i]);
            seriesBoxes_[i]->setCurrentIndex(state.series[i]);
        }
        FLocked = state.locked;
        lb_lock->SetLinked(FLocked);
        facts_ = state.facts;
    }
    for (QLineEdit* field : fields_) field->clear();
    Panel panel(*this);
    panel.SetColour(Field::ed_tratio, FontColour::Black);
    panel.SetColour(Field::ed_cpeak, FontColour::Black);
    checkInputVoltagesAndCalculate();
}

void TForm1::copyInputVoltage(SpinEditBase* fromVolts, SpinEditBase* fromTenths,
                              SpinEditBase* toVolts, SpinEditBase* toTenths) {
    toVolts->SetValue(fromVolts->Value());
    toTenths->SetValue(fromTenths->Value());
}

void TForm1::setInputVoltageColour(const QColor& colour) {
    // Black is the design's text colour; where it would not read on the fields, the palette's.
    const QColor shown = colour == kBlack ? Readable(colour, palette().color(QPalette::Base),
                                                     palette().color(QPalette::Text))
                                          : colour;
    for (SpinEditBase* edit : {se_ui_max, se_uin_max, se_ui_min, se_uin_min})
        SetTextColour(edit, QPalette::Text, shown);
}

void TForm1::se_uiChange(const SpinEditBase& sender) {
    if (FLocked) {
        const ChangeHandlersDetached detached{se_ui_min, se_uin_min, se_ui_max, se_uin_max};
        const QString name = sender.objectName();
        const bool minimumEdited =
            name.compare(QLatin1String("se_ui_min"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("se_uin_min"), Qt::CaseInsensitive) == 0;
        if (minimumEdited)
            copyInputVoltage(se_ui_min, se_uin_min, se_ui_max, se_uin_max);
        else
            copyInputVoltage(se_ui_max, se_uin_max, se_ui_min, se_uin_min);
    }
    checkInputVoltagesAndCalculate();
}

void TForm1::checkInputVoltagesAndCalculate() {
    const double minimum = InputVoltage(se_ui_min->Value(), se_uin_min->Value());
    const double maximum = InputVoltage(se_ui_max->Value(), se_uin_max->Value());
    ListBox1->clear();
    if (!MinimumAboveMaximum(minimum, maximum)) {
        setInputVoltageColour(kBlack);
        Calculate();
    } else {
        setInputVoltageColour(kRed);
        addMessage(messages::kMinAboveMax);
        emit DesignChanged();
    }
}

void TForm1::lb_lockClick() {
    FLocked = !FLocked;
    lb_lock->SetLinked(FLocked);
    if (!FLocked) {
        emit DesignChanged();
        return;
    }
    const QString maxVolts = se_ui_max->text();
    const QString maxTenths = se_uin_max->text();
    {
        const ChangeHandlersDetached detached{se_ui_max, se_uin_max};
        copyInputVoltage(se_ui_min, se_uin_min, se_ui_max, se_uin_max);
    }
    if (se_ui_max->text() != maxVolts || se_uin_max->text() != maxTenths)
        se_uiChange(*se_ui_max);
    else
        emit DesignChanged();
}

void TForm1::PopupMenu1Popup() {
    const auto* target = qobject_cast<const SpinEditBase*>(PopupMenu1->PopupComponent());
    FStepTarget = target != nullptr ? target->Tag() : 0;
}

void TForm1::SetStep(const QAction& sender) {
    for (SpinEditBase* edit : findChildren<SpinEditBase*>()) {
        if (FStepTarget >= 1 && edit->Tag() == FStepTarget) {
            edit->SetIncrement(sender.data().toInt());
            emit DesignChanged();
            return;
        }
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ApplyRegionalDecimalSeparator();
    if (event->type() == QEvent::LanguageChange && ListBox1 != nullptr) retranslate();
    // Only once the window is built: its children are coloured as they are created.
    if (event->type() == QEvent::PaletteChange && ListBox1 != nullptr) {
        applyPaletteColours();
        // A red input pair stays red; a black one takes the new palette's text colour.
        if (se_ui_min->palette().color(QPalette::Text) != kRed) setInputVoltageColour(kBlack);
    }
    QDialog::changeEvent(event);
}

void TForm1::FitInto(const QSize& room) {
    const QSize client =
        ScrolledClientSize(kClientSize, room, area_->verticalScrollBar()->sizeHint().width());
    if (size() != client) setFixedSize(client);
}

// Within the screen when it opens; on another screen, within that one's room, where it stays.
void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) KeepWithinScreen(*this);
    if (!screenWatched_ && windowHandle() != nullptr) {
        screenWatched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (screen != nullptr)
                FitInto(
                    screen->availableGeometry().size().shrunkBy(windowHandle()->frameMargins()));
        });
    }
    QDialog::showEvent(event);
}

// A calculator window has no default or cancel button: Escape and Enter close nothing.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ferolan
