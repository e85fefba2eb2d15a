/*
 * Turns JSON back into one of the tool's binary game formats. The document's fields tell what kind
 * it is, and the target's extension tells which format is wanted; the two must agree before a
 * reader and its matching writer run. The whole result is built in memory and written last, so a
 * failed conversion leaves an existing target as it was.
 */
#include "commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/random.h"
#include "file_kind.h"
#include "level_json.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

constexpr const char* kUsage =
    "usage: umo-tool build FILE.json OUT\n"
    "  writes the file that dump printed as FILE.json; OUT's extension chooses the format:\n"
    "  .umg (game file), .umo (object file, also from an .obj file's JSON) or .anim\n"
    "  (animation file)\n";

// What dump printed, told by the fields only that kind has.
enum class JsonKind { game, object, obj, animation, unknown };

// The order matters: a document is taken for the first kind whose telling field it has, and the
// OBJ test comes last because it rests on having two fields and no more. With \"punkte\",
// \"flache\" and one unfamiliar field the size is 3, so the kind is unknown.
JsonKind kind_of(const Json& doc) {
    if (!doc.is_object()) return JsonKind::unknown;
    if (doc.contains("objekte")) return JsonKind::game;
    if (doc.contains("fnormals")) return JsonKind::animation;
    if (doc.contains("flachnormals") || doc.contains("texture")) return JsonKind::object;
    if (doc.size() == 2 && doc.contains("punkte") && doc.contains("flache")) return JsonKind::obj;
    return JsonKind::unknown;
}

// "" when the JSON fits OUT's extension, else what it is and what OUT wants.
std::string mismatch(JsonKind kind, const std::string& ext) {
    switch (kind) {
        case JsonKind::game:
            return ext == "umg" ? ""
                                : "the JSON of a game file (dump of a .umg): OUT must end in .umg";
        case JsonKind::object:
            return ext == "umo"
                       ? ""
                       : "the JSON of an object file (dump of a .umo): OUT must end in .umo";
        case JsonKind::obj:
            return ext == "umo" ? ""
                                : "the JSON of an OBJ file (dump of an .obj): OUT must end in .umo";
        case JsonKind::animation:
            return ext == "anim"
                       ? ""
                       : "the JSON of an animation file (dump of an .anim): OUT must end in .anim";
        case JsonKind::unknown:
            // An unknown kind is not refused here; it goes on to the reader that the extension
            // selects.
            break;
    }
    return "";
}

std::vector<uint8_t> build_bytes(const Json& doc, JsonKind kind, const std::string& ext) {
    Random random(0);
    const JsonIn root(doc, "");
    if (ext == "umg") return write_game_file(game_file_from_json(root, random));
    // Must come before the .umo test, because OBJ JSON also has a .umo target but needs a
    // different reader.
    if (kind == JsonKind::obj) return write_object_file(obj_import_from_json(root, random));
    if (ext == "umo") return write_object_file(object_file_from_json(root, random));
    // Reached for .anim alone, as the caller lets no other extension through.
    return write_animation_file(animation_file_from_json(root, random));
}

}  // namespace

int command_build(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || asks_help(args)) return usage(args, out, err, kUsage);
    const std::string& in = args[0];
    const std::string& target = args[1];
    const std::string ext = lower_extension(target);
    if (ext != "umg" && ext != "umo" && ext != "anim") {
        err << target << ": not a .umg, .umo or .anim file name\n";
        return 1;
    }
    // Stands outside the try block, so a read error goes on to the caller without the prefix added
    // below.
    const std::vector<uint8_t> text = read_file_bytes(in);
    std::vector<uint8_t> bytes;
    try {
        const Json doc = parse_json(std::string(text.begin(), text.end()));
        const JsonKind kind = kind_of(doc);
        // Thrown so that the catch below prints it after the input's name, like a parse error.
        if (const std::string wrong = mismatch(kind, ext); !wrong.empty()) throw Error(wrong);
        bytes = build_bytes(doc, kind, ext);
    } catch (const Error& e) {
        err << in << ": " << e.what() << "\n";
        return 1;
    }
    write_bytes_file(target, bytes);
    out << "wrote " << target << " (" << bytes.size() << " bytes)\n";
    return 0;
}

}  // namespace umo
