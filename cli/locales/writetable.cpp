// Build step: writes the decimal point of every locale name Qt understands as a C++ table, so
// that the command line uses the same regional decimal separator as the window without loading
// Qt. The window takes it from QLocale::system(), which on Linux reads the locale named by the
// first non-empty of LC_ALL, LC_NUMERIC and LANG; cli/regional.cpp parses that name as QLocale
// does and looks it up here.
//
//   ferolan-write-locale-table <output.cpp>
//
// A locale name gives a language, maybe a script and maybe a territory, and Qt chooses the
// locale data from them (likely subtags, then fallbacks). Rather than reproduce that choice,
// this tool asks Qt for every language with each territory, and with each script, and keeps
// only what the lookup needs:
//   - for every language whose point is not "." somewhere: its point without a territory, and
//     each territory where Qt gives another point;
//   - for every script that changes the point of a language for some territory: the point of
//     that language and script, and each territory where it differs;
//   - every spelling of a language code Qt accepts (ISO 639-1, -2 and -3, legacy codes);
//   - every script code, since a tag that names a script is read as one.
// Everything else reads ".", as Qt's C locale, an unknown language and a language without
// locale data do. Run it in the C locale: Qt fills a language without data from the default
// locale, which is then C.

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr char kPlainPoint[] = ".";
constexpr char kAnyScriptCode[] = "Zzzz";

struct Row {
    std::string language;   // lower case, as a locale name may spell it
    std::string script;     // "" for the language's own row
    std::string territory;  // "" for the point without a territory
    int point;              // index into the separators

    bool operator<(const Row& other) const {
        return std::tie(language, script, territory) <
               std::tie(other.language, other.script, other.territory);
    }
};

class Separators {
  public:
    Separators() { Index(QString::fromLatin1(kPlainPoint)); }
    int Index(const QString& point) {
        const std::string utf8 = point.toStdString();
        const auto found = std::find(texts_.begin(), texts_.end(), utf8);
        if (found != texts_.end()) return int(found - texts_.begin());
        texts_.push_back(utf8);
        return int(texts_.size()) - 1;
    }
    const std::vector<std::string>& texts() const { return texts_; }

  private:
    std::vector<std::string> texts_;
};

QString PointOf(QLocale::Language language, QLocale::Script script, QLocale::Territory territory) {
    return QLocale(language, script, territory).decimalPoint();
}

// The rows of one language, by its enumeration value; empty when every point is ".".
struct LanguageRows {
    std::vector<Row> rows;  // language left empty: filled in per code
};

LanguageRows RowsOf(QLocale::Language language, Separators& separators) {
    LanguageRows out;
    std::vector<QString> byTerritory(QLocale::LastTerritory + 1);
    bool anyOtherPoint = false;
    for (int t = 0; t <= QLocale::LastTerritory; ++t) {
        byTerritory[t] = PointOf(language, QLocale::AnyScript, QLocale::Territory(t));
        anyOtherPoint = anyOtherPoint || byTerritory[t] != QLatin1String(kPlainPoint);
    }
    const auto addRows = [&](const std::string& script, const std::vector<QString>& points) {
        out.rows.push_back({{}, script, {}, separators.Index(points[0])});
        for (int t = 1; t <= QLocale::LastTerritory; ++t) {
            if (points[t] == points[0]) continue;
            const QString code = QLocale::territoryToCode(QLocale::Territory(t));
            out.rows.push_back({{}, script, code.toStdString(), separators.Index(points[t])});
        }
    };
    std::vector<std::pair<std::string, std::vector<QString>>> scripts;
    for (int s = 1; s <= QLocale::LastScript; ++s) {
        std::vector<QString> points(QLocale::LastTerritory + 1);
        bool differs = false;
        for (int t = 0; t <= QLocale::LastTerritory; ++t) {
            points[t] = PointOf(language, QLocale::Script(s), QLocale::Territory(t));
            differs = differs || points[t] != byTerritory[t];
        }
        if (!differs) continue;
        anyOtherPoint = true;
        scripts.emplace_back(QLocale::scriptToCode(QLocale::Script(s)).toStdString(), points);
    }
    if (!anyOtherPoint) return out;
    addRows({}, byTerritory);
    for (const auto& [script, points] : scripts) addRows(script, points);
    return out;
}

// Every code QLocale reads as a language: all two- and three-letter words.
std::map<QLocale::Language, std::vector<std::string>> LanguageCodes() {
    std::map<QLocale::Language, std::vector<std::string>> codes;
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            words.push_back({a, b});
            for (char c = 'a'; c <= 'z'; ++c) words.push_back({a, b, c});
        }
    }
    for (const std::string& word : words) {
        const QLocale::Language language = QLocale::codeToLanguage(QString::fromLatin1(word));
        if (language != QLocale::AnyLanguage && language != QLocale::C)
            codes[language].push_back(word);
    }
    return codes;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c < 0x80 && c != '"' && c != '\\') {
            quoted += char(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X\" \"", c);  // splits the literal
            quoted += escape;
        }
    }
    return quoted + "\"";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    Separators separators;
    std::vector<Row> rows;
    for (const auto& [language, codes] : LanguageCodes()) {
        const LanguageRows languageRows = RowsOf(language, separators);
        for (const std::string& code : codes) {
            for (Row row : languageRows.rows) {
                row.language = code;
                rows.push_back(row);
            }
        }
    }
    std::sort(rows.begin(), rows.end());

    // Qt reads "Zzzz" as a script too, AnyScript, whose code scriptToCode() leaves empty.
    std::string scriptCodes = kAnyScriptCode;
    for (int s = 1; s <= QLocale::LastScript; ++s)
        scriptCodes += QLocale::scriptToCode(QLocale::Script(s)).toStdString();

    std::string text;
    text += "// Written by ferolan-write-locale-table from the locale data of Qt " QT_VERSION_STR
            ".\n// Do not edit; see cli/locales/writetable.cpp.\n\n";
    text += "#include \"cli/localetable.h\"\n\nnamespace ferolan::localetable {\n\n";
    text += "const char kQtVersion[] = \"" QT_VERSION_STR "\";\n\n";
    text += "// clang-format off\n";
    text += "const char* const kPoints[] = {";
    for (std::size_t i = 0; i < separators.texts().size(); ++i)
        text += (i ? ", " : "") + Quoted(separators.texts()[i]);
    text += "};\nconst int kPointCount = " + std::to_string(separators.texts().size()) + ";\n\n";
    text += "// Every script code, four letters each, as a name must spell it to name a script.\n";
    text += "const char kScriptCodes[] =";
    for (std::size_t i = 0; i < scriptCodes.size(); i += 64)
        text += "\n    \"" + scriptCodes.substr(i, 64) + "\"";
    text += ";\n\n// language, script, territory, point; sorted.\n";
    text += "const PointRow kRows[] = {\n";
    for (const Row& row : rows) {
        text += "    {" + Quoted(row.language) + ", " + Quoted(row.script) + ", " +
                Quoted(row.territory) + ", " + std::to_string(row.point) + "},\n";
    }
    text += "};\nconst int kRowCount = " + std::to_string(rows.size()) + ";\n";
    text += "// clang-format on\n\n}  // namespace ferolan::localetable\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
