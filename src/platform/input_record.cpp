/*
 * Turns the input of a run into lines of text and back. The header text holds several lines, each
 * with its end, while an event or a checkpoint gives one line whose end the caller adds. Parsing
 * goes line by line: the first word picks the branch, and a LineReader takes the rest, throwing an
 * Error that names the place at the first word that does not fit. The magic line must come first,
 * the seed and screen size before any event or checkpoint, and the input options before the first
 * event.
 */
#include "platform/input_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "core/error.h"
#include "core/file_io.h"

namespace umo {

namespace {

constexpr const char* kMagic = "umo-input 1";
constexpr std::string_view kPrinted = "printed:";

// In the order of Key from Shift on, since key_name indexes it by the distance from Shift. A key
// added to Key needs its name at the same place here.
const char* const kSpecialKeys[] = {"Shift", "Ctrl", "Escape", "MouseLeft", "MouseRight"};

// The key must be below Count, and the letters must stay first in Key: 22 gives "W", and 29 takes
// entry 29 - 26 = 3, "MouseLeft".
std::string key_name(size_t key) {
    if (key <= static_cast<size_t>(Key::Z)) return std::string(1, static_cast<char>('A' + key));
    return kSpecialKeys[key - static_cast<size_t>(Key::Shift)];
}

// Tries the names key_name makes, so it accepts just what the writer can write, case included. An
// unknown name leaves key as it was.
bool key_by_name(const std::string& name, size_t& key) {
    for (size_t k = 0; k < static_cast<size_t>(Key::Count); ++k) {
        if (key_name(k) == name) {
            key = k;
            return true;
        }
    }
    return false;
}

// The keys a level's scripts test: the letters, and the mouse buttons.
bool tested_by_scripts(size_t key) {
    return key <= static_cast<size_t>(Key::Z) || key == static_cast<size_t>(Key::MouseLeft) ||
           key == static_cast<size_t>(Key::MouseRight);
}

// Reads the words of one line, failing with the place and what was expected.
class LineReader {
  public:
    LineReader(const std::string& line, std::string place) : in_(line), place_(std::move(place)) {}

    [[noreturn]] void fail(const std::string& what) const { throw Error(place_ + ": " + what); }

    bool word(std::string& w) { return static_cast<bool>(in_ >> w); }

    // The whole word must be a number that fits T: "12x" fails, and so do 4294967296 and -1 for a
    // uint32_t. For a double, "inf" and "nan" do pass std::from_chars, so the callers test for
    // finite values themselves.
    template <class T>
    T number(const char* what) {
        std::string w;
        T v{};
        if (!word(w)) fail(std::string("expected ") + what);
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size()) {
            fail(std::string("expected ") + what + ", found \"" + w + "\"");
        }
        return v;
    }

    void end() {
        std::string w;
        if (word(w)) fail("unexpected \"" + w + "\" at the end of the line");
    }

  private:
    std::istringstream in_;
    std::string place_;
};

// The frame is the number of frame lines read so far, as the line itself does not hold it: a check
// after the third frame line belongs to frame 3.
Checkpoint read_checkpoint(int64_t frame, LineReader& r) {
    Checkpoint c;
    if (frame == 0) r.fail("a checkpoint before the first frame");
    c.frame = frame;
    c.x = r.number<double>("the player's x");
    c.y = r.number<double>("the player's y");
    c.z = r.number<double>("the player's z");
    c.life = r.number<int32_t>("the life");
    c.ammo = r.number<int32_t>("the ammunition");
    r.end();
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) {
        r.fail("the player's position must be finite");
    }
    return c;
}

// The words are joined again by single spaces because a key's name may have several: "walk=Left
// Shift" gives the control W and the key "Left Shift". Only the first = splits, so "walk==" names
// the = key.
KeyBind read_bind(LineReader& r) {
    std::string rest, word;
    while (r.word(word)) rest += (rest.empty() ? "" : " ") + word;
    const size_t eq = rest.find('=');
    KeyBind b;
    if (eq == std::string::npos || !control_by_name(rest.substr(0, eq), b.control)) {
        r.fail("expected ACTION=KEY, found \"" + rest + "\"");
    }
    b.key = rest.substr(eq + 1);
    return b;
}

InputEvent read_event(const std::string& kind, LineReader& r) {
    InputEvent e;
    if (kind == "clock") {
        e.kind = InputEvent::Kind::clock;
        e.tick = r.number<uint32_t>("a tick");
    } else if (kind == "mouse") {
        e.kind = InputEvent::Kind::mouse;
        e.cursor.x = r.number<int32_t>("a cursor x");
        e.cursor.y = r.number<int32_t>("a cursor y");
    } else if (kind == "frame") {
        e.kind = InputEvent::Kind::frame;
        e.tick = r.number<uint32_t>("a tick");
        std::string name;
        // A frame with no key held has no words here and leaves both sets empty.
        while (r.word(name)) {
            // "A" goes into keys and "printed:A" into letters; "printed:Shift" is refused, as
            // tested_by_scripts admits only letters and mouse buttons.
            const bool printed = name.starts_with(kPrinted);
            const std::string key_text = printed ? name.substr(kPrinted.size()) : name;
            size_t key = 0;
            if (!key_by_name(key_text, key) || (printed && !tested_by_scripts(key))) {
                r.fail("no key is called \"" + name + "\"");
            }
            (printed ? e.letters : e.keys).set(key);
        }
    } else {
        r.fail("expected clock, mouse or frame, found \"" + kind + "\"");
    }
    r.end();
    return e;
}

}  // namespace

int64_t InputRecord::frames() const {
    return std::count_if(events.begin(), events.end(),
                         [](const InputEvent& e) { return e.kind == InputEvent::Kind::frame; });
}

std::string input_header_text(uint32_t seed, int32_t width, int32_t height,
                              const InputOptions& input) {
    std::string text = std::string(kMagic) + "\nseed " + std::to_string(seed) + "\nscreen " +
                       std::to_string(width) + " " + std::to_string(height) + "\n";
    if (input.mouse_scale != 1.0) {
        // The shortest text that reads back to the same double.
        std::array<char, 32> digits{};
        const auto end =
            std::to_chars(digits.data(), digits.data() + digits.size(), input.mouse_scale).ptr;
        text += "mouse-scale " + std::string(digits.data(), end) + "\n";
    }
    if (input.invert_y) text += "invert-y\n";
    // Applied before the keys are recorded; with binds the frames name the
    // mouse buttons as the scripts saw them too.
    for (const KeyBind& b : input.binds) {
        text += "bind " + control_name(b.control) + "=" + b.key + "\n";
    }
    // Written as a comment, so the parser skips it and a record read back has gamepad false.
    if (input.gamepad) text += "# gamepad\n";
    return text;
}

// Seventeen significant digits bring back the same double. The longest line, three numbers of 24
// characters and two of 11 with the word and spaces between, has 104 characters and fits the
// buffer.
std::string input_checkpoint_line(const Checkpoint& c) {
    char text[160];
    std::snprintf(text, sizeof text, "check %.17g %.17g %.17g %d %d", c.x, c.y, c.z, c.life,
                  c.ammo);
    return text;
}

// Keys come in the order of Key, then the printed ones: tick 500 with W and Shift held on a US
// layout gives "frame 500 W Shift printed:W".
std::string input_event_line(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::clock:
            return "clock " + std::to_string(e.tick);
        case InputEvent::Kind::mouse:
            return "mouse " + std::to_string(e.cursor.x) + " " + std::to_string(e.cursor.y);
        case InputEvent::Kind::frame:
            break;
    }
    std::string line = "frame " + std::to_string(e.tick);
    for (size_t k = 0; k < e.keys.size(); ++k) {
        if (e.keys.test(k)) line += " " + key_name(k);
    }
    for (size_t k = 0; k < e.letters.size(); ++k) {
        if (e.letters.test(k)) line += " " + std::string(kPrinted) + key_name(k);
    }
    return line;
}

InputRecord parse_input_record(const std::string& text, const std::string& name) {
    InputRecord record;
    std::istringstream in(text);
    std::string line;
    int64_t number = 0;
    int64_t frames = 0;
    bool have_magic = false, have_seed = false, have_screen = false, have_scale = false;
    while (std::getline(in, line)) {
        ++number;
        // The recorder ends every line; one without its end was cut off (a
        // full disk, a crash), and a cut frame line would set the clock back.
        if (in.eof()) {
            throw Error(name + ":" + std::to_string(number) +
                        ": the line is cut off (the record ends inside it)");
        }
        // A record whose lines end in a carriage return and a newline reads the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        LineReader r(line, name + ":" + std::to_string(number));
        if (!have_magic) {
            if (line != kMagic) r.fail(std::string("expected \"") + kMagic + "\"");
            have_magic = true;
            continue;
        }
        std::string kind;
        r.word(kind);
        // A second seed line fails this test and falls to the last branch, where read_event
        // refuses it as an unknown kind. The same happens to a repeated screen, mouse-scale or
        // invert-y, and to an option that comes after the first event.
        if (kind == "seed" && !have_seed) {
            record.seed = r.number<uint32_t>("a seed");
            r.end();
            have_seed = true;
        } else if (kind == "screen" && !have_screen) {
            record.width = r.number<int32_t>("a screen width");
            record.height = r.number<int32_t>("a screen height");
            r.end();
            if (record.width <= 0 || record.height <= 0) r.fail("the screen size must be positive");
            have_screen = true;
        } else if (kind == "mouse-scale" && record.events.empty() && !have_scale) {
            record.input.mouse_scale = r.number<double>("a mouse scale");
            r.end();
            // NaN is not <= 0, so only the finite test stops it.
            if (!std::isfinite(record.input.mouse_scale) || record.input.mouse_scale <= 0) {
                r.fail("the mouse scale must be a positive number");
            }
            have_scale = true;
        } else if (kind == "bind" && record.events.empty()) {
            record.input.binds.push_back(read_bind(r));
        } else if (kind == "invert-y" && record.events.empty() && !record.input.invert_y) {
            r.end();
            record.input.invert_y = true;
        } else {
            if (!have_seed || !have_screen) r.fail("expected the seed and the screen size first");
            if (kind == "check") {
                record.checkpoints.push_back(read_checkpoint(frames, r));
            } else {
                record.events.push_back(read_event(kind, r));
                if (record.events.back().kind == InputEvent::Kind::frame) ++frames;
            }
        }
    }
    if (!have_magic) throw Error(name + ": empty, expected \"" + kMagic + "\"");
    if (!have_seed || !have_screen) throw Error(name + ": no seed or screen size");
    return record;
}

InputRecord read_input_record(const std::string& path) {
    const std::vector<uint8_t> text = read_file_bytes(path, kMaxTextFile);
    return parse_input_record(std::string(text.begin(), text.end()), path);
}

}  // namespace umo
