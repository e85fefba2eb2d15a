#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace umo {

// A player's control moved to another key: control is the key that stands
// for it by default (W walks, MouseLeft fires, ...), key the input that now
// does it, as SDL names keys by their place, or MouseLeft / MouseRight.
// origin says where it was asked for, for the message that refuses it.
struct KeyBind {
    Key control = Key::Count;
    std::string key;
    std::string origin;
};

// The options that change what the input does. The mouse's are applied by
// the mouse look to the cursor's travel, so a record carries them for its
// replay; binds and the gamepad are applied by the platform before anything
// sees the keys, so a record holds their effect (and, with binds, the mouse
// buttons apart as the scripts saw them).
struct InputOptions {
    // Times the default turn per pixel of cursor travel.
    double mouse_scale = 1.0;
    // Moving the mouse up looks down.
    bool invert_y = false;
    std::vector<KeyBind> binds;
    bool gamepad = false;

    bool changes_mouse() const { return mouse_scale != 1.0 || invert_y; }
};

// The player's controls by the name an option gives them: walk, back, left,
// right, run, sneak, fire, reload, kick, quit. False for any other name.
bool control_by_name(const std::string& name, Key& control);
// The player's controls in the order of their names above.
std::vector<Key> player_controls();
// The name of a control's action ("walk" for W), empty for a key that is none.
std::string control_name(Key control);

}  // namespace umo
