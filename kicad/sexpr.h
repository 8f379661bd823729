#pragma once

// KiCad's files as S-expressions: a list is a head word and its items, an item a word, a
// quoted string, a number or another list. Written with tabs as KiCad writes them, one nested
// list per line, so that a diff of two exports reads line by line.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ferolan::kicad {

class Expr {
  public:
    // A bare word: a keyword such as `yes` or `passive`.
    static Expr Word(std::string_view word);
    // A string, quoted and escaped as KiCad reads it.
    static Expr Text(std::string_view text);
    // A number of millimetres (or any plain number), with at most four decimals.
    static Expr Number(double x);
    // A list `(head item ...)`.
    static Expr List(std::string_view head, std::initializer_list<Expr> items = {});

    Expr& Add(Expr item);
    Expr& Add(std::vector<Expr> items);

    // The whole expression, ending with a newline.
    std::string Written() const;

  private:
    void Write(std::string& out, int depth) const;

    std::string atom_;  // the word, the quoted text, the number, or the list's head
    bool list_ = false;
    std::vector<Expr> items_;
};

// Shorthands for the lists every KiCad file repeats.
Expr At(double x, double y, double angle = 0);
Expr Xy(double x, double y);
Expr Uuid(std::string_view uuid);
Expr YesNo(std::string_view head, bool yes);
// A font of `size` mm, optionally hidden and justified ("left", "right", "left bottom", ...).
Expr Effects(double size, bool hidden = false, std::string_view justify = {});

}  // namespace ferolan::kicad
