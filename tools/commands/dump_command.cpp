#include <algorithm>

#include "commands/commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/random.h"
#include "file_kind.h"
#include "level_json.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

struct Dumped {
    Json json;
    // The file as build writes it back from the JSON (none for .obj).
    std::optional<std::vector<uint8_t>> rebuilt;
};

Dumped dump_json(const std::string& path, const std::string& ext) {
    Random random(0);
    if (ext == "umg") {
        const GameFile g = read_game_file(path, random);
        return {game_file_json(g), write_game_file(g)};
    }
    if (ext == "anim") {
        TAnimation a(random);
        a.load(path);
        return {animation_file_json(a), write_animation_file(a)};
    }
    TObjekt o(random);
    if (ext == "obj") {
        o.loadobj(path);
        return {obj_import_json(o), std::nullopt};
    }
    o.load(path);
    return {object_file_json(o), write_object_file(o)};
}

// Everything the runtime reads is in the JSON; what it skips (the padding
// behind a text, spare bytes of a record, the extra fog record, bytes after
// the last section) is not, and build writes its own there. Said, so that an
// unchanged level that does not build to the same bytes is no surprise.
void report_dropped(const std::string& path, const std::vector<uint8_t>& rebuilt,
                    std::ostream& err) {
    const std::vector<uint8_t> file = read_file_bytes(path);
    const size_t common = std::min(file.size(), rebuilt.size());
    size_t differ = std::max(file.size(), rebuilt.size()) - common;
    size_t first = common;
    for (size_t i = common; i-- > 0;) {
        if (file[i] != rebuilt[i]) {
            ++differ;
            first = i;
        }
    }
    if (differ == 0) return;
    err << path << ": " << differ << " bytes the runtime does not read are left out, from offset "
        << first << " on (build writes its own there: zeros, or the defaults of a record)\n";
}

}  // namespace

int command_dump(const ToolOptions& args, std::ostream& out, std::ostream& err) {
    const std::string& path = args.positional()[0];
    const std::string ext = lower_extension(path);
    if (ext != "umg" && ext != "umo" && ext != "obj" && ext != "anim") {
        err << path << ": not a .umg, .umo, .anim or .obj file\n";
        return 1;
    }
    try {
        const Dumped d = dump_json(path, ext);
        write_level_json(out, d.json);
        out << "\n";
        if (d.rebuilt) report_dropped(path, *d.rebuilt, err);
    } catch (const Error& e) {
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace umo
