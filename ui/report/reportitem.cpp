/*
 * Adds the report item to the calculator's menu and opens the report window. The item is an action
 * owned by the form; it filters the form's events to retranslate its text on a language change.
 * Choosing it calls OpenReport, which reuses the form's existing ReportWindow or builds one, then
 * shows, raises and activates it.
 */
#include "ui/report/reportitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include "ui/form1.h"
#include "ui/programmenu.h"
#include "ui/report/reportwindow.h"

namespace ferolan {

namespace {

// The menu item, its text in the language chosen: an action receives no language change of
// its own, so it watches the window's.
class ReportItem : public QAction {
  public:
    explicit ReportItem(TForm1& form) : QAction(&form) {
        setObjectName(QStringLiteral("mi_report"));
        setShortcut(ReportShortcut());
        retranslate();
        form.installEventFilter(this);
        // Capturing the form by reference holds, since the form is the action's parent and
        // outlives it.
        connect(this, &QAction::triggered, &form, [&form] { OpenReport(form); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) retranslate();
        // The event is only watched here, and whether it is consumed is left to QAction's filter.
        return QAction::eventFilter(watched, event);
    }

  private:
    void retranslate() { setText(QCoreApplication::translate("ferolan::Report", "Bericht…")); }
};

}  // namespace

QKeySequence ReportShortcut() {
    return QKeySequence(Qt::CTRL | Qt::Key_R);
}

void AddReportItem(TForm1& form) {
    form.Menu()->AddItem(new ReportItem(form));
}

ReportWindow& OpenReport(TForm1& form) {
    // Only direct children are searched, which is where a window built with the form as parent
    // sits, so every later call finds and reuses the same window.
    auto* report = form.findChild<ReportWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (report == nullptr) report = new ReportWindow(form);
    report->show();
    report->raise();
    report->activateWindow();
    return *report;
}

}  // namespace ferolan
