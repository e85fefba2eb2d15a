/*
 * Checks the single argument and its extension, loads the file with the reader that extension
 * selects and prints it as one JSON document with a newline after it. An Error from loading or
 * converting becomes one line on err and exit code 1.
 */
#include "commands.h"
#include "core/error.h"
#include "core/random.h"
#include "file_kind.h"
#include "level_json.h"

namespace umo {

namespace {

Json dump_json(const std::string& path, const std::string& ext) {
    Random random(0);
    if (ext == "umg") return game_file_json(read_game_file(path, random));
    if (ext == "anim") {
        TAnimation a(random);
        a.load(path);
        return animation_file_json(a);
    }
    TObjekt o(random);
    if (ext == "obj") {
        o.loadobj(path);
        return obj_import_json(o);
    }
    // Only "umo" gets this far, because command_dump turns away every other extension before the
    // call.
    o.load(path);
    return object_file_json(o);
}

}  // namespace

int command_dump(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || asks_help(args)) {
        return usage(
            args, out, err,
            "usage: umo-tool dump FILE\n"
            "  prints a .umg, .umo, .anim or .obj file as JSON, every field by its name\n");
    }
    const std::string& path = args[0];
    const std::string ext = lower_extension(path);
    if (ext != "umg" && ext != "umo" && ext != "obj" && ext != "anim") {
        err << path << ": not a .umg, .umo, .anim or .obj file\n";
        return 1;
    }
    try {
        // dump_json finishes before write_json starts, so a file that fails to load leaves nothing
        // on out.
        write_json(out, dump_json(path, ext));
    } catch (const Error& e) {
        err << e.what() << "\n";
        return 1;
    }
    out << "\n";
    return 0;
}

}  // namespace umo
