// The window in German and in English: every caption, label, hint and message in the language
// chosen and none left in the other, the German texts the designed ones, every text within
// its control and every control where it stands, and the choice remembered across starts.

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>

#include "engine/designstate.h"
#include "engine/messages.h"
#include "tests/utf8text.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/programmenu.h"
#include "ui/recentdesigns.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::Text;
using ferolan::testing::WindowFixture;

Q_DECLARE_METATYPE(ferolan::Language)

namespace {

// The texts of the translation file: German sources and English translations that differ.
struct Texts {
    QSet<QString> german;
    QSet<QString> english;
};

Texts TranslatedTexts() {
    QFile file(QStringLiteral(FEROLAN_TRANSLATION_FILE));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no translation file");
    Texts texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            if (translation == source) continue;
            texts.german.insert(source);
            texts.english.insert(translation);
        }
    }
    return texts;
}

// Every text the window says: captions, labels, buttons, hints, spoken names, menu items,
// messages. Mnemonic marks are dropped.
QStringList WindowTexts(const TForm1& form) {
    QStringList texts;
    const auto add = [&texts](QString text) {
        text.remove(u'&');
        if (!text.isEmpty()) texts.append(text);
    };
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    widgets.append(const_cast<TForm1*>(&form));
    for (const QWidget* widget : widgets) {
        add(widget->toolTip());
        add(widget->accessibleName());
        add(widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) add(label->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(group->title());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(button->text());
        if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) add(list->item(i)->text());
        }
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            for (const QAction* action : menu->actions()) {
                add(action->text());
                add(action->toolTip());
            }
        }
    }
    return texts;
}

// The window in each of the four modes and with each message kind shown at some point.
QList<DesignState> Designs() {
    QList<DesignState> designs;
    for (int mode = cmStepDown; mode <= cmStepUpDown; ++mode) {
        DesignState state = StartState();
        ChooseMode(state, static_cast<TConverterMode>(mode));
        designs.append(state);
    }
    DesignState invalid = StartState();
    EnterValue(invalid, Input::ua, 20);  // Step-Down above its input
    designs.append(invalid);
    DesignState apart = StartState();
    apart.locked = false;
    EnterValue(apart, Input::uin_min, 5);  // minimum above maximum
    designs.append(apart);
    DesignState checks = StartState();  // both checks fail: Step-Up 3 V to 40 V, 1.5 A
    ChooseMode(checks, cmStepUp);
    EnterValue(checks, Input::ui_min, 3);
    EnterValue(checks, Input::ua, 40);
    EnterValue(checks, Input::current, 1500);
    designs.append(checks);
    return designs;
}

// The key that picks a menu item while its menu is open (Alt with it in the menu bar's sense):
// the character after a single "&", in either case; "&&" is a plain ampersand. Null for none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

QString CodeText(Language language) {
    return language == Language::German ? QStringLiteral("de") : QStringLiteral("en");
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void window_speaks_the_language_it_starts_in_data();
    void window_speaks_the_language_it_starts_in();
    void messages_speak_the_language_data();
    void messages_speak_the_language();
    void no_text_is_left_in_the_other_language_data();
    void no_text_is_left_in_the_other_language();
    void every_control_stands_where_it_stands_in_german();
    void texts_fit_their_controls_data();
    void texts_fit_their_controls();
    void choosing_in_the_menu_switches_at_once_and_is_remembered();
    void no_two_items_of_a_menu_share_a_mnemonic_data();
    void no_two_items_of_a_menu_share_a_mnemonic();

  private:
    std::unique_ptr<QTemporaryDir> settings_;
};

void LanguageTest::init() {
    settings_ = std::make_unique<QTemporaryDir>();
    Application::SetNames();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
}

void LanguageTest::cleanup() {
    ApplyLanguage(Language::German);
    settings_.reset();
}

void LanguageTest::window_speaks_the_language_it_starts_in_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("german");  // as designed
    QTest::addColumn<QString>("english");
    const auto row = [](const char* control, const char* property, const char* german,
                        const char* english) {
        QTest::addRow("%s %s", control, property)
            << control << property << QString(german) << QString(english);
    };
    row("gbMode", "title", "Mode", "Mode");
    row("gbInput", "title", "Eingang", "Input");
    row("gbOutput", "title", "Ausgang", "Output");
    row("gbPreset", "title", "Diode / MC34063", "Diode / MC34063");
    row("gbTrans", "title", "Transistor", "Transistor");
    row("gbResult", "title", "Result", "Result");
    row("RadioButton3", "text", "Inverter", "Inverter");
    row("Label16", "text", "Step-Down", "Step-Down");
    row("Label1", "text", "Uinmin", "Uinmin");
    row("Label25", "text", "Output Ripple", "Output Ripple");
    row("Label17", "text", "Divider Current", "Divider Current");
    row("Label19", "text", "µA", "µA");
    row("se_ui_min", "toolTip", "Minimale Eingangsspannung", "Minimum input voltage");
    row("se_uin_max", "toolTip", "Maximale Eingangsspannung", "Maximum input voltage");
    row("se_ua", "toolTip", "Ausgangsspannung", "Output voltage");
    row("se_current", "toolTip", "Ausgangsstrom", "Output current");
    row("se_ripple", "toolTip", "Welligkeit Uout", "Ripple of Uout");
    row("se_uf", "toolTip", "Flußspannung Diode", "Diode forward voltage");
    row("se_freq", "toolTip", "Oszillatorfrequenz", "Oscillator frequency");
    row("se_usat", "toolTip", "UCEsat Transistor(en)", "UCEsat of the transistor(s)");
    row("se_divcur", "toolTip", "Strom Spannungsteiler", "Voltage divider current");
    row("se_thfe", "toolTip", "Großsignalverstärkung", "Large-signal current gain");
    row("se_tusat", "toolTip", "Uce-Stat", "Uce-sat");
    row("lb_lock", "toolTip", "Minimale und maximale Eingangsspannung sind gekoppelt (Strg+L)",
        "Minimum and maximum input voltage are linked (Ctrl+L)");
    row("bt_menu", "text", "&Menü", "&Menu");
    row("ListBox1", "accessibleName", "Meldungen", "Messages");
}

void LanguageTest::window_speaks_the_language_it_starts_in() {
    QFETCH(QString, control);
    QFETCH(QString, property);
    QFETCH(QString, german);
    QFETCH(QString, english);
    for (const Language language : {Language::German, Language::English}) {
        ApplyLanguage(language);
        WindowFixture window;
        const QString shown =
            window.find<QWidget>(control)->property(property.toLatin1().constData()).toString();
        QCOMPARE(shown, language == Language::German ? german : english);
    }
}

void LanguageTest::messages_speak_the_language_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("messages");  // of the last three designs of Designs()
    QTest::addColumn<QString>("errorBox");      // of a degenerate design
    QTest::addRow("German, as designed")
        << Language::German
        << QStringList{Text(messages::kVoltageInput), Text(messages::kMinAboveMax),
                       Text(messages::kDutyCycle), Text(messages::kPeakCurrent)}
        << "Rechenfehler bei toff = T / (Ton/Toff + 1): Division durch Null";
    QTest::addRow("English") << Language::English
                             << QStringList{"Error in the voltages entered",
                                            "Error: minimum input voltage > maximum input voltage",
                                            "Error: duty cycle Ton/(Ton+Toff) > 0.857",
                                            "Note: peak current > 1.5 A"}
                             << "Arithmetic error at toff = T / (Ton/Toff + 1): division by zero";
}

void LanguageTest::messages_speak_the_language() {
    QFETCH(Language, language);
    QFETCH(QStringList, messages);
    QFETCH(QString, errorBox);
    ApplyLanguage(language);
    WindowFixture window;
    QStringList shown;
    const QList<DesignState> designs = Designs();
    for (qsizetype i = designs.size() - 3; i < designs.size(); ++i) {
        window.form().SetState(designs[i]);
        shown << window.messages();
    }
    QCOMPARE(shown, messages);
    DesignState degenerate = StartState();
    ChooseMode(degenerate, cmStepUp);
    EnterValue(degenerate, Input::ua, 0);
    EnterValue(degenerate, Input::uf, 800);  // Uout + Uf = Usat: ton/toff = -1
    window.form().SetState(degenerate);
    QCOMPARE(window.errorBoxes, QStringList{errorBox});
}

void LanguageTest::no_text_is_left_in_the_other_language_data() {
    QTest::addColumn<Language>("language");
    QTest::addRow("German") << Language::German;
    QTest::addRow("English") << Language::English;
}

// A text of the other language would be one that the translation file translates differently:
// in English no German source, in German no English translation.
void LanguageTest::no_text_is_left_in_the_other_language() {
    QFETCH(Language, language);
    const Texts texts = TranslatedTexts();
    const QSet<QString>& foreign = language == Language::German ? texts.english : texts.german;
    QSet<QString> plainForeign;
    for (QString text : foreign) plainForeign.insert(text.remove(u'&'));
    ApplyLanguage(language);
    WindowFixture window;
    int seen = 0;
    for (const DesignState& design : Designs()) {
        window.form().SetState(design);
        for (const QString& text : WindowTexts(window.form())) {
            ++seen;
            QVERIFY2(!plainForeign.contains(text), qPrintable(text));
        }
    }
    QVERIFY(seen > 500);
}

void LanguageTest::every_control_stands_where_it_stands_in_german() {
    QMap<QString, QRect> german;
    {
        ApplyLanguage(Language::German);
        WindowFixture window;
        for (const QWidget* widget : window.form().findChildren<QWidget*>()) {
            // Qt's own parts ("qt_scrollarea_viewport") bear the same name in several controls.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_") &&
                !widget->isWindow())
                german.insert(widget->objectName(), widget->geometry());
        }
    }
    ApplyLanguage(Language::English);
    WindowFixture window;
    QCOMPARE(window.form().size(), QSize(807, 534));
    for (auto it = german.cbegin(); it != german.cend(); ++it)
        QCOMPARE(window.find<QWidget>(it.key())->geometry(), it.value());
}

void LanguageTest::texts_fit_their_controls_data() {
    no_text_is_left_in_the_other_language_data();
}

// Labels within their boxes (a wrapped one within its height), group captions and buttons
// within their width, the menu button in the space left of the mode title, messages within
// the list.
void LanguageTest::texts_fit_their_controls() {
    QFETCH(Language, language);
    ApplyLanguage(language);
    WindowFixture window;
    for (const QLabel* label : window.form().findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->objectName() == QLatin1String("lb_lock")) continue;
        const QFontMetrics metrics(label->font());
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : metrics.horizontalAdvance(label->text()) <= label->width();
        QVERIFY2(fits, qPrintable(label->objectName() + ": " + label->text()));
    }
    for (const QGroupBox* group : window.form().findChildren<QGroupBox*>()) {
        const int caption = QFontMetrics(group->font()).horizontalAdvance(group->title());
        QVERIFY2(caption + 16 <= group->width(), qPrintable(group->title()));
    }
    for (const QRadioButton* button : window.form().findChildren<QRadioButton*>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    const auto* menu = window.find<QToolButton>("bt_menu");
    QVERIFY(menu->sizeHint().width() <= menu->width());
    QVERIFY(menu->geometry().right() < window.find<QLabel>("Label16")->x());
    auto* list = window.find<QListWidget>("ListBox1");
    for (const DesignState& design : Designs()) {
        window.form().SetState(design);
        for (int i = 0; i < list->count(); ++i) {
            const int width = list->fontMetrics().horizontalAdvance(list->item(i)->text());
            QVERIFY2(width <= list->viewport()->width(), qPrintable(list->item(i)->text()));
        }
    }
}

void LanguageTest::choosing_in_the_menu_switches_at_once_and_is_remembered() {
    ApplyLanguage(StartLanguage());  // no choice made, the suite's environment is C: German
    QCOMPARE(CurrentLanguage(), Language::German);
    {
        WindowFixture window;
        DesignState apart = StartState();
        apart.locked = false;
        EnterValue(apart, Input::uin_min, 5);
        window.form().SetState(apart);
        window.find<QAction>("ac_english")->trigger();
        QCoreApplication::processEvents();  // Qt posts the change of language to each window
        QCOMPARE(window.find<QGroupBox>("gbInput")->title(), QString("Input"));
        QCOMPARE(window.messages(),
                 QStringList{"Error: minimum input voltage > maximum input voltage"});
        QCOMPARE(window.find<QWidget>("se_ui_min")->toolTip(), QString("Minimum input voltage"));
        QCOMPARE(QSettings().value("language").toString(), QString("en"));
    }
    // The next start.
    QCOMPARE(StartLanguage(), Language::English);
    ApplyLanguage(StartLanguage());
    {
        WindowFixture window;
        QCOMPARE(window.find<QGroupBox>("gbOutput")->title(), QString("Output"));
        window.find<QAction>("ac_german")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(window.find<QGroupBox>("gbOutput")->title(), QString("Ausgang"));
        QCOMPARE(window.find<QWidget>("se_ua")->toolTip(), QString("Ausgangsspannung"));
    }
    QCOMPARE(StartLanguage(), Language::German);
    QCOMPARE(QSettings().value("language").toString(), CodeText(Language::German));
}

void LanguageTest::no_two_items_of_a_menu_share_a_mnemonic_data() {
    no_text_is_left_in_the_other_language_data();
}

// Two items with one mnemonic make the key cycle between them instead of choosing one (as
// "&Speichern" and "&Sprache" once did): every menu of the window, with recent designs listed.
void LanguageTest::no_two_items_of_a_menu_share_a_mnemonic() {
    QFETCH(Language, language);
    ApplyLanguage(language);
    QTemporaryDir designs;
    for (const char* name : {"a.ferolan", "b.ferolan"}) {
        QFile file(designs.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        RememberDesign(file.fileName());
    }
    WindowFixture window;
    const QList<QMenu*> menus = window.form().findChildren<QMenu*>();
    for (QMenu* menu : menus) emit menu->aboutToShow();  // the menus that fill as they open
    int items = 0;
    for (const QMenu* menu : menus) {
        QMap<QChar, QString> taken;
        for (const QAction* action : menu->actions()) {
            const QChar key = Mnemonic(action->text());
            if (key.isNull()) continue;
            QVERIFY2(!taken.contains(key), qPrintable(taken.value(key) + " and " + action->text() +
                                                      " in " + menu->objectName()));
            taken.insert(key, action->text());
            ++items;
        }
    }
    QVERIFY(items >= 7);  // open, recent, save, save as, language, and two recent designs
}

QTEST_MAIN(LanguageTest)
#include "tst_form1_language.moc"
