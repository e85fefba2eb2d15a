/*
 * Converts script instructions, five integers each, to JSON and back. An instruction is shown by
 * its opcode's name with one field for each argument in use, or as the plain array where that form
 * would lose a value. Both directions take the argument kinds from the opcode's args and share
 * field_of and registry_of, so what one writes the other finds under the same field.
 */
#include "tools/script_json.h"

#include "scene/opcodes.h"
#include "tools/record_refs.h"

namespace umo {

namespace {

// The field an argument is shown under; "near" names two objects.
std::string_view field_of(ArgKind kind, size_t slot) {
    // slot counts from 1, as in the instruction, where 0 is the opcode. Of two object arguments in
    // slots 1 and 2, the first is "object" and the second "other"; a different name for each keeps
    // one from overwriting the other in the JSON.
    switch (kind) {
        case ArgKind::key:
            return "key";
        case ArgKind::object:
            return slot == 1 ? "object" : "other";
        case ArgKind::animation:
            return "animation";
        case ArgKind::sound:
            return "sound";
        case ArgKind::script:
            return "script";
        case ArgKind::message:
            return "message";
        case ArgKind::amount:
            return "amount";
        case ArgKind::distance:
            return "distance";
        case ArgKind::none:
            break;
    }
    return "";
}

Registry registry_of(ArgKind kind, const GameFile& g) {
    switch (kind) {
        case ArgKind::object:
            return object_registry(g);
        case ArgKind::animation:
            return animation_registry(g);
        case ArgKind::sound:
            return sound_registry(g);
        // The null label of an empty Registry tells callers that the argument refers to no record.
        default:
            return {};
    }
}

Json key_json(int32_t target) {
    for (const ScriptKeyName& k : kScriptKeyNames) {
        if (k.target == target) return std::string(k.name);
    }
    // A target without a name stays a number, which key_from_json accepts as well.
    return target;
}

// Whether dump can show ins by its opcode's name and lose nothing.
const Opcode* named_form(const Instruction& ins) {
    const Opcode* op = opcode_of(ins[0]);
    // The named form has no field for the last integer or for a slot of kind none, so a value
    // other than 0 there forces the array form.
    if (!op || ins[4] != 0) return nullptr;
    for (size_t slot = 1; slot <= op->args.size(); ++slot) {
        if (op->args[slot - 1] == ArgKind::none && ins[slot] != 0) return nullptr;
    }
    return op;
}

int32_t key_from_json(const JsonIn& j) {
    if (!j.value().is_string()) return j.i32();
    const std::string name = j.value().get<std::string>();
    for (const ScriptKeyName& k : kScriptKeyNames) {
        if (k.name == name) return k.target;
    }
    j.fail("a key the scripts know (A, B, C, D, E, S, W, mouse_left, mouse_right) or a number");
}

}  // namespace

Json instruction_json(const Instruction& ins, const GameFile& g) {
    const Opcode* op = named_form(ins);
    if (!op) return Json::array({ins[0], ins[1], ins[2], ins[3], ins[4]});
    Json j;
    j["op"] = std::string(op->name);
    for (size_t slot = 1; slot <= op->args.size(); ++slot) {
        const ArgKind kind = op->args[slot - 1];
        if (kind == ArgKind::none) continue;
        const std::string field(field_of(kind, slot));
        const Registry r = registry_of(kind, g);
        if (r.label) {
            j[field] = record_json(r, ins[slot]);
        } else if (kind == ArgKind::key) {
            j[field] = key_json(ins[slot]);
        } else {
            j[field] = ins[slot];
        }
    }
    return j;
}

Instruction instruction_from_json(const JsonIn& j, const GameFile& g,
                                  std::vector<std::string>* notes) {
    // Starts as zeros, so slots the opcode does not use stay 0, which is what named_form asks for
    // when the instruction is shown again.
    Instruction ins{};
    if (j.value().is_array()) {
        if (!j.is_array_of(5)) j.fail("an instruction of five integers or an object with \"op\"");
        // The array form is taken as it stands: neither the opcode nor the arguments are looked
        // up, so instructions with an unknown opcode survive a round trip.
        for (size_t k = 0; k < 5; ++k) ins[k] = j[k].i32();
        return ins;
    }
    if (!j.value().is_object()) j.fail("an instruction of five integers or an object with \"op\"");
    const JsonIn name = j.field("op");
    const Opcode* op = name.value().is_string() ? opcode_named(name.value().get<std::string>())
                                                : opcode_of(name.i32());
    if (!op) name.fail("an opcode the scripts know (block, key_held, move_x, ...)");
    // Which fields may appear depends on the opcode, so it is found first and the names gathered
    // before any argument is read. The views point at string literals in field_of and stay valid.
    std::vector<std::string_view> fields;
    for (size_t slot = 1; slot <= op->args.size(); ++slot) {
        if (op->args[slot - 1] != ArgKind::none)
            fields.push_back(field_of(op->args[slot - 1], slot));
    }
    j.expect_fields({"op"}, fields);
    ins[0] = op->code;
    for (size_t slot = 1; slot <= op->args.size(); ++slot) {
        const ArgKind kind = op->args[slot - 1];
        if (kind == ArgKind::none) continue;
        const JsonIn arg = j.field(field_of(kind, slot));
        const Registry r = registry_of(kind, g);
        if (r.label) {
            // Only arguments that refer to records can add to notes, when a name is found at
            // another index than the one given.
            ins[slot] = record_from_json(arg, r, notes);
        } else if (kind == ArgKind::key) {
            ins[slot] = key_from_json(arg);
        } else {
            ins[slot] = arg.i32();
        }
    }
    return ins;
}

}  // namespace umo
