#pragma once

// The report window's section on the real parts and their surroundings: the inductor's DC
// resistance and the output capacitor's ESR (which the simulation puts into its circuit), the
// tolerances of L, Ct and Cout, the MC34063's package, the ambient temperature range, and the
// parts in hand, the value of each that the builder has on the shelf in place of the series
// value (only the parts the mode has). Each is a line edit with its label as buddy, in tab order.
//
// A value is typed as the window writes numbers: the regional decimal separator, an SI prefix
// where the part wants one ("220µ", "220u", "4,7k"), the unit optional. An empty field means
// the default, for a part the series value, which its field shows greyed. A value is taken when
// the field is left or Enter is pressed; a text that is no valid value turns the field red and
// says why in its tooltip and under the section, and the design keeps its value.

#include <QWidget>
#include <optional>
#include <vector>

#include "engine/designstate.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ferolan {

class TForm1;

class FactsEditor : public QWidget {
    Q_OBJECT
  public:
    FactsEditor(TForm1& form, QWidget* parent);
    ~FactsEditor() override;

    // Shows the design's facts and the parts its mode has, each part's series value greyed in
    // its empty field. A field being edited keeps its text. Cheap when nothing it shows changed.
    void Show(const DesignState& state, const Evaluation& evaluation);

    // The fixed texts again in the language chosen, and the colour of a refused value.
    void Retranslate();
    void SetBadColour(const QColor& bad);

  private:
    struct Field;

    void createFields();
    void arrange();
    void edited(Field& field, bool finished);
    // The value the field's text gives, or why it gives none.
    std::optional<double> read(const Field& field, QString& why) const;
    void apply(Field& field, std::optional<double> value);
    void markBad(Field& field, const QString& why);
    void clearBad(Field& field);
    void showText(Field& field, const QString& text);
    QString TextOf(const Field& field, const PartFacts& facts) const;

    TForm1& form_;
    std::vector<Field> fields_;
    QComboBox* package_ = nullptr;
    QLabel* packageLabel_ = nullptr;
    QLabel* lossesCaption_ = nullptr;
    QLabel* handCaption_ = nullptr;
    QLabel* error_ = nullptr;
    QColor bad_;
    std::optional<DesignState> shown_;
    std::vector<double> placeholders_;  // the series values the empty parts' fields show
};

}  // namespace ferolan
