#include "ui/errorbox.h"

#include <QMessageBox>

namespace ferolan {
namespace {

ErrorBoxHandler& Handler() {
    static ErrorBoxHandler handler;
    return handler;
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
    if (Handler()) {
        Handler()(parent, text);
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("Ferolan"), text);
}

void SetErrorBoxHandler(ErrorBoxHandler handler) {
    Handler() = std::move(handler);
}

}  // namespace ferolan
