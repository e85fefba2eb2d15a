/*
 * Turns dumped JSON back into file bytes. The document's kind is told from its fields and checked
 * against the wanted extension, then a reader fills the records and the matching writer serialises
 * them. A document of unknown kind passes the check and goes to the extension's reader.
 */
#include "tools/level_build.h"

#include "core/error.h"
#include "core/random.h"
#include "tools/level_json.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

// What dump printed, told by the fields only that kind has.
enum class JsonKind { game, object, obj, animation, unknown };

JsonKind kind_of(const Json& doc) {
    if (!doc.is_object()) return JsonKind::unknown;
    if (doc.contains("objekte")) return JsonKind::game;
    if (doc.contains("fnormals")) return JsonKind::animation;
    if (doc.contains("flachnormals") || doc.contains("texture")) return JsonKind::object;
    // Exactly these two fields: with a third, such as "pos", the document stays unknown.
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
        // No mismatch is reported, so that the reader can name the field that is wrong.
        case JsonKind::unknown:
            break;
    }
    return "";
}

}  // namespace

std::vector<uint8_t> build_file_bytes(const Json& doc, const std::string& ext,
                                      const JsonContext& context) {
    const JsonKind kind = kind_of(doc);
    // Comes before any reading, since the branches below rely on a known kind fitting ext.
    if (const std::string wrong = mismatch(kind, ext); !wrong.empty()) throw Error(wrong);
    Random random(0);
    const JsonIn root(doc, "");
    if (ext == "umg") return write_game_file(game_file_from_json(root, random, context));
    // Tested before plain "umo": both kinds share that extension, but this JSON lacks fields the
    // object reader requires.
    if (kind == JsonKind::obj) return write_object_file(obj_import_from_json(root, random));
    if (ext == "umo") return write_object_file(object_file_from_json(root, random));
    // Any ext other than "umg" and "umo" is read as an animation.
    return write_animation_file(animation_file_from_json(root, random));
}

}  // namespace umo
