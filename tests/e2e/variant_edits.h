#pragma once

#include <string>
#include <vector>

#include "core/random.h"
#include "scene/game_file.h"

namespace umo::e2e {

// A game directory's level and message list, edited in memory and written
// back in place.
struct Level {
    std::string dir;
    Random random{1};
    GameFile game;
    std::string messages;  // the bytes of messages.txt
};

Level read_level(const std::string& dir);
void write_level(const Level& level);

// A place on the level's ground plane.
struct Spot {
    double x = 0;
    double z = 0;
};

// The player starts at the spot with the eye 1.0 above a floor at height 0.
void place_player(Level& level, Spot at);

// Every enemy marker becomes a plain hidden object, so no zombie is built.
void remove_enemies(Level& level);

// The first enemy marker is moved to the spot and turned to heading degrees;
// every other marker is removed.
void keep_one_enemy(Level& level, Spot at, double heading);

// The level's scripts no longer show messages, so that only probes do.
void silence_messages(Level& level);

// While the player's eye is within 1.0 of the point, the message text shows.
void add_probe(Level& level, const realo& point, const std::string& text);

// The frame script ends by running itself twice, in a block of its own: left
// to itself that would be 2^64 runs a frame.
void run_frame_script_twice(Level& level);

// Stations along a route, each 1.0 above a floor at height 0, the player
// starting at the first: while B is held the player is moved from the station
// it stands at to the next one, while C is held to the one before; one move
// per press.
void add_shuttle(Level& level, const std::vector<Spot>& stations);

}  // namespace umo::e2e
