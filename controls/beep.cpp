#include "controls/beep.h"

#include <QApplication>
#include <utility>

namespace ferolan {

namespace {

std::function<void()>& InstalledHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void Beep() {
    if (const auto handler = InstalledHandler()) {  // a copy: the handler may replace itself
        handler();
    } else {
        QApplication::beep();
    }
}

void SetBeepHandler(std::function<void()> handler) {
    InstalledHandler() = std::move(handler);
}

}  // namespace ferolan
