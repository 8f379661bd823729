#include "ui/regional.h"

#include "series/engformat.h"

namespace ferolan {
namespace {

LocaleSource& Source() {
    static LocaleSource source;
    return source;
}

}  // namespace

QLocale RegionalLocale() {
    return Source() ? Source()() : QLocale::system();
}

void SetRegionalLocaleSource(LocaleSource source) {
    Source() = std::move(source);
}

void ApplyRegionalDecimalSeparator() {
    const QString separator = RegionalLocale().decimalPoint();
    SetDecimalSeparator(separator.isEmpty() ? std::string(".") : separator.toStdString());
}

}  // namespace ferolan
