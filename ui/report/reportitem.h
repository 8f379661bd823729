#pragma once

// The report's place in the calculator: the item "Bericht…" in its menu, with the shortcut
// Ctrl+R. Only the item exists until it is first chosen; then the report window is built,
// owned by the calculator, and shown again (and raised) each time.

#include <QKeySequence>

namespace ferolan {

class ReportWindow;
class TForm1;

QKeySequence ReportShortcut();

// Adds the item to the calculator's menu.
void AddReportItem(TForm1& form);

// Shows the calculator's report window, building it the first time.
ReportWindow& OpenReport(TForm1& form);

}  // namespace ferolan
