/*
 * Passes the arguments, without the program's name, to tool_main and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "commands/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return umo::tool_main(args, std::cout, std::cerr);
}
