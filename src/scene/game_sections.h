#pragma once

#include <string_view>

namespace umo {

// The sections of a game file after its background colour, in the file's
// order: the reader, the writer, dump's JSON, build's reading of it and the
// level loader all walk this list, each with a case for every section (the
// compiler names a section one of them lacks).
enum class GameSection {
    objekte,      // the objects, the player first
    lichter,      // the lights
    main_light,   // one light record more, after the lights
    texturen,     // the materials
    animationen,  // the key-frame animations
    skripte,      // the event scripts
    sounds,       // the sound entries
    foggers,      // the fog volumes, with one more record that is dropped
    lines,        // the line sets
};

inline constexpr GameSection kGameSections[] = {
    GameSection::objekte,  GameSection::lichter,     GameSection::main_light,
    GameSection::texturen, GameSection::animationen, GameSection::skripte,
    GameSection::sounds,   GameSection::foggers,     GameSection::lines,
};

// The section's key in dump's JSON, the name of its GameFile member.
constexpr std::string_view section_key(GameSection s) {
    switch (s) {
        case GameSection::objekte:
            return "objekte";
        case GameSection::lichter:
            return "lichter";
        case GameSection::main_light:
            return "main_light";
        case GameSection::texturen:
            return "texturen";
        case GameSection::animationen:
            return "animationen";
        case GameSection::skripte:
            return "skripte";
        case GameSection::sounds:
            return "sounds";
        case GameSection::foggers:
            return "foggers";
        case GameSection::lines:
            return "lines";
    }
    return "";
}

}  // namespace umo
