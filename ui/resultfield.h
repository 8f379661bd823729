#pragma once

// The read-only fields in which the window shows its results.

#include <QFont>
#include <QLineEdit>

namespace ferolan {

// A result field: a QLineEdit that places its text differently in two respects.
// - Room: the text is set in the narrow face of the window's font, and it may come one pixel
//   closer to either side of the frame than in a QLineEdit. Together these give the widest text
//   each field can show the room it needs (tests/ui/tst_form1_result_fields.cpp walks them).
// - Never cut: a text wider still than the widest a field gets from designs the window can hold
//   (only a typed input voltage of 10^9 V and more makes such a text) is set in the face
//   narrowed just enough to fit, and the next text that fits goes back to the plain face.
// - One baseline: a QLineEdit centres its text line by the height of the text's ink wherever that
//   exceeds the height of the font, which at the device pixel ratio 2 lifts every text with a
//   "p" or a "µ" one pixel above its neighbours. A result field aligns its text to the top,
//   below a margin that puts the baseline where QLineEdit centres a text whose ink fits the
//   font, so that every text sits on the same baseline whatever glyphs it holds.
class ResultField : public QLineEdit {
  public:
    explicit ResultField(QWidget* parent = nullptr);

    // The face of the result fields for a window in `windowFont`: Liberation Sans Narrow at the
    // same size. It is hinted vertically only, as desktops hint by default, so that its glyphs
    // keep their design widths even where full hinting is configured (which rounds each advance
    // to a whole pixel and makes a text of ten glyphs up to two pixels wider).
    static QFont Face(const QFont& windowFont);

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PlaceText();
    void FitText();
    // The room the line leaves its text, in pixels.
    int LineWidth() const;

    QFont face_;
};

}  // namespace ferolan
