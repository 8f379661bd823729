// Writes the English texts of the plain C++ layers as a C++ table, for the command line, which
// translates without Qt: every finished message of the context "Ferolan" in the translation
// file, sorted by its German source text.
//   ferolan-translation-table <file.ts> <out.cpp>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

// A C++ string literal of UTF-8 bytes: printable ASCII as it is, everything else in octal, which
// unlike a hexadecimal escape never runs into the character after it.
std::string Literal(const QByteArray& utf8) {
    std::string literal = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            literal += c;
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            literal += octal;
        }
    }
    return literal + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ferolan-translation-table <file.ts> <out.cpp>\n");
        return 2;
    }
    QFile ts(QString::fromLocal8Bit(argv[1]));
    if (!ts.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<QByteArray, QByteArray> texts;  // sorted by the bytes of the source text
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" && context == u"Ferolan") {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = xml.readElementText();
            if (finished && !translation.isEmpty()) texts[source.toUtf8()] = translation.toUtf8();
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(xml.errorString()));
        return 1;
    }

    std::string out = "// Generated from the translation file by ferolan-translation-table.\n";
    out += "#include \"cli/translationtable.h\"\n\nnamespace ferolan {\n\n";
    out += "const TranslatedText kEnglishTexts[] = {\n";
    for (const auto& [german, english] : texts)
        out += "    {" + Literal(german) + ", " + Literal(english) + "},\n";
    if (texts.empty()) out += "    {\"\", \"\"},\n";
    out += "};\nconst std::size_t kEnglishTextCount = " +
           std::to_string(texts.empty() ? 0 : texts.size()) + ";\n\n}  // namespace ferolan\n";
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(out.data(), static_cast<qint64>(out.size())) != qint64(out.size()) ||
        !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
