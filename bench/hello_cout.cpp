// The smallest C++ program that prints a line, as anyone would write it: what the command-line
// benchmark holds `ferolan --print` against.

#include <iostream>

int main() {
    std::cout << "Ferolan\n";
    return 0;
}
