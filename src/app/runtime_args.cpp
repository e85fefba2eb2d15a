/*
 * Turns the command line and an optional settings file into one RuntimeArgs. Both sources become
 * Setting records of name, value and origin, and apply passes each through the kKnown table to the
 * reader for its name, which writes into RuntimeOptions. File settings are applied before those of
 * the command line, so a later write wins. Readers throw Error on bad text; parse_runtime_args
 * catches it and returns it as the problem text, so callers test that field instead of catching.
 */
#include "app/runtime_args.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/error.h"
#include "core/file_io.h"

namespace umo {

// The limits and action names in this text are written out by hand, so a change to kPitchLimit, to
// the actions read_bind lists or to a row of kKnown has to be made here too.
const char* const kRuntimeUsage =
    "usage: umo-runtime [GAME_DIR] [OPTION...]\n"
    "  plays the level in GAME_DIR (game.umg, messages.txt, data/ and the optional\n"
    "  textures.ums); without GAME_DIR, the level in the program's own directory.\n"
    "  --settings FILE        read the options below from FILE, one \"name = value\" a\n"
    "                         line (default: $XDG_CONFIG_HOME/umo-runtime/settings when\n"
    "                         it exists); the command line wins\n"
    "  --window WxH           a normal window of that size instead of the full screen\n"
    "  --display N            the display to play on (default 0)\n"
    "  --mouse-scale F        F times the default turn per pixel of mouse travel\n"
    "  --invert-y             moving the mouse up looks down\n"
    "  --bind ACTION=KEY      ACTION (walk, back, left, right, run, sneak, fire, reload,\n"
    "                         kick, quit) on KEY, by SDL's name of the key's place on a\n"
    "                         US keyboard (Up, Space, Left Shift, Keypad 8, ...) or\n"
    "                         MouseLeft, MouseRight; the last for an action stands\n"
    "  --gamepad              play with a game controller as well (left stick walks,\n"
    "                         right stick looks, right trigger fires, X reloads, B kicks,\n"
    "                         Back quits)\n"
    "  --on-focus-loss keep|release   release: let go of the pointer while the window\n"
    "                         is not focused (default keep)\n"
    "  --hud-scale N          the HUD N times larger\n"
    "  --at X,Y,Z             start with the player's eye at X,Y,Z\n"
    "  --look YAW,PITCH       start looking with these mouse-look angles (PITCH -80..80)\n"
    "  --version              print the program's version\n"
    "  --watch                load the level again, in place, whenever game.umg,\n"
    "                         textures.ums or messages.txt is replaced (as umo-tool build\n"
    "                         and pack replace them)\n"
    "  UMO_RECORD=FILE writes the run's input to FILE; UMO_RECORD_CHECKPOINTS=N adds\n"
    "  the player's place, life and ammunition every N frames.\n";

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMaxWindowSide = 16384;
constexpr int32_t kMaxHudScale = 16;
// The bound is inclusive, and the message in read_mouse_scale spells it as 100.
constexpr double kMaxMouseScale = 100.0;
constexpr double kPitchLimit = 80.0;

// One option as asked for: its name without dashes, its value ("" for a
// flag given on the command line) and where it was asked for.
struct Setting {
    // origin prefixes error messages: "--display" for the command line, "path:3" for the third
    // line of a settings file.
    std::string name, value, origin;
    bool from_file = false;
};

// Strips spaces and tabs only. Text of nothing else gives npos for both ends, so the empty case is
// decided before b is used.
std::string trim(const std::string& t) {
    const size_t a = t.find_first_not_of(" \t");
    const size_t b = t.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

// Decides whether an option takes the next argument as its value. help and version are listed
// although they have no row in kKnown, so a new flag needs its name here as well as a row there.
bool is_flag(const std::string& name) {
    return name == "invert-y" || name == "gamepad" || name == "watch" || name == "help" ||
           name == "version";
}

// A flag in a settings file says true or false.
bool flag_value(const Setting& s) {
    // An empty value means true only on the command line, where a bare --gamepad has none;
    // "gamepad =" in a file is an error.
    if ((!s.from_file && s.value.empty()) || s.value == "true") return true;
    if (s.value == "false") return false;
    throw Error("expected true or false, found \"" + s.value + "\"");
}

// Succeeds only if the number fills the whole text: "12px" stops at the p and fails, as do empty
// text, a leading space and a plus sign. For a double, from_chars accepts "inf" and "nan", so
// callers test isfinite themselves.
template <class T>
bool read_number(std::string_view text, T& v) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size();
}

// Both bounds are allowed. A number too large for int32_t fails in read_number and gets the same
// message as one out of range.
int32_t whole_number(const std::string& text, int32_t low, int32_t high, const char* what) {
    int32_t v = 0;
    if (!read_number(text, v) || v < low || v > high) {
        throw Error("expected " + std::string(what) + " from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", found \"" + text + "\"");
    }
    return v;
}

template <size_t N>
std::array<double, N> numbers(const std::string& text, const char* what) {
    std::array<double, N> out{};
    size_t from = 0;
    for (size_t i = 0; i < N; ++i) {
        // The last field runs to the end of the text, so surplus fields are caught: with N = 3,
        // "1,2,3,4" leaves "3,4" as the last field, which read_number refuses. Too few fields show
        // up as a missing comma.
        const size_t comma = i + 1 < N ? text.find(',', from) : text.size();
        if (comma == std::string::npos ||
            !read_number(std::string_view(text).substr(from, comma - from), out[i]) ||
            !std::isfinite(out[i])) {
            throw Error(std::string("expected ") + what + ", found \"" + text + "\"");
        }
        from = comma + 1;
    }
    return out;
}

// Splits at the first x, so "800x600x2" fails on the height "600x2". The minimum of 1 matters
// because a width of 0 stands for full screen.
void read_window(const std::string& text, RuntimeOptions& o) {
    const size_t x = text.find('x');
    if (x == std::string::npos) throw Error("expected WxH, found \"" + text + "\"");
    o.window_w = whole_number(text.substr(0, x), 1, kMaxWindowSide, "a width");
    o.window_h = whole_number(text.substr(x + 1), 1, kMaxWindowSide, "a height");
}

// Splits at the first equals sign, so the key itself may contain one: "fire==" binds fire to "=".
// The key name is only checked for being non-empty here, and the origin is stored with the bind.
void read_bind(const Setting& s, RuntimeOptions& o) {
    const size_t eq = s.value.find('=');
    Key control = Key::Count;
    if (eq == std::string::npos || !control_by_name(trim(s.value.substr(0, eq)), control)) {
        throw Error(
            "expected ACTION=KEY with ACTION one of walk, back, left, right, run, "
            "sneak, fire, reload, kick, quit, found \"" +
            s.value + "\"");
    }
    const std::string key = trim(s.value.substr(eq + 1));
    if (key.empty()) throw Error("no KEY in \"" + s.value + "\"");
    // The latest word on an action stands: the command line's over the file's.
    std::erase_if(o.input.binds, [&](const KeyBind& b) { return b.control == control; });
    // Only binds of the same action were removed, so two actions may share a key.
    o.input.binds.push_back({control, key, s.origin});
}

void read_mouse_scale(const std::string& text, RuntimeOptions& o) {
    double v = 0;
    // The isfinite test is needed for "nan", which would pass both comparisons.
    if (!read_number(text, v) || !std::isfinite(v) || v <= 0 || v > kMaxMouseScale) {
        throw Error("expected a number above 0 and at most 100, found \"" + text + "\"");
    }
    o.input.mouse_scale = v;
}

void read_look(const std::string& text, RuntimeOptions& o) {
    const std::array<double, 2> look = numbers<2>(text, "YAW,PITCH");
    // Only the pitch is limited; the yaw may be any finite number.
    if (look[1] < -kPitchLimit || look[1] > kPitchLimit) {
        throw Error("expected a PITCH within -80..80, found \"" + text + "\"");
    }
    o.look = look;
}

using Reader = std::function<void(const Setting&, RuntimeOptions&)>;

struct Known {
    const char* name;
    bool on_command_line_only;
    Reader read;
};

// settings, help and version have no row because parse_runtime_args handles them itself. A row
// without a matching name in is_flag demands a value on the command line.
const Known kKnown[] = {
    {"window", false, [](const Setting& s, RuntimeOptions& o) { read_window(s.value, o); }},
    {"display", false,
     [](const Setting& s, RuntimeOptions& o) {
         o.display = whole_number(s.value, 0, 63, "a display number");
     }},
    {"mouse-scale", false,
     [](const Setting& s, RuntimeOptions& o) { read_mouse_scale(s.value, o); }},
    {"invert-y", false,
     [](const Setting& s, RuntimeOptions& o) { o.input.invert_y = flag_value(s); }},
    {"bind", false, read_bind},
    {"gamepad", false,
     [](const Setting& s, RuntimeOptions& o) { o.input.gamepad = flag_value(s); }},
    {"on-focus-loss", false,
     [](const Setting& s, RuntimeOptions& o) {
         if (s.value != "keep" && s.value != "release") {
             throw Error("expected keep or release, found \"" + s.value + "\"");
         }
         o.release_on_focus_loss = s.value == "release";
     }},
    {"hud-scale", false,
     [](const Setting& s, RuntimeOptions& o) {
         o.hud_scale = whole_number(s.value, 1, kMaxHudScale, "a whole number");
     }},
    {"at", true, [](const Setting& s, RuntimeOptions& o) { o.at = numbers<3>(s.value, "X,Y,Z"); }},
    {"look", true, [](const Setting& s, RuntimeOptions& o) { read_look(s.value, o); }},
    {"watch", true, [](const Setting& s, RuntimeOptions& o) { o.watch = flag_value(s); }},
};

void apply(const Setting& s, RuntimeOptions& o) {
    for (const Known& k : kKnown) {
        if (s.name != k.name) continue;
        if (s.from_file && k.on_command_line_only) {
            throw Error(s.origin + ": " + s.name + " is for the command line only");
        }
        // Readers don't know where a value came from, so the origin is put in front here, as in
        // "--display: expected a display number from 0 to 63, ...".
        try {
            k.read(s, o);
        } catch (const Error& e) {
            throw Error(s.origin + ": " + e.what());
        }
        return;
    }
    // Unknown names in a settings file are refused here, among them settings, help and version;
    // split_command_line has already checked those of the command line.
    throw Error(s.from_file ? s.origin + ": unknown setting " + s.name
                            : "unknown option --" + s.name);
}

bool known(const std::string& name) {
    if (is_flag(name) || name == "settings") return true;
    for (const Known& k : kKnown) {
        if (name == k.name) return true;
    }
    return false;
}

// "name = value" a line; blank lines and lines starting with # are skipped.
std::vector<Setting> read_settings(const std::string& path) {
    std::vector<Setting> out;
    const std::vector<std::string> lines = read_text_lines(path);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trim(lines[i]);
        const std::string origin = path + ":" + std::to_string(i + 1);
        // A # counts only at the start of the line; after a value it becomes part of that value.
        if (line.empty() || line[0] == '#') continue;
        // The first equals sign ends the name, so "bind = fire=Space" keeps "fire=Space" whole as
        // its value.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) throw Error(origin + ": expected name = value");
        out.push_back({trim(line.substr(0, eq)), trim(line.substr(eq + 1)), origin, true});
    }
    return out;
}

std::string game_directory(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw Error(dir + ": no such directory");
    std::string out = fs::absolute(dir, ec).lexically_normal().string();
    // A trailing separator would be doubled where names are joined to it.
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

// Splits the command line into options (--name VALUE or --name=VALUE) and
// positional arguments.
void split_command_line(const std::vector<std::string>& args, std::vector<Setting>& options,
                        std::vector<std::string>& positional) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-h") {
            options.push_back({"help", "", a});
            continue;
        }
        if (!a.starts_with("--")) {
            // A lone "-" is taken as positional.
            if (a.starts_with("-") && a.size() > 1) throw Error("unknown option " + a);
            positional.push_back(a);
            continue;
        }
        const size_t eq = a.find('=');
        // For "--window=800x600" eq is 8, so the name is the 6 characters from index 2.
        Setting s{a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2), "", ""};
        s.origin = "--" + s.name;
        // Checked before a value is taken, so that an unknown option is reported as such and not
        // as one lacking a value.
        if (!known(s.name)) throw Error("unknown option " + s.origin);
        if (eq != std::string::npos) {
            s.value = a.substr(eq + 1);
        } else if (!is_flag(s.name)) {
            if (i + 1 >= args.size()) throw Error(s.origin + ": a value is missing");
            // The next argument is taken even if it starts with a dash, which "--at -3,0,5" needs.
            // A flag never gets here, so in "--watch DIR" the directory stays positional.
            s.value = args[++i];
        }
        options.push_back(s);
    }
}

}  // namespace

RuntimeArgs parse_runtime_args(const std::vector<std::string>& args, const std::string& program_dir,
                               const std::string& default_settings) {
    RuntimeArgs r;
    try {
        std::vector<Setting> options;
        std::vector<std::string> positional;
        split_command_line(args, options, positional);
        std::string settings = default_settings;
        bool settings_named = false;
        for (const Setting& s : options) {
            if (s.name == "help") r.help = true;
            if (s.name == "version") r.version = true;
            if (s.name == "settings") {
                // With several --settings the last one is read, and only that one.
                settings = s.value;
                settings_named = true;
            }
        }
        // Returns before the settings file is opened, so a mistake in it cannot block the help or
        // the version.
        if (r.help || r.version) return r;
        if (positional.size() > 1) throw Error("one game directory at most");
        // Only the default file may be absent without notice; a file named by the player is read
        // without asking whether it exists.
        if (!settings.empty() && (settings_named || fs::exists(settings))) {
            for (const Setting& s : read_settings(settings)) apply(s, r.options);
        }
        for (const Setting& s : options) {
            if (s.name != "settings") apply(s, r.options);
        }
        r.game_dir = positional.empty() ? program_dir : game_directory(positional[0]);
    } catch (const Error& e) {
        // Drops whatever was applied before the error, so a problem never comes with half-read
        // options.
        r = RuntimeArgs();
        r.problem = e.what();
    }
    return r;
}

std::string default_settings_path() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // An empty XDG_CONFIG_HOME fails this test too and falls through to HOME. Whether the file
    // exists is left to parse_runtime_args, which also takes an empty path as no settings.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.config";
    } else {
        return "";
    }
    return base + "/umo-runtime/settings";
}

}  // namespace umo
