#include "ui/widgets.h"

#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

#include "ui/readablecolours.h"

namespace ferolan {

namespace {

const QColor kCaptionColour(0, 0, 255);  // the captions' blue, enabled or not

// The panel of a group box and its one-pixel edge. On a light face they are the face a little
// darker, as the style draws them; on a dark face a darker shade would all but vanish, so there
// they are the face blended a little toward the palette's text colour.
struct FrameShades {
    QColor panel;
    QColor edge;
};

FrameShades FrameShadesOf(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (RelativeLuminance(face) >= RelativeLuminance(text))
        return {face.darker(103), face.darker(111)};
    return {Blend(face, text, 0.04), Blend(face, text, 0.2)};
}

}  // namespace

// The style's group box frame is a picture it reads from a file, and it would be the only image
// the window reads: the first read scans and loads every image format plugin. The same sunken,
// rounded panel in the style's geometry is a few lines to draw.
void CaptionGroupBox::paintEvent(QPaintEvent*) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    const QRect caption =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);

    // The panel with a one-pixel edge and corners of radius 2, as the style draws it. The panel
    // and the straight edges are filled rectangles, and only the corners are anti-aliased: an
    // anti-aliased outline the size of the box costs more to fill than the rest of the box.
    QPainter painter(this);
    const auto [panel, edge] = FrameShadesOf(palette());
    constexpr int kRadius = 2;
    painter.fillRect(frame.adjusted(1, 1, -1, -1), panel);
    painter.fillRect(frame.left() + kRadius, frame.top(), frame.width() - 2 * kRadius, 1, edge);
    painter.fillRect(frame.left() + kRadius, frame.bottom(), frame.width() - 2 * kRadius, 1, edge);
    painter.fillRect(frame.left(), frame.top() + kRadius, 1, frame.height() - 2 * kRadius, edge);
    painter.fillRect(frame.right(), frame.top() + kRadius, 1, frame.height() - 2 * kRadius, edge);
    // Each corner a quarter of the circle that fits its square; angles in sixteenths of a degree.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    const QRectF outline = QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal kSide = 2 * kRadius;
    painter.drawArc(QRectF(outline.left(), outline.top(), kSide, kSide), 90 * 16, 90 * 16);
    painter.drawArc(QRectF(outline.right() - kSide, outline.top(), kSide, kSide), 0, 90 * 16);
    painter.drawArc(QRectF(outline.left(), outline.bottom() - kSide, kSide, kSide), 180 * 16,
                    90 * 16);
    painter.drawArc(QRectF(outline.right() - kSide, outline.bottom() - kSide, kSide, kSide),
                    270 * 16, 90 * 16);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The caption stands on the panel; on a dark one its blue is lightened until it reads.
    painter.setPen(ReadableTint(kCaptionColour, panel, palette().color(QPalette::WindowText)));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
}

SeriesSelector::SeriesSelector(QCompleter* noCompletion, QWidget* parent) : QComboBox(parent) {
    // The line edit is handed over directly rather than through setEditable(true), which would
    // also build the drop-down list ahead of its first use. It comes with a completer, so the
    // box does not build its default one now.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(noCompletion);
    setLineEdit(edit);
}

void SeriesSelector::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (completer() != nullptr && completer()->model() != nullptr) return;  // built already
    // What the box would have built itself: the typed name completed in place from the items.
    auto* completion = new QCompleter(model(), this);
    completion->setCaseSensitivity(Qt::CaseInsensitive);
    completion->setCompletionMode(QCompleter::InlineCompletion);
    setCompleter(completion);
}

ModeButton::ModeButton(const QString& caption, int tag, QWidget* parent)
    : QRadioButton(caption, parent), tag_(tag) {}

void ModeButton::focusInEvent(QFocusEvent* event) {
    // QRadioButton takes the Tab stop from its exclusive siblings whenever it gains the focus.
    QRadioButton::focusInEvent(event);
    for (ModeButton* sibling :
         parentWidget()->findChildren<ModeButton*>(Qt::FindDirectChildrenOnly))
        sibling->setFocusPolicy(Qt::StrongFocus);
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab && !isChecked()) setChecked(true);
}

LockLabel::LockLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    SetLinked(false);
}

void LockLabel::SetLinked(bool linked) {
    linked_ = linked;
    setAccessibleName(linked ? tr("Eingangsspannungen gekoppelt")
                             : tr("Eingangsspannungen getrennt"));
    setToolTip(linked ? tr("Minimale und maximale Eingangsspannung sind gekoppelt (Strg+L)")
                      : tr("Minimale und maximale Eingangsspannung sind getrennt (Strg+L)"));
    update();
}

void LockLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) SetLinked(linked_);
}

void LockLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The window text of the palette's current colour group, as a label's text; should that not
    // read on the face, black or white.
    const QColor face = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    const QColor ink = isEnabled() ? Readable(text, face, text) : text;
    const qreal centre = width() / 2.0;
    const qreal bodyTop = height() / 2.0 + 1;
    const QRectF body(centre - 6, bodyTop, 12, 8);

    // The shackle: both legs in the body while linked; lifted with one leg free while not.
    const qreal lift = linked_ ? 0 : 3;
    QPainterPath shackle;
    shackle.moveTo(centre - 3.5, bodyTop);
    shackle.lineTo(centre - 3.5, bodyTop - 5 - lift);
    shackle.arcTo(QRectF(centre - 3.5, bodyTop - 8.5 - lift, 7, 7), 180, -180);
    shackle.lineTo(centre + 3.5, linked_ ? bodyTop : bodyTop - 4 - lift);
    painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shackle);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(body, 1.5, 1.5);
    painter.setBrush(face);
    painter.drawEllipse(QPointF(centre, bodyTop + 3.5), 1.3, 1.3);
}

void LockLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void LockLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

PageScrollArea::PageScrollArea(QWidget* page, QWidget* window) : QScrollArea(window) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(page);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && widget()->isAncestorOf(now)) ensureWidgetVisible(now, 0, 0);
    });
}

void PageScrollArea::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

}  // namespace ferolan
