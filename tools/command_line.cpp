/*
 * Runs one command of umo-tool from its Command record and turns the outcome into an exit code: 0
 * for help, 2 for wrong usage, 1 for an exception, otherwise what the command returns. The same
 * record supplies the usage text and the limits on operands, so the two cannot drift apart.
 * Options are parsed first, then operands are counted, and only then does the command run.
 */
#include "tools/command_line.h"

#include <algorithm>
#include <exception>
#include <new>
#include <sstream>

#include "tools/tool_options.h"

namespace umo {

namespace {

// How many operands the usage allows: the bracketed ones may be left out.
struct OperandCounts {
    size_t least = 0, most = 0;
};

// Counts words split at white space: "dir [file]" gives least 1 and most 2. A bracketed operand
// must therefore be a single word, as the second word of "[a b]" would count as required.
OperandCounts operand_counts(const Command& c) {
    OperandCounts n;
    std::istringstream words(c.operands);
    std::string word;
    while (words >> word) {
        ++n.most;
        if (word.front() != '[') ++n.least;
    }
    return n;
}

std::string option_synopsis(const CommandOption& o) {
    return o.value ? std::string(o.name) + " " + o.value : std::string(o.name);
}

// Each line of text, indented by indent; the first one by first_indent.
void put_lines(std::ostream& out, const std::string& text, size_t first_indent, size_t indent) {
    std::istringstream lines(text);
    std::string line;
    size_t pad = first_indent;
    while (std::getline(lines, line)) {
        out << std::string(pad, ' ') << line << "\n";
        pad = indent;
    }
}

}  // namespace

std::string command_synopsis(const Command& c) {
    std::string s = c.name;
    if (*c.operands) s += std::string(" ") + c.operands;
    for (const CommandOption& o : c.options) s += " [" + option_synopsis(o) + "]";
    return s;
}

std::string command_usage(const Command& c) {
    std::ostringstream out;
    out << "usage: umo-tool " << command_synopsis(c) << "\n";
    put_lines(out, c.about, 2, 2);
    size_t width = 0;
    for (const CommandOption& o : c.options) width = std::max(width, option_synopsis(o).size());
    for (const CommandOption& o : c.options) {
        const std::string head = option_synopsis(o);
        out << "  " << head;
        // Aligns the help texts in one column: with width 10 and a head of 3, the padding is 9, so
        // the text starts at column 14, where its further lines are indented to as well.
        put_lines(out, o.help, width + 2 - head.size(), width + 4);
    }
    return out.str();
}

int run_command(const Command& c, const ToolArgs& args, std::ostream& out, std::ostream& err) {
    const ToolOptions options(args, c.options);
    // Tested before ok(), so a request for help is answered even if another argument is wrong.
    if (options.help()) {
        out << command_usage(c);
        return 0;
    }
    if (!options.ok()) {
        err << "umo-tool " << c.name << ": " << options.problem() << " (umo-tool " << c.name
            << " --help shows the usage)\n";
        return 2;
    }
    const OperandCounts n = operand_counts(c);
    const size_t given = options.positional().size();
    if (given < n.least || given > n.most) {
        err << command_usage(c);
        return 2;
    }
    try {
        // std::bad_alloc derives from std::exception, so its handler has to come first to be
        // reached.
        return c.run(options, out, err);
    } catch (const std::bad_alloc&) {
        err << "umo-tool " << c.name << ": out of memory\n";
        return 1;
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 1;
    }
}

}  // namespace umo
