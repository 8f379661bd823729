#pragma once

// The seam for the standard error box. A pass that meets an arithmetic fault reports it here;
// tests replace the handler so no modal dialog ever blocks them.

#include <QString>
#include <functional>

class QWidget;

namespace ferolan {

using ErrorBoxHandler = std::function<void(QWidget* parent, const QString& text)>;

void ShowErrorBox(QWidget* parent, const QString& text);

// An empty handler restores the standard box (QMessageBox::critical).
void SetErrorBoxHandler(ErrorBoxHandler handler);

}  // namespace ferolan
