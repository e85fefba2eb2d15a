#include <exception>
#include <iostream>

#include "app/program.h"

int main() {
    try {
        return umo::run_program();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
