#pragma once

// The program's application object: how Ferolan starts, shared by the program, its snapshot
// tool and the start-up benchmark.

#include <QApplication>

namespace ferolan {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
};

}  // namespace ferolan
