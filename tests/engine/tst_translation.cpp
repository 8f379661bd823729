// The language of the environment, and texts through the translator.

#include <QTest>
#include <map>

#include "engine/sentence.h"
#include "engine/translation.h"

using namespace ferolan;

// Registers Language so the data table can carry it as a column.
Q_DECLARE_METATYPE(ferolan::Language)

class TranslationTest : public QObject {
    Q_OBJECT
  private slots:
    // QTest runs cleanup after each test function, and resetting to an empty translator keeps one
    // test's translator from reaching the next.
    void cleanup() { SetTranslator({}); }

    void environment_decides_the_language_data();
    void environment_decides_the_language();
    void language_codes_name_the_two_languages();
    void sentences_are_translated_before_they_are_filled();
};

// From the rows: LANGUAGE comes first and only its first colon-separated entry counts, then
// LC_ALL, LC_MESSAGES and LANG. An empty value counts as unset. Unset, C and POSIX give German. de
// counts only as a whole code, so del_XX gives English, as does every other language tried.
void TranslationTest::environment_decides_the_language_data() {
    QTest::addColumn<QString>("environment");  // NAME=value pairs, space-separated
    QTest::addColumn<Language>("language");
    QTest::newRow("nothing set") << "" << Language::German;
    QTest::newRow("C") << "LANG=C" << Language::German;
    QTest::newRow("C.UTF-8") << "LC_ALL=C.UTF-8" << Language::German;
    QTest::newRow("POSIX") << "LANG=POSIX" << Language::German;
    QTest::newRow("German") << "LANG=de_DE.UTF-8" << Language::German;
    QTest::newRow("Swiss German") << "LANG=de_CH.UTF-8" << Language::German;
    QTest::newRow("German with a modifier") << "LANG=de_DE@euro" << Language::German;
    QTest::newRow("English") << "LANG=en_US.UTF-8" << Language::English;
    QTest::newRow("French") << "LANG=fr_FR.UTF-8" << Language::English;
    QTest::newRow("LC_ALL before LANG")
        << "LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8" << Language::English;
    QTest::newRow("LC_MESSAGES before LANG")
        << "LC_MESSAGES=de_AT.UTF-8 LANG=en_GB.UTF-8" << Language::German;
    QTest::newRow("LANGUAGE first, its first entry")
        << "LANGUAGE=de:en LC_ALL=en_US.UTF-8" << Language::German;
    QTest::newRow("LANGUAGE preferring English")
        << "LANGUAGE=en_GB:de LANG=de_DE.UTF-8" << Language::English;
    QTest::newRow("an empty variable is not set")
        << "LANGUAGE= LANG=fr_FR.UTF-8" << Language::English;
    QTest::newRow("a language starting with de") << "LANG=del_XX" << Language::English;
}

// The environment is passed as a lookup function rather than read from the process, so each row
// builds its own map. The lookup returns nullptr for a missing name, as getenv does, and an empty
// string for NAME=, which is what the empty-variable row tests.
void TranslationTest::environment_decides_the_language() {
    QFETCH(QString, environment);
    QFETCH(Language, language);
    std::map<std::string, std::string> variables;
    for (const QString& pair : environment.split(' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf('=');
        variables[pair.left(equals).toStdString()] = pair.mid(equals + 1).toStdString();
    }
    const auto variable = [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    QCOMPARE(LanguageOfEnvironment(variable), language);
}

// fr is not a known code and gives no language, while CodeOf maps a language back to its code.
void TranslationTest::language_codes_name_the_two_languages() {
    QCOMPARE(LanguageOfCode("de"), std::optional(Language::German));
    QCOMPARE(LanguageOfCode("en"), std::optional(Language::English));
    QCOMPARE(LanguageOfCode("fr"), std::nullopt);
    QCOMPARE(CodeOf(Language::English), std::string_view("en"));
}

// Filled translates the template first and substitutes the arguments afterwards, so the argument
// %2 lands verbatim and is not taken as a placeholder. The translator here passes any other text
// through unchanged.
void TranslationTest::sentences_are_translated_before_they_are_filled() {
    const Sentence sentence{"%1 ist unbekannt.", {"%2"}};
    QCOMPARE(Filled(sentence), std::string("%2 ist unbekannt."));  // no translator: German
    SetTranslator([](std::string_view german) {
        return german == "%1 ist unbekannt." ? std::string("%1 is unknown.") : std::string(german);
    });
    QCOMPARE(Filled(sentence), std::string("%2 is unknown."));  // arguments are not translated
    QCOMPARE(Translated("Überlauf"), std::string("Überlauf"));
}

QTEST_APPLESS_MAIN(TranslationTest)
#include "tst_translation.moc"
