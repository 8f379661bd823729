// The spin edits' reading of a text as an integer, and the value read and steps of both spin
// edit kinds, on any text and any 32-bit range and step.
//
// Input, little-endian, zero where it runs out:
//   uint8 flags (bit 0: the text is UTF-16, two bytes a character; else one byte a character,
//   Latin-1), int32 MinValue, int32 MaxValue, int32 Increment, then the text.
//
// Invariants:
// - IntegerOfText agrees with a reading written here from its contract: blanks, an optional
//   sign, ASCII digits and nothing else, within the 32-bit range, however many digits.
// - DecimalText is canonical ("-" only for negatives, no leading zeros) and reads back.
// - The clamped spin edit's read returns the clamped integer (MinValue for a text that is no
//   integer), leaves exactly its decimal form as the text, and runs the change handler once if
//   that changed the text and never otherwise; for an ordered range the value lies inside it and
//   a second read changes nothing.
// - The plain spin edit's read returns the integer unclamped and touches nothing.
// - A step up or down leaves the decimal form of the clamped sum, held at the 32-bit ends.

#include <QApplication>
#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

#include "controls/integertext.h"
#include "controls/savespin.h"
#include "fuzzchecks.h"

using namespace ferolan;
using namespace ferolan::fuzz;

namespace {

// The reading as its contract states it, on the text as the field holds it.
std::optional<int> ReferenceInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    QString digits;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        digits += text[i];
    }
    if (digits.isEmpty()) return std::nullopt;
    while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
    // Compared as digit strings, so no length of text can overflow the reference itself.
    const QString limit = negative ? QStringLiteral("2147483648") : QStringLiteral("2147483647");
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return std::nullopt;
    const long long magnitude = digits.toLongLong();
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int ReferenceClamp(int v, int min, int max) {
    if (min == max) return v;
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

int ReferenceStep(int v, long long step) {
    const long long sum = static_cast<long long>(v) + step;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

std::string Case(const std::string& what, const QString& text, int min, int max) {
    return what + " for text " + Quoted(text.toStdString()) + ", range " + std::to_string(min) +
           ".." + std::to_string(max);
}

void CheckDecimalText(int v) {
    const QString text = DecimalText(v);
    const std::string expected = std::to_string(v);
    if (text.toStdString() != expected)
        Fail("DecimalText(" + expected + ") = " + text.toStdString());
    if (IntegerOfText(text) != v) Fail("DecimalText(" + expected + ") does not read back");
}

struct SpinEdits {
    TSaveSpinEdit clamped;
    TSpinEdit plain;
};

SpinEdits* spinEdits = nullptr;

// Sets the text without a handler, then attaches one that counts the changes.
void Prepare(SpinEditBase& edit, const QString& text, int min, int max, int& changes) {
    edit.SetOnChange({});
    edit.SetMinValue(min);
    edit.SetMaxValue(max);
    edit.setText(text);
    changes = 0;
    edit.SetOnChange([&changes](SpinEditBase&) { ++changes; });
}

void CheckClampedRead(SpinEditBase& edit, const QString& text, int min, int max) {
    int changes = 0;
    Prepare(edit, text, min, max, changes);
    const QString held = edit.text();  // as the field keeps it (it may shorten a long text)
    const int expected = ReferenceClamp(ReferenceInteger(held).value_or(min), min, max);
    const int value = edit.Value();
    if (value != expected) Fail(Case("clamped read " + std::to_string(value), held, min, max));
    if (edit.text() != DecimalText(expected))
        Fail(Case("clamped read leaves " + edit.text().toStdString(), held, min, max));
    if (changes != (held == DecimalText(expected) ? 0 : 1))
        Fail(Case("clamped read ran the change handler " + std::to_string(changes) + " times", held,
                  min, max));
    // Only an ordered range holds the value: with MinValue above MaxValue, every value lies
    // below MinValue or above MaxValue, and each read swaps it for the other bound.
    if (min > max) return;
    if (min < max && (value < min || value > max))
        Fail(Case("clamped read outside the range", held, min, max));
    if (edit.Value() != expected || changes > 1)
        Fail(Case("a second clamped read changes something", held, min, max));
}

void CheckPlainRead(SpinEditBase& edit, const QString& text, int min, int max) {
    int changes = 0;
    Prepare(edit, text, min, max, changes);
    const QString held = edit.text();
    const int expected = ReferenceInteger(held).value_or(min);
    if (edit.Value() != expected) Fail(Case("plain read", held, min, max));
    if (edit.text() != held || changes != 0)
        Fail(Case("plain read changed the text", held, min, max));
}

// A step reads the value (clamped or not, by kind) and writes the clamped sum.
void CheckStep(SpinEditBase& edit, bool clampedKind, const QString& text, int min, int max,
               int increment, bool up) {
    int changes = 0;
    Prepare(edit, text, min, max, changes);
    edit.SetIncrement(increment);
    const QString held = edit.text();
    int start = ReferenceInteger(held).value_or(min);
    if (clampedKind) start = ReferenceClamp(start, min, max);
    const int expected = ReferenceClamp(
        ReferenceStep(start, up ? increment : -static_cast<long long>(increment)), min, max);
    if (up) {
        edit.IncrementValue();
    } else {
        edit.DecrementValue();
    }
    if (edit.text() != DecimalText(expected))
        Fail(Case(up ? "step up leaves " : "step down leaves ", held, min, max) + " " +
             edit.text().toStdString() + ", increment " + std::to_string(increment));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One application and one spin edit of each kind for the whole run; never shown, so no read
    // sees a focused field.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_integer_text";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    static SpinEdits edits;
    spinEdits = &edits;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const std::uint8_t flags = bytes.Take<std::uint8_t>();
    const int min = bytes.Take<std::int32_t>();
    const int max = bytes.Take<std::int32_t>();
    const int increment = bytes.Take<std::int32_t>();
    QString text;
    if ((flags & 1) != 0) {
        text =
            QString(reinterpret_cast<const QChar*>(bytes.rest()), qsizetype(bytes.restSize() / 2));
    } else {
        text = QString::fromLatin1(reinterpret_cast<const char*>(bytes.rest()),
                                   qsizetype(bytes.restSize()));
    }

    if (IntegerOfText(text) != ReferenceInteger(text))
        Fail(Case("IntegerOfText disagrees with its contract", text, min, max));
    for (int v : {min, max, increment, ReferenceInteger(text).value_or(0)}) CheckDecimalText(v);
    if (SaturatedSum(min, increment) != ReferenceStep(min, increment))
        Fail("SaturatedSum(" + std::to_string(min) + ", " + std::to_string(increment) + ")");

    CheckClampedRead(spinEdits->clamped, text, min, max);
    CheckPlainRead(spinEdits->plain, text, min, max);
    CheckStep(spinEdits->clamped, true, text, min, max, increment, (flags & 2) != 0);
    CheckStep(spinEdits->plain, false, text, min, max, increment, (flags & 2) != 0);
    return 0;
}
