#pragma once

// Printing lives in a module of its own, loaded when the user first prints: Qt Print Support
// is a library of some 1,600 symbols to bind, which the window would otherwise load at every
// start. The module asks for a printer with the system's print dialog and has the caller paint
// the pages; it holds no Ferolan code. The window module and the print module share this
// header.

class QPagedPaintDevice;
class QWidget;

extern "C" {

// Paints every page on `device`; false when it could not.
using FerolanPaintPages = bool (*)(QPagedPaintDevice& device, void* context);

// Shows the print dialog over `parent` for a document titled `titleUtf8`, then paints on the
// chosen printer. Returns one of the outcomes below.
using FerolanPrintPages = int (*)(QWidget* parent, const char* titleUtf8, FerolanPaintPages paint,
                                  void* context);
}

namespace ferolan {

inline constexpr int kPrinted = 0;
inline constexpr int kPrintCancelled = 1;
inline constexpr int kPrintFailed = 2;

inline constexpr const char* kPrintPagesSymbol = "ferolan_print_pages";
// Beside the window module, in the build tree as once installed.
inline constexpr const char* kPrintModuleName = "ferolan-print.so";

}  // namespace ferolan
