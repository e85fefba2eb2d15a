/*
 * Turns JSON text into a game, object or animation file. The target's extension picks the format
 * and is checked before anything is read; the output is written only after the whole build has
 * succeeded.
 */
#include <filesystem>
#include <sstream>

#include "commands/commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "tools/file_kind.h"
#include "tools/level_build.h"
#include "writers/level_writers.h"

namespace umo {

int command_build(const ToolOptions& args, std::ostream& out, std::ostream& err) {
    const std::string& in = args.positional()[0];
    const std::string& target = args.positional()[1];
    const std::string ext = lower_extension(target);
    if (ext != "umg" && ext != "umo" && ext != "anim") {
        err << target << ": not a .umg, .umo or .anim file name\n";
        return 1;
    }
    const std::vector<uint8_t> text = read_file_bytes(in);
    std::vector<uint8_t> bytes;
    std::vector<std::string> notes;
    JsonContext context;
    // Mesh files named in the JSON are looked for here: "maps/a.json" gives "maps", and a bare
    // "a.json" has an empty parent, which becomes ".".
    const std::filesystem::path folder = std::filesystem::path(in).parent_path();
    context.folder = (folder.empty() ? std::filesystem::path(".") : folder).string();
    context.notes = &notes;
    try {
        bytes = build_file_bytes(parse_json(std::string(text.begin(), text.end())), ext, context);
    } catch (const Error& e) {
        // Every missing field is a line of its own.
        std::istringstream lines(e.what());
        for (std::string line; std::getline(lines, line);) err << in << ": " << line << "\n";
        return 1;
    }
    for (const std::string& note : notes) err << in << ": warning: " << note << "\n";
    write_bytes_file(target, bytes);
    out << "wrote " << target << " (" << bytes.size() << " bytes)\n";
    return 0;
}

}  // namespace umo
