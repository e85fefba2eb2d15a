/*
 * Ties the names of the player's actions to their default keys in one table, searched by name when
 * reading and by key when writing.
 */
#include "platform/input_options.h"

#include <iterator>

namespace umo {

namespace {

struct Control {
    const char* name;
    Key key;
};

// Each name and each key stands here once, so a name looked up and turned back gives the same
// name.
constexpr Control kControls[] = {
    {"walk", Key::W},    {"back", Key::S},      {"left", Key::A},         {"right", Key::D},
    {"run", Key::Shift}, {"sneak", Key::Ctrl},  {"fire", Key::MouseLeft}, {"reload", Key::R},
    {"kick", Key::E},    {"quit", Key::Escape},
};

}  // namespace

bool control_by_name(const std::string& name, Key& control) {
    for (const Control& c : kControls) {
        if (name == c.name) {
            control = c.key;
            return true;
        }
    }
    return false;
}

std::vector<Key> player_controls() {
    std::vector<Key> keys;
    for (const Control& c : kControls) keys.push_back(c.key);
    return keys;
}

std::string control_name(Key control) {
    for (const Control& c : kControls) {
        if (c.key == control) return c.name;
    }
    return "";
}

}  // namespace umo
