#pragma once

// The decimal points of Qt's locale data, written at build time by locales/writetable.cpp
// (which says what the table holds and leaves out). Plain data without relocations or
// constructors, so that it costs the program nothing until it is read.

namespace ferolan::localetable {

// A language code as a locale name may spell it (lower case: "de", "deu", "ger"), a script
// code as Qt spells it ("Latn") or "" for the language's own row, a territory code ("CH",
// "419") or "" for the point without a territory, and the point's index into kPoints.
struct PointRow {
    char language[4];
    char script[5];
    char territory[4];
    unsigned char point;
};

extern const char kQtVersion[];      // the Qt whose data the table holds, e.g. "6.4.2"
extern const char* const kPoints[];  // UTF-8; kPoints[0] is "."
extern const int kPointCount;
extern const char kScriptCodes[];  // every script code, four letters each
extern const PointRow kRows[];     // sorted by language, script, territory
extern const int kRowCount;

}  // namespace ferolan::localetable
