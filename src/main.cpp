/*
 * Runs the program on its arguments, turning an escaped standard exception into stderr text and
 * exit code 1.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"

int main(int argc, char** argv) {
    try {
        return umo::run_program(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
