#pragma once

// The program's application object: how Ferolan starts, shared by the program, its snapshot
// tool and the start-up benchmark.

#include <QApplication>

namespace ferolan {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    // The names under which the program keeps its settings (the recent designs): set by the
    // constructor, and by tests that run on a plain QApplication.
    static void SetNames();
};

}  // namespace ferolan
