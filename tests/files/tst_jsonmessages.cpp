// The messages the user reads when a design file is rejected.

#include <QTest>
#include <set>
#include <string>

#include "jsontestsupport.h"

using namespace ferolan::json;
using namespace ferolan::json::testing;

// Checks the text that ErrorMessage builds from a parse Error: a "Zeile L, Spalte C: " position,
// then one sentence chosen by the error kind, with the error's details filled in.
class JsonMessagesTest : public QObject {
    Q_OBJECT
  private slots:
    void messages_give_the_place_and_the_problem_in_one_sentence_data();
    void messages_give_the_place_and_the_problem_in_one_sentence();
    void every_kind_of_error_has_a_sentence_of_its_own();
    void long_details_are_shortened_and_keys_written_as_in_the_file();
};

void JsonMessagesTest::messages_give_the_place_and_the_problem_in_one_sentence_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");
    // Positions counted by hand; the sentences are those of the message table.
    QTest::newRow("missing comma")
        << QByteArray("{\n  \"topology\": \"Step-Down\",\n  \"mode\": 12 \"x\": 1\n}")
        << QString(
               "Zeile 3, Spalte 14: Nach dem Wert von \"mode\" fehlt ein Komma oder eine "
               "schließende Klammer.");
    QTest::newRow("duplicate key")
        << QByteArray("{\n  \"uout\": 5.0,\n  \"uout\": 3.3\n}")
        << QString(
               "Zeile 3, Spalte 3: Der Schlüssel \"uout\" kommt in diesem Objekt zweimal vor "
               "(zuerst in Zeile 2).");
    QTest::newRow("decimal comma")
        << QByteArray("{\"uin_max\": 15,5}")
        << QString(
               "Zeile 1, Spalte 13: Der Wert von \"uin_max\" ist mit Dezimalkomma geschrieben "
               "(15,5); Dezimalzahlen werden mit Punkt geschrieben: 15.5.");
    // The byte F6 is the 13th character of the line, so the message gives column 13 and names that
    // byte in hex.
    QTest::newRow("file saved as Latin-1")
        << QByteArray(
               "{\"note\": \"Gr\xF6\xDF"
               "e\"}")
        << QString(
               "Zeile 1, Spalte 13: Die Bytefolge F6 ist kein gültiges UTF-8; die Datei muss "
               "als UTF-8 gespeichert sein.");
    QTest::newRow("typographic quote")
        << QByteArray("{\"mode\": \xE2\x80\x9EStep-Up\xE2\x80\x9C}")
        << QString(
               "Zeile 1, Spalte 10: Der Wert von \"mode\" fehlt; an seiner Stelle steht "
               "\"„\" (U+201E).");
    QTest::newRow("closing brace missing")
        << QByteArray("{\n  \"inputs\": {\n    \"uout\": 5.0\n  }\n")
        << QString(
               "Zeile 5, Spalte 1: Die Datei endet, bevor das Objekt aus Zeile 1 mit } "
               "geschlossen ist.");
    // Column 19 is the line break itself, right after "Step-Up,", not the opening quote at column
    // 10.
    QTest::newRow("closing quote missing")
        << QByteArray("{\"mode\": \"Step-Up,\n \"uout\": 5}")
        << QString(
               "Zeile 1, Spalte 19: Ein Text reicht über das Zeilenende hinaus; "
               "wahrscheinlich fehlt das schließende Anführungszeichen (ein Zeilenumbruch im "
               "Text wird \\n geschrieben).");
    QTest::newRow("unit after a number")
        << QByteArray("{\"frequency\": 50kHz}")
        << QString(
               "Zeile 1, Spalte 15: \"50kHz\" ist keine gültige Zahl; gültig sind etwa 12, "
               "-0.5 oder 4.7e-6, ohne Einheit.");
    // Of the 65 opening brackets, the 65th, at column 65, is the first beyond the 64 levels
    // allowed.
    QTest::newRow("too deep")
        << QByteArray::fromStdString(std::string(65, '['))
        << QString(
               "Zeile 1, Spalte 65: Die Werte sind tiefer als 64 Ebenen ineinander "
               "verschachtelt.");
}

// result.error must be set; then the whole message is compared with the expected one.
void JsonMessagesTest::messages_give_the_place_and_the_problem_in_one_sentence() {
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    const ParseResult result = Parse(View(document));
    QVERIFY(result.error);
    QCOMPARE(QString::fromStdString(ErrorMessage(*result.error)), message);
}

void JsonMessagesTest::every_kind_of_error_has_a_sentence_of_its_own() {
    std::set<std::string> sentences;
    // DuplicateKey is the last kind.
    for (int kind = 0; kind <= static_cast<int>(ErrorKind::DuplicateKey); ++kind) {
        // Every field gets a non-empty value, so any placeholder a sentence uses has something to
        // replace it.
        Error error;
        error.kind = static_cast<ErrorKind>(kind);
        error.line = 7;
        error.column = 9;
        error.detail = "x";
        error.key = "k";
        error.relatedLine = 2;
        const std::string message = ErrorMessage(error);
        const std::string position = "Zeile 7, Spalte 9: ";
        QVERIFY2(message.starts_with(position), message.c_str());
        const std::string sentence = message.substr(position.size());
        QVERIFY2(sentence.size() > 20 && sentence.ends_with('.'), message.c_str());
        // A brace-wrapped name left in the sentence means its template names a placeholder that
        // ErrorMessage did not fill.
        for (const char* placeholder : {"{found}", "{detail}", "{key}", "{point}", "{line}",
                                        "{column}", "{earlierLine}", "{limit}"}) {
            QVERIFY2(sentence.find(placeholder) == std::string::npos, message.c_str());
        }
        // insert reports false in second when the sentence is already in the set. Two kinds with
        // the same wording therefore fail, and the message is shown.
        QVERIFY2(sentences.insert(sentence).second, message.c_str());
    }
}

void JsonMessagesTest::long_details_are_shortened_and_keys_written_as_in_the_file() {
    // A key of 50 umlauts: 40 characters are shown, then an ellipsis.
    std::string umlauts;
    for (int i = 0; i < 50; ++i) umlauts += "\xC3\xA4";
    // The document is `{"`, then 50 two-byte characters, then `" 1}`. The key fills columns 3 to
    // 52, its closing quote is at 53 and the blank at 54, so the 1 found instead of the colon is
    // at column 55. The key is cut after 40 characters, not 40 bytes.
    const ParseResult longKey = Parse("{\"" + umlauts + "\" 1}");
    QVERIFY(longKey.error);
    QCOMPARE(QString::fromStdString(ErrorMessage(*longKey.error)),
             QString("Zeile 1, Spalte 55: Nach dem Schlüssel \"%1…\" fehlt der Doppelpunkt; an "
                     "seiner Stelle steht \"1\".")
                 .arg(QString(40, QChar(0xE4))));

    // A key with a line break and a quote, as escaped in the file.
    const ParseResult escapedKey = Parse(R"({"a\nb\"": 1, "a\nb\"": 2})");
    QVERIFY(escapedKey.error);
    QVERIFY(ErrorMessage(*escapedKey.error).find(R"(Der Schlüssel "a\nb\"" kommt)") !=
            std::string::npos);

    // A word of 1000 letters is shown with its first 40.
    const ParseResult longWord = Parse("[" + std::string(1000, 'w') + "]");
    QVERIFY(longWord.error);
    QCOMPARE(ErrorMessage(*longWord.error),
             "Zeile 1, Spalte 2: \"" + std::string(40, 'w') +
                 "…\" ist kein gültiger Wert; erlaubt sind true, false, null, Zahlen, Texte in "
                 "Anführungszeichen, Arrays und Objekte.");
}

QTEST_APPLESS_MAIN(JsonMessagesTest)
#include "tst_jsonmessages.moc"
