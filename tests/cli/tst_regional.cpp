// The command line's decimal separator is the window's: for every locale name the same point as
// QLocale(name).decimalPoint(), and under every environment the same as QLocale::system(),
// which the window asks. The expected values are Qt's own, from the Qt this test runs with.

#include <QLocale>
#include <QProcess>
#include <cstdio>

#include "cli/localetable.h"
#include "cli/regional.h"
#include "clitestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

constexpr const char* kShowSeparators = "--show-separators";

QString QtPoint(const QString& name) {
    return QLocale(name).decimalPoint();
}

QString OurPoint(const QString& name) {
    return Text(DecimalPointOfLocale(Utf8(name)));
}

// Every word of two or three letters: all the language codes Qt reads, and many it does not.
QStringList LanguageWords() {
    QStringList words;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            const char pair[] = {a, b, '\0'};
            words << QLatin1String(pair);
            for (char c = 'a'; c <= 'z'; ++c) {
                const char triple[] = {a, b, c, '\0'};
                words << QLatin1String(triple);
            }
        }
    }
    return words;
}

}  // namespace

class RegionalTest : public QObject {
    Q_OBJECT
  private slots:
    void locale_names_give_qts_decimal_point_data();
    void locale_names_give_qts_decimal_point();
    void every_language_code_alone_gives_qts_decimal_point();
    void every_language_with_every_territory_gives_qts_decimal_point();
    void every_script_gives_qts_decimal_point();
    void only_script_codes_are_read_as_scripts();
    void environment_gives_the_separator_of_qlocale_system_data();
    void environment_gives_the_separator_of_qlocale_system();
    void table_comes_from_the_qt_the_window_uses();
};

void RegionalTest::locale_names_give_qts_decimal_point_data() {
    QTest::addColumn<QString>("name");
    // Names as LANG and LC_* hold them, and the ways Qt reads a name: case, codesets and
    // modifiers, three-letter and legacy codes, scripts (named only in exact case), territories
    // without data of their own, names Qt does not understand.
    for (const char* name : {"de_DE.UTF-8",
                             "de_DE",
                             "de_CH",
                             "de_CH.UTF-8",
                             "de_AT@euro",
                             "de-LI",
                             "DE_de",
                             "de",
                             "de.UTF-8",
                             "deu_DE",
                             "ger_CH",
                             "fr_FR",
                             "fr_CH",
                             "fr_CA",
                             "en_US.UTF-8",
                             "en_GB",
                             "en_DK.UTF-8",
                             "en_ZA",
                             "en_DE",
                             "en_IN",
                             "en",
                             "pt_BR",
                             "pt_PT",
                             "pt",
                             "ru_RU.KOI8-R",
                             "uk_UA",
                             "es_ES",
                             "es_419",
                             "es_MX",
                             "es_US",
                             "it_CH",
                             "nl_NL",
                             "sv_SE",
                             "nb_NO",
                             "no_NO",
                             "nn_NO",
                             "iw_IL",
                             "he_IL",
                             "ar_EG.UTF-8",
                             "ar_MA",
                             "ar_AE",
                             "fa_IR",
                             "ur_PK",
                             "hi_IN",
                             "bn_BD",
                             "zh_CN",
                             "zh_TW",
                             "ja_JP",
                             "ko_KR",
                             "tr_TR",
                             "el_GR",
                             "sr_RS@latin",
                             "sr_Latn_RS",
                             "sr_latn_RS",
                             "sr_Cyrl_BA",
                             "az_Arab_IR",
                             "az_IR",
                             "az_Latn_IR",
                             "uz_Arab_AF",
                             "pa_Arab_PK",
                             "ks_Deva_IN",
                             "ff_Adlm_GN",
                             "en_Dsrt_US",
                             "de_Latn",
                             "de_Zzzz_CH",
                             "de_",
                             "de__CH",
                             "de_DE_foo",
                             "de_Dé",
                             "dé_DE",
                             "de_XX",
                             "xx_DE",
                             "ht_HT",
                             "C",
                             "POSIX",
                             "C.UTF-8",
                             "",
                             "_DE",
                             "d",
                             "deutsch",
                             "de DE",
                             "1de"}) {
        QTest::addRow("%s", name) << QString::fromUtf8(name);
    }
}

void RegionalTest::locale_names_give_qts_decimal_point() {
    QFETCH(QString, name);
    QCOMPARE(OurPoint(name), QtPoint(name));
}

void RegionalTest::every_language_code_alone_gives_qts_decimal_point() {
    for (const QString& word : LanguageWords()) {
        if (OurPoint(word) != QtPoint(word)) QFAIL(qPrintable(word));
        if (OurPoint(word.toUpper()) != QtPoint(word.toUpper())) QFAIL(qPrintable(word));
    }
}

void RegionalTest::every_language_with_every_territory_gives_qts_decimal_point() {
    QStringList territories;
    for (int t = 0; t <= QLocale::LastTerritory; ++t)
        territories << QLocale::territoryToCode(QLocale::Territory(t));
    for (const QString& word : LanguageWords()) {
        if (QLocale::codeToLanguage(word) == QLocale::AnyLanguage) continue;
        for (const QString& territory : territories) {
            const QString name = word + "_" + territory;
            if (OurPoint(name) != QtPoint(name)) QFAIL(qPrintable(name));
        }
    }
}

// Every script code with every language Qt has data for, alone and in the territories where
// the language's points differ.
void RegionalTest::every_script_gives_qts_decimal_point() {
    QStringList scripts;
    for (int s = 0; s <= QLocale::LastScript; ++s)
        scripts << QLocale::scriptToCode(QLocale::Script(s));
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString language = QLocale::languageToCode(locale.language());
        const QString territory = QLocale::territoryToCode(locale.territory());
        for (const QString& script : scripts) {
            for (const QString& name :
                 {language + "_" + script, language + "_" + script + "_" + territory}) {
                if (OurPoint(name) != QtPoint(name)) QFAIL(qPrintable(name));
            }
        }
    }
}

// A script must be spelt as Qt spells it, a capital and three small letters; any other such
// word is the territory. de_CH has ".", de ",": "de_Xxxx_CH" shows which words are scripts.
void RegionalTest::only_script_codes_are_read_as_scripts() {
    char word[] = "de_Aaaa_CH";
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            for (char c = 'a'; c <= 'z'; ++c) {
                for (char d = 'a'; d <= 'z'; ++d) {
                    word[3] = a;
                    word[4] = b;
                    word[5] = c;
                    word[6] = d;
                    const QString name = QLatin1String(word);
                    if (OurPoint(name) != QtPoint(name)) QFAIL(word);
                }
            }
        }
    }
}

void RegionalTest::environment_gives_the_separator_of_qlocale_system_data() {
    QTest::addColumn<QStringList>("environment");
    // Qt reads the first non-empty of LC_ALL, LC_NUMERIC and LANG; LANGUAGE, LC_MESSAGES and
    // the other categories play no part.
    QTest::addRow("nothing set") << QStringList{};
    QTest::addRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"};
    QTest::addRow("LANG Swiss German") << QStringList{"LANG=de_CH.UTF-8"};
    QTest::addRow("LANG Arabic") << QStringList{"LANG=ar_EG.UTF-8"};
    QTest::addRow("LANG C") << QStringList{"LANG=C"};
    QTest::addRow("LC_ALL over LANG") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=en_US.UTF-8"};
    QTest::addRow("LC_ALL C over LANG") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"};
    QTest::addRow("LC_ALL over LC_NUMERIC")
        << QStringList{"LC_ALL=en_GB.UTF-8", "LC_NUMERIC=fr_FR.UTF-8"};
    QTest::addRow("LC_NUMERIC over LANG") << QStringList{"LC_NUMERIC=fr_FR", "LANG=en_US"};
    QTest::addRow("LC_NUMERIC English, LANG German")
        << QStringList{"LC_NUMERIC=en_US", "LANG=de_DE"};
    QTest::addRow("empty LC_ALL") << QStringList{"LC_ALL=", "LANG=pt_BR.UTF-8"};
    QTest::addRow("empty LC_NUMERIC") << QStringList{"LC_NUMERIC=", "LANG=ru_RU.UTF-8"};
    QTest::addRow("LANGUAGE alone") << QStringList{"LANGUAGE=de_DE:de"};
    QTest::addRow("LANGUAGE over LANG") << QStringList{"LANGUAGE=de", "LANG=en_US.UTF-8"};
    QTest::addRow("LC_MESSAGES alone") << QStringList{"LC_MESSAGES=de_DE.UTF-8"};
    QTest::addRow("LC_MONETARY alone") << QStringList{"LC_MONETARY=de_DE.UTF-8"};
    QTest::addRow("LC_NUMERIC POSIX") << QStringList{"LC_NUMERIC=POSIX", "LANG=de_DE.UTF-8"};
    QTest::addRow("unknown LC_ALL") << QStringList{"LC_ALL=xx_DE", "LANG=de_DE.UTF-8"};
    QTest::addRow("language without data") << QStringList{"LC_NUMERIC=ht_HT", "LANG=de_DE"};
}

// A child of this program reports both separators under the environment, as the window and
// the command line each read it once at their start.
void RegionalTest::environment_gives_the_separator_of_qlocale_system() {
    QFETCH(QStringList, environment);
    QProcess child;
    QProcessEnvironment variables;
    for (const QString& variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    child.setProcessEnvironment(variables);
    child.start(QCoreApplication::applicationFilePath(), {kShowSeparators});
    QVERIFY(child.waitForFinished());
    const QStringList shown = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[1], shown[0]);
}

void RegionalTest::table_comes_from_the_qt_the_window_uses() {
    QCOMPARE(QString(localetable::kQtVersion), QString(qVersion()));
    QCOMPARE(QString(localetable::kPoints[0]), QString("."));
}

// The tests, or as a child only the two separators of its environment: Qt's, then ours.
int main(int argc, char* argv[]) {
    if (argc == 2 && QByteArray(argv[1]) == kShowSeparators) {
        std::printf("%s\n%s\n", QLocale::system().decimalPoint().toUtf8().constData(),
                    std::string(RegionalDecimalPoint()).c_str());
        return 0;
    }
    QCoreApplication application(argc, argv);
    RegionalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_regional.moc"
