/*
 * Checks the indices in a loaded level against the lists they point into and collects a line of
 * text for each fault, without changing the level or stopping at the first one. Four passes share
 * one Report: objects, parent cycles, line segments, then scripts. The result therefore lists
 * faults grouped by pass, and in file order within each.
 */
#include "tools/validate.h"

#include "scene/opcodes.h"

namespace umo {

namespace {

struct Report {
    std::vector<std::string> lines;
    void add(const std::string& where, const std::string& what) {
        lines.push_back(where + ": " + what);
    }
};

// The number in brackets is the registry's size, not its last index: "3 is outside texturen (3)"
// means that 0 to 2 are valid.
std::string range_text(int64_t v, size_t n, const char* registry) {
    return std::to_string(v) + " is outside " + registry + " (" + std::to_string(n) + ")";
}

void check_objects(const GameFile& g, bool materials, Report& r) {
    const size_t n = g.objekte.size();
    for (size_t i = 0; i < n; ++i) {
        const TObjekt& o = *g.objekte[i];
        const std::string where = "objekte[" + std::to_string(i) + "] \"" + o.name + "\"";
        // A level with no materials at all skips this check; otherwise each index outside the list
        // is reported, -1 included.
        if (materials && !g.texturen.empty() &&
            (o.texture < 0 || static_cast<size_t>(o.texture) >= g.texturen.size())) {
            r.add(where, "texture " + range_text(o.texture, g.texturen.size(), "texturen"));
        }
        // -1 stands for no parent and passes; other negative values are reported.
        if (o.parent != -1 && (o.parent < 0 || static_cast<size_t>(o.parent) >= n)) {
            r.add(where, "parent " + range_text(o.parent, n, "objekte"));
        }
        for (size_t f = 0; f < o.flache.size(); ++f) {
            for (size_t k = 0; k < 3; ++k) {
                // Corners count points from 1: with 8 points, 1 to 8 pass and 0 or 9 is reported.
                // An object with faces but no points gets a line for each corner.
                const int32_t p = o.flache[f][k].point;
                if (p < 1 || static_cast<size_t>(p) > o.punkte.size()) {
                    r.add(where, "flache[" + std::to_string(f) + "] corner " + std::to_string(k) +
                                     " point " + std::to_string(p) + " is outside 1.." +
                                     std::to_string(o.punkte.size()));
                }
            }
        }
    }
}

// Follows the parents up from each object and reports it when the walk returns to it, so a cycle
// of three objects gives three lines. An object that is its own parent is caught on the first
// step. The walk ends at an index outside the list, which is either no parent or already reported
// by check_objects.
void check_parent_cycles(const GameFile& g, Report& r) {
    const size_t n = g.objekte.size();
    for (size_t i = 0; i < n; ++i) {
        int64_t cur = g.objekte[i]->parent;
        for (size_t steps = 0; cur >= 0 && static_cast<size_t>(cur) < n; ++steps) {
            if (static_cast<size_t>(cur) == i) {
                r.add("objekte[" + std::to_string(i) + "] \"" + g.objekte[i]->name + "\"",
                      "its parent chain leads back to itself");
                break;
            }
            // With parents 0 -> 1 -> 2 -> 1, the walk from 0 circles between 1 and 2 without
            // meeting 0 again; this limit ends it. The walks from 1 and 2 report the cycle.
            if (steps > n) break;  // a cycle further up, reported for its own members
            cur = g.objekte[static_cast<size_t>(cur)]->parent;
        }
    }
}

void check_lines(const GameFile& g, Report& r) {
    for (size_t i = 0; i < g.lines.size(); ++i) {
        const TLine& l = *g.lines[i];
        for (size_t s = 0; s < l.lines.size(); ++s) {
            for (int32_t end : l.lines[s]) {
                // Line ends count points from 0, unlike face corners: with 8 points, 0 to 7 pass.
                if (end < 0 || static_cast<size_t>(end) >= l.punkte.size()) {
                    r.add("lines[" + std::to_string(i) + "] segment " + std::to_string(s),
                          "end " + range_text(end, l.punkte.size(), "its points"));
                }
            }
        }
    }
}

// The registry an argument of kind k indexes and its size, or null.
const char* registry_of(ArgKind k, const GameFile& g, size_t& n) {
    switch (k) {
        case ArgKind::object:
            n = g.objekte.size();
            return "objekte";
        case ArgKind::animation:
            n = g.animationen.size();
            return "animationen";
        case ArgKind::sound:
            n = g.sounds.size();
            return "sounds";
        case ArgKind::script:
            n = g.skripte.size();
            return "skripte";
        default:
            // n stays as the caller set it; the null result tells that the argument is not an
            // index into a list.
            return nullptr;
    }
}

void check_scripts(const GameFile& g, const std::vector<std::string>* messages, Report& r) {
    for (size_t si = 0; si < g.skripte.size(); ++si) {
        const auto& code = g.skripte[si]->code;
        for (size_t i = 0; i < code.size(); ++i) {
            const auto& ins = code[i];
            const Opcode* op = opcode_of(ins[0]);
            // Without a known opcode there is no telling which slots hold indices, so the
            // instruction is passed over.
            if (!op) continue;
            const std::string where = "skripte[" + std::to_string(si) + "] instruction " +
                                      std::to_string(i) + " (opcode " + std::to_string(ins[0]) +
                                      ")";
            // Slot 0 holds the opcode itself, so the argument kinds are shifted by one: args[0]
            // describes ins[1].
            for (size_t slot = 1; slot <= op->args.size(); ++slot) {
                const ArgKind kind = op->args[slot - 1];
                const int32_t v = ins[slot];
                size_t n = 0;
                if (const char* registry = registry_of(kind, g, n)) {
                    if (v >= 0 && static_cast<size_t>(v) < n) continue;
                    // The second object of "near" is its amount slot.
                    r.add(where, std::string(slot == 1 ? "target " : "second object ") +
                                     range_text(v, n, registry));
                } else if (kind == ArgKind::message && messages &&
                           (v < 1 || static_cast<size_t>(v) > messages->size())) {
                    // Message numbers start at 1: of 12 messages, 12 passes while 0 and 13 are
                    // reported. When messages is null, they go unchecked.
                    r.add(where, "message " + std::to_string(v) + " is outside 1.." +
                                     std::to_string(messages->size()));
                }
            }
        }
    }
}

}  // namespace

std::vector<std::string> validate_game_file(const GameFile& g,
                                            const std::vector<std::string>* messages,
                                            bool materials) {
    Report r;
    check_objects(g, materials, r);
    check_parent_cycles(g, r);
    check_lines(g, r);
    check_scripts(g, messages, r);
    return r.lines;
}

}  // namespace umo
