#include "ui/resultfield.h"

#include <QEvent>
#include <QFontMetricsF>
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
// QLineEdit keeps two pixels beside its text line, on either side.
constexpr int kLineEditSideMargin = 2;
// Of the two pixels beside the text, one goes to the text, on either side.
constexpr int kSideMarginGiven = 1;

}  // namespace

QFont ResultField::Face(const QFont& windowFont) {
    QFont face(windowFont);
    face.setFamily(kNarrowFamily);
    face.setHintingPreference(QFont::PreferVerticalHinting);
    return face;
}

ResultField::ResultField(QWidget* parent) : QLineEdit(parent), face_(Face(font())) {
    setFont(face_);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceText();
    connect(this, &QLineEdit::textChanged, this, &ResultField::FitText);
}

int ResultField::LineWidth() const {
    return width() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - textMargins().left() -
           textMargins().right() - 2 * kLineEditSideMargin;
}

// A text fits when its advance and a pixel for the cursor fit the line; otherwise the face is
// narrowed in steps of one percent, down to half its width.
void ResultField::FitText() {
    constexpr int kNarrowest = 50;
    const int room = LineWidth();
    const auto fits = [&](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(text()) + 1 <= room;
    };
    QFont fitted = face_;
    for (int stretch = 99; !fits(fitted) && stretch >= kNarrowest; --stretch)
        fitted.setStretch(stretch);
    if (fitted != font()) setFont(fitted);
}

void ResultField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange) face_ = Face(font());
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
