#include <algorithm>
#include <sstream>

#include "commands/commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/random.h"
#include "core/text.h"
#include "tools/file_kind.h"
#include "tools/level_json.h"
#include "tools/split_meshes.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

struct Dumped {
    Json json;
    // The file as build writes it back from the JSON (none for .obj).
    std::optional<std::vector<uint8_t>> rebuilt;
    // The level of a game file.
    std::optional<GameFile> level;
};

// The runtime's OBJ reader takes "v X Y Z" and "f A B C" lines only, and fails
// on a "vt" or "vn" line, which a modeller's file has; its message names no
// line. The first line it fails on alone is the one to name.
std::string obj_failure(const std::vector<uint8_t>& bytes, const std::string& path,
                        const std::string& what) {
    const std::vector<std::string> lines = text_lines(bytes);
    Random random(0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || (line[0] != 'v' && line[0] != 'f')) continue;
        TObjekt scratch(random);
        try {
            scratch.loadobj(std::vector<uint8_t>(line.begin(), line.end()), path);
        } catch (const Error& e) {
            std::string reason = e.what();
            // The reader ends its message with the file, which is named first here.
            const std::string ending = " (" + path + ").";
            if (reason.size() > ending.size() && reason.ends_with(ending)) {
                reason.resize(reason.size() - ending.size());
            }
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            std::ostringstream text;
            text << path << ": line " << i + 1 << ": " << reason << ": this \"" << kind.substr(0, 8)
                 << "\" line is outside the runtime's own OBJ subset (\"v X Y Z\" and \"f A B C\" "
                    "lines); umo-tool import-obj reads models with texture coordinates, normals "
                    "and polygons";
            return text.str();
        }
    }
    return what;
}

Dumped dump_json(const std::string& path, const std::string& ext) {
    Random random(0);
    if (ext == "umg") {
        GameFile g = read_game_file(path, random);
        Json json = game_file_json(g);
        std::vector<uint8_t> rebuilt = write_game_file(g);
        return {std::move(json), std::move(rebuilt), std::move(g)};
    }
    if (ext == "anim") {
        TAnimation a(random);
        a.load(path);
        return {animation_file_json(a), write_animation_file(a), std::nullopt};
    }
    TObjekt o(random);
    if (ext == "obj") {
        const std::vector<uint8_t> bytes = read_file_bytes(path);
        try {
            o.loadobj(bytes, path);
        } catch (const Error& e) {
            throw Error(obj_failure(bytes, path, e.what()));
        }
        return {obj_import_json(o), std::nullopt, std::nullopt};
    }
    o.load(path);
    return {object_file_json(o), write_object_file(o), std::nullopt};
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
    const std::optional<std::string> json_path =
        args.positional().size() == 2 ? std::optional(args.positional()[1]) : std::nullopt;
    const std::optional<std::string> mesh_dir = args.text("--mesh-dir");
    if (json_path && lower_extension(*json_path) != "json") {
        err << *json_path << ": not a .json file name\n";
        return 1;
    }
    if (mesh_dir && (!json_path || ext != "umg")) {
        err << "umo-tool dump: --mesh-dir wants a game file and the JSON's file: umo-tool dump "
               "FILE.umg OUT.json --mesh-dir DIR\n";
        return 2;
    }
    try {
        Dumped d = dump_json(path, ext);
        const size_t meshes = mesh_dir ? split_meshes(*d.level, d.json, *json_path, *mesh_dir) : 0;
        std::ostringstream text;
        write_level_json(json_path ? text : out, d.json);
        (json_path ? text : out) << "\n";
        if (d.rebuilt) report_dropped(path, *d.rebuilt, err);
        if (json_path) {
            const std::string bytes = text.str();
            write_bytes_file(*json_path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
            out << "wrote " << *json_path << " (" << bytes.size() << " bytes)";
            if (mesh_dir) out << " and " << meshes << " object files in " << *mesh_dir;
            out << "\n";
        }
    } catch (const Error& e) {
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace umo
