/*
 * Recognises a request for help anywhere in the arguments and prints a usage text accordingly.
 */
#include "command_line.h"

#include <algorithm>

namespace umo {

bool asks_help(const ToolArgs& args) {
    return std::find(args.begin(), args.end(), "--help") != args.end() ||
           std::find(args.begin(), args.end(), "-h") != args.end();
}

int usage(const ToolArgs& args, std::ostream& out, std::ostream& err, const char* text) {
    // Chosen once, so that stream and exit status agree.
    const bool help = asks_help(args);
    (help ? out : err) << text;
    return help ? 0 : 2;
}

}  // namespace umo
