#include "validate.h"

#include "commands.h"
#include "core/file_io.h"
#include "core/random.h"

namespace umo {

namespace {

struct Report {
    std::vector<std::string> lines;
    void add(const std::string& where, const std::string& what) {
        lines.push_back(where + ": " + what);
    }
};

std::string range_text(int64_t v, size_t n, const char* registry) {
    return std::to_string(v) + " is outside " + registry + " (" + std::to_string(n) + ")";
}

void check_objects(const GameFile& g, Report& r) {
    const size_t n = g.objekte.size();
    for (size_t i = 0; i < n; ++i) {
        const TObjekt& o = *g.objekte[i];
        const std::string where = "objekte[" + std::to_string(i) + "] \"" + o.name + "\"";
        if (!g.texturen.empty() &&
            (o.texture < 0 || static_cast<size_t>(o.texture) >= g.texturen.size())) {
            r.add(where, "texture " + range_text(o.texture, g.texturen.size(), "texturen"));
        }
        if (o.parent != -1 && (o.parent < 0 || static_cast<size_t>(o.parent) >= n)) {
            r.add(where, "parent " + range_text(o.parent, n, "objekte"));
        }
        for (size_t f = 0; f < o.flache.size(); ++f) {
            for (size_t k = 0; k < 3; ++k) {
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
                if (end < 0 || static_cast<size_t>(end) >= l.punkte.size()) {
                    r.add("lines[" + std::to_string(i) + "] segment " + std::to_string(s),
                          "end " + range_text(end, l.punkte.size(), "its points"));
                }
            }
        }
    }
}

enum class Target { None, Object, Animation, Sound, Script, Message };

Target target_of(int32_t op) {
    if (op == 102 || (op >= 531 && op <= 538) || op == 545 || op == 546) return Target::Object;
    if ((op >= 103 && op <= 105) || (op >= 554 && op <= 559)) return Target::Animation;
    if (op >= 547 && op <= 549) return Target::Sound;
    if (op == 530) return Target::Script;
    if (op == 529) return Target::Message;
    return Target::None;
}

void check_scripts(const GameFile& g, const std::vector<std::string>* messages, Report& r) {
    for (size_t si = 0; si < g.skripte.size(); ++si) {
        const auto& code = g.skripte[si]->code;
        for (size_t i = 0; i < code.size(); ++i) {
            const auto& ins = code[i];
            const std::string where = "skripte[" + std::to_string(si) + "] instruction " +
                                      std::to_string(i) + " (opcode " + std::to_string(ins[0]) +
                                      ")";
            auto check = [&](int32_t v, size_t n, const char* registry) {
                if (v < 0 || static_cast<size_t>(v) >= n)
                    r.add(where, "target " + range_text(v, n, registry));
            };
            switch (target_of(ins[0])) {
                case Target::Object:
                    check(ins[1], g.objekte.size(), "objekte");
                    if (ins[0] == 102 &&
                        (ins[2] < 0 || static_cast<size_t>(ins[2]) >= g.objekte.size())) {
                        r.add(where,
                              "second object " + range_text(ins[2], g.objekte.size(), "objekte"));
                    }
                    break;
                case Target::Animation:
                    check(ins[1], g.animationen.size(), "animationen");
                    break;
                case Target::Sound:
                    check(ins[1], g.sounds.size(), "sounds");
                    break;
                case Target::Script:
                    check(ins[1], g.skripte.size(), "skripte");
                    break;
                case Target::Message:
                    if (messages &&
                        (ins[1] < 1 || static_cast<size_t>(ins[1]) > messages->size())) {
                        r.add(where, "message " + std::to_string(ins[1]) + " is outside 1.." +
                                         std::to_string(messages->size()));
                    }
                    break;
                case Target::None:
                    break;
            }
        }
    }
}

}  // namespace

std::vector<std::string> validate_game_file(const GameFile& g,
                                            const std::vector<std::string>* messages) {
    Report r;
    check_objects(g, r);
    check_parent_cycles(g, r);
    check_lines(g, r);
    check_scripts(g, messages, r);
    return r.lines;
}

int command_validate(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 2 || asks_help(args)) {
        return usage(args, out, err,
                     "usage: umo-tool validate game.umg [messages.txt]\n"
                     "  lists every index of the level that points nowhere, one per line\n");
    }
    Random random(0);
    const GameFile g = read_game_file(args[0], random);
    std::vector<std::string> messages;
    if (args.size() == 2) messages = read_text_lines(args[1]);
    const auto problems = validate_game_file(g, args.size() == 2 ? &messages : nullptr);
    for (const auto& line : problems) out << line << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace umo
