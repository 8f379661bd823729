#include "ui/resultfield.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ferolan {

namespace {

// Debian ships it in fonts-liberation up to version 1.07, and in fonts-liberation-sans-narrow
// since fonts-liberation moved to version 2, which has no narrow face.
const QString kNarrowFamily = QStringLiteral("Liberation Sans Narrow");

// What QLineEdit leaves between the edge of its text rectangle and the text line: one pixel above
// a top-aligned line, two pixels beside it.
constexpr int kLineEditVerticalMargin = 1;
// Of the two pixels beside the text, one goes to the text, on either side.
constexpr int kSideMarginGiven = 1;

}  // namespace

QFont ResultField::Face(const QFont& windowFont) {
    QFont face(windowFont);
    face.setFamily(kNarrowFamily);
    face.setHintingPreference(QFont::PreferVerticalHinting);
    return face;
}

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
    setFont(Face(font()));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceText();
}

void ResultField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) PlaceText();
}

void ResultField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceText();
}

// The top margin puts the line where QLineEdit centres it when the text's ink is no taller than
// the font: half the height the font leaves free in the text rectangle, rounded down.
void ResultField::PlaceText() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect text = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int centredTop = (text.height() - fontMetrics().height() + 1) / 2;
    const QMargins margins(-kSideMarginGiven, centredTop - kLineEditVerticalMargin,
                           -kSideMarginGiven, 0);
    if (textMargins() != margins) setTextMargins(margins);
}

}  // namespace ferolan
