#pragma once

// The seams for the two dialogs the report opens: the file dialog of an export and the print
// dialog. Tests replace them, so that no modal dialog ever blocks them; an empty handler
// restores Qt's dialog.

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace ferolan {

// Asks where to save; an empty path when the user cancels. `suggested` is a file name with its
// extension, `filter` the dialog's name filter.
using SaveFileChooser =
    std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>;
QString ChooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter);
void SetSaveFileChooser(SaveFileChooser chooser);

// Lets the user set up the printer; false when the user cancels.
using PrintSetup = std::function<bool(QWidget* parent, QPrinter& printer)>;
bool SetUpPrinter(QWidget* parent, QPrinter& printer);
void SetPrintSetup(PrintSetup setup);

}  // namespace ferolan
