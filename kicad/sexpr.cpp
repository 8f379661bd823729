/*
 * Builds S-expression trees from bare words, escaped strings, trimmed numbers and headed lists,
 * then renders them as text. Written starts a recursive Write at depth zero, and Write decides for
 * each list whether its list items go on tab-indented lines of their own or stay on one line. The
 * free shorthands use these factories to build the small lists every file repeats.
 */
#include "kicad/sexpr.h"

#include <cmath>
#include <cstdio>

namespace ferolan::kicad {

namespace {

// KiCad keeps coordinates in nanometres, so four decimals of a millimetre lose nothing of a
// drawing on its 50 mil grid.
constexpr int kDecimals = 4;

}  // namespace

Expr Expr::Word(std::string_view word) {
    Expr e;
    e.atom_ = word;
    return e;
}

Expr Expr::Text(std::string_view text) {
    Expr e;
    // Only a double quote, a backslash and a newline are escaped; every other byte, including the
    // bytes of UTF-8 characters, is copied unchanged.
    e.atom_ = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            e.atom_ += '\\';
            e.atom_ += c;
        } else if (c == '\n') {
            e.atom_ += "\\n";
        } else {
            e.atom_ += c;
        }
    }
    e.atom_ += '"';
    return e;
}

Expr Expr::Number(double x) {
    // Rounding to the same four places as kDecimals leaves snprintf nothing further to round. A
    // result of -0.0 compares equal to 0 and is swapped for 0.0, so it never prints as "-0".
    const double rounded = std::round(x * 1e4) / 1e4;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", kDecimals, rounded == 0 ? 0.0 : rounded);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return Word(text);
}

Expr Expr::List(std::string_view head, std::initializer_list<Expr> items) {
    Expr e;
    e.atom_ = head;
    e.list_ = true;
    e.items_ = items;
    return e;
}

Expr& Expr::Add(Expr item) {
    items_.push_back(std::move(item));
    return *this;
}

Expr& Expr::Add(std::vector<Expr> items) {
    for (Expr& item : items) items_.push_back(std::move(item));
    return *this;
}

std::string Expr::Written() const {
    std::string out;
    Write(out, 0);
    out += '\n';
    return out;
}

void Expr::Write(std::string& out, int depth) const {
    if (!list_) {
        out += atom_;
        return;
    }
    out += '(';
    out += atom_;
    // A list of lists breaks its lines; a list of words and short lists ((at 1 2 0)) stays on one.
    bool nested = false;
    // The test looks one level down. (stroke (width 0.254) (type default)) has list items that
    // begin with a number or a word, so it stays on one line. (polyline (pts (xy 0 0) ...) ...)
    // has pts beginning with a list, so it breaks.
    for (const Expr& item : items_) {
        if (item.list_ && !item.items_.empty() && item.items_.front().list_) nested = true;
    }
    for (const Expr& item : items_) {
        // In a broken list only the list items start new lines, one tab deeper than the list.
        // Words and quoted texts, such as a property's name and value, stay on the head's line.
        if (nested && item.list_) {
            out += '\n';
            out.append(static_cast<std::size_t>(depth + 1), '\t');
        } else {
            out += ' ';
        }
        item.Write(out, depth + 1);
    }
    if (nested) {
        out += '\n';
        out.append(static_cast<std::size_t>(depth), '\t');
    }
    out += ')';
}

Expr At(double x, double y, double angle) {
    return Expr::List("at", {Expr::Number(x), Expr::Number(y), Expr::Number(angle)});
}

Expr Xy(double x, double y) {
    return Expr::List("xy", {Expr::Number(x), Expr::Number(y)});
}

Expr Uuid(std::string_view uuid) {
    return Expr::List("uuid", {Expr::Text(uuid)});
}

Expr YesNo(std::string_view head, bool yes) {
    return Expr::List(head, {Expr::Word(yes ? "yes" : "no")});
}

Expr Effects(double size, bool hidden, std::string_view justify) {
    Expr effects = Expr::List(
        "effects",
        {Expr::List("font", {Expr::List("size", {Expr::Number(size), Expr::Number(size)})})});
    if (!justify.empty()) {
        Expr j = Expr::List("justify");
        std::string_view rest = justify;
        // Each space-separated piece becomes its own word, so "left bottom" becomes (justify left
        // bottom).
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            j.Add(Expr::Word(rest.substr(0, space)));
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        effects.Add(std::move(j));
    }
    if (hidden) effects.Add(YesNo("hide", true));
    return effects;
}

}  // namespace ferolan::kicad
