#include "ui/report/reportitem.h"

#include <QAction>
#include <QCoreApplication>

#include "ui/form1.h"
#include "ui/programmenu.h"
#include "ui/report/reportwindow.h"

namespace ferolan {

QKeySequence ReportShortcut() {
    return QKeySequence(Qt::CTRL | Qt::Key_R);
}

void AddReportItem(TForm1& form) {
    auto* item = new QAction(QCoreApplication::translate("ferolan::Report", "Bericht…"), &form);
    item->setObjectName(QStringLiteral("mi_report"));
    item->setShortcut(ReportShortcut());
    QObject::connect(item, &QAction::triggered, &form, [&form] { OpenReport(form); });
    form.Menu()->AddItem(item);
}

ReportWindow& OpenReport(TForm1& form) {
    auto* report = form.findChild<ReportWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (report == nullptr) report = new ReportWindow(form);
    report->show();
    report->raise();
    report->activateWindow();
    return *report;
}

}  // namespace ferolan
