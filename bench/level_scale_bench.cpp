// Per-frame cost of physics, animation playback and the game module as a
// level grows: ground of 1 000 to 1 000 000 faces (over 1 000 objects, and in
// one object), and 500 to 50 000 objects; every level has 50 running transform
// animations and 20 walking zombies. Prints figures; not a test.

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "common/game_data_dir.h"
#include "game/animation_action.h"
#include "game/ki.h"
#include "game/vrask.h"
#include "player/physicengine.h"
#include "player/walkers.h"
#include "render/gl_state.h"
#include "render/orender.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"

namespace umo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kZombies = 20;
constexpr int kAnimations = 50;
constexpr int kLights = 8;
// Frames are timed until this much time has passed or kMaxFrames have run.
constexpr double kBudgetMs = 1500;
constexpr int kMaxFrames = 300;
constexpr int kMinFrames = 4;

struct LevelSize {
    int faces = 0;           // ground faces
    int ground_objects = 0;  // they are split over this many objects
    int objects = 0;  // level objects in all (at least the ground, walkers and animated ones)
    // Physics left out of the frame, to tell its share from the others'.
    bool physics = true;
};

struct Figures {
    double physics_ms = 0, animation_ms = 0, game_ms = 0;
    int frames = 0;
    size_t objekte = 0;
};

// Gentle rolling ground: neighbouring cells differ by far less than a step.
double ground_height(double x, double z) {
    return 0.1 * std::sin(x * 0.3) + 0.1 * std::cos(z * 0.2);
}

// A square field of unit cells, two faces each; face f goes to object
// f * objects / faces, with its own three points, its mesh stored relative to
// the object's position as level objects are.
void add_ground(World& world, int faces, int objects, double& side) {
    const int cells = faces / 2;
    const int cols = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(cells))));
    side = cols;
    std::vector<TObjekt*> ground;
    for (int k = 0; k < objects; ++k) {
        TObjekt& g = world.add_objekt();
        g.boden = true;
        g.sector = k % 7;
        g.name = "ground_" + std::to_string(k);
        ground.push_back(&g);
    }
    for (int f = 0; f < faces; ++f) {
        TObjekt& g = *ground[static_cast<size_t>(static_cast<int64_t>(f) * objects / faces)];
        const int cell = f / 2;
        const double x = cell % cols, z = cell / cols;
        if (g.punkte.empty()) g.setpos(x, 0, z);
        const double cx[4] = {x, x + 1, x + 1, x};
        const double cz[4] = {z, z, z + 1, z + 1};
        const int order[2][3] = {{0, 1, 2}, {0, 2, 3}};
        const auto n = static_cast<int32_t>(g.punkte.size());
        for (int c : order[f % 2]) {
            g.addpunkt(cx[c] - g.pos[0], ground_height(cx[c], cz[c]), cz[c] - g.pos[2]);
        }
        g.flache.push_back({Corner{n + 1}, Corner{n + 2}, Corner{n + 3}});
    }
}

// Zombie markers on a ring around the player, facing it, so that every zombie
// walks up from the first frame on.
void add_markers(World& world, double side) {
    const double radius = std::min(8.0, side * 0.4);
    for (int i = 0; i < kZombies; ++i) {
        const double bearing = 360.0 * i / kZombies + 7;
        const double r = bearing * std::numbers::pi / 180.0;
        TObjekt& m = world.add_objekt();
        m.wall = true;
        m.setpos(side / 2 - radius * std::sin(r), 0, side / 2 - radius * std::cos(r));
        m.setrot(0, bearing, 0);
    }
}

// Scenery: one face each, never ground; the first kAnimations are animated.
void add_scenery(World& world, int count, double side) {
    for (int i = 0; i < count; ++i) {
        TObjekt& o = world.add_objekt();
        o.name = i < kAnimations ? "door_" + std::to_string(i) : "rock_" + std::to_string(i);
        o.setpos(std::fmod(i * 0.37, side), 0, std::fmod(i * 0.61, side));
        o.addpunkt(0, 0, 0);
        o.addpunkt(0.2, 0, 0);
        o.addpunkt(0, 0.2, 0);
        o.flache.push_back({Corner{1}, Corner{2}, Corner{3}});
    }
}

void add_animations(World& world, const Platform& platform) {
    for (int i = 0; i < kAnimations; ++i) {
        TAnimation& a = world.add_animation();
        a.objekt = "door_" + std::to_string(i);
        a.art = 1;
        a.always = true;
        a.keys = {1000, 500, 0};
        a.fade = {0, 3, 0};
        const double x = i * 0.37;
        a.pos = {{x, 1, 0, 0, 90, 0}, {x, 0.5, 0, 0, 45, 0}, {x, 0, 0, 0, 0, 0}};
        a.start(platform.ticks(), platform.ticks());
    }
    for (int i = 0; i < kLights; ++i) {
        world.lichter.push_back(std::make_unique<TLicht>());
        world.lichter.back()->name = "light_" + std::to_string(i);
    }
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Figures run(test::GlTestContext& gl, const fs::path& dir, const LevelSize& size) {
    Platform& platform = gl.platform();
    World world;
    world.add_objekt().name = "Player";
    double side = 0;
    add_ground(world, size.faces, size.ground_objects, side);
    add_markers(world, side);
    const int placed = size.ground_objects + kZombies;
    add_scenery(world, std::max(kAnimations, size.objects - placed), side);
    add_animations(world, platform);
    TObjekt& player = *world.objekte[0];
    player.setpos(side / 2 + 0.3, 1, side / 2 + 0.2);
    player.altx = player.pos[0];
    player.alty = player.pos[2];

    auto audio = silent_audio(platform);
    TORender orender(world, platform);
    TAnimationAction animationaction(world, platform);
    set_gl_state(world);
    TVrask vrask(world, platform, orender, *audio, dir.string());
    TKI ki(world, platform, orender, vrask, animationaction);
    Tphysicengine physics(world);
    Walkers walkers;  // as the frame loop keeps them

    Figures f;
    f.objekte = world.objekte.size();
    const auto frame = [&](int n) {
        auto t = Clock::now();
        animationaction.action();
        const double animation = ms_since(t);
        player.pos[0] += (n % 40 < 20) ? 0.02 : -0.02;  // the player walks to and fro
        t = Clock::now();
        const auto step = [&](int32_t i) {
            physics.Height(i);
            physics.jumper(i);
            physics.back(i);
        };
        if (size.physics) {
            step(0);
            for (const int32_t i : walkers.of(world)) step(i);
        }
        const double phys = ms_since(t);
        t = Clock::now();
        vrask.diverses();
        ki.Ki();
        vrask.lifecheck();
        const double game = ms_since(t);
        world.life = 100;
        return std::array<double, 3>{animation, phys, game};
    };
    frame(0);  // first frame: what is built once is not a frame's cost
    const auto start = Clock::now();
    while (f.frames < kMinFrames || (ms_since(start) < kBudgetMs && f.frames < kMaxFrames)) {
        const auto ms = frame(++f.frames);
        f.animation_ms += ms[0];
        f.physics_ms += ms[1];
        f.game_ms += ms[2];
    }
    f.animation_ms /= f.frames;
    f.physics_ms /= f.frames;
    f.game_ms /= f.frames;
    return f;
}

void print(const char* what, const LevelSize& size, const Figures& f) {
    std::printf("%-8s %9d %8d %8zu %12.4f %12.4f %12.4f %7d\n", what, size.faces,
                size.ground_objects, f.objekte, f.physics_ms, f.animation_ms, f.game_ms, f.frames);
}

}  // namespace
}  // namespace umo

int main() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    umo::test::GlTestContext gl(64, 64);
    const umo::test::TempDir temp("umo-scale-bench");
    const auto& dir = temp.path();
    umo::bench::write_game_data_dir(dir);
    std::printf(
        "per frame: physics for the player and %d zombies, %d transform animations, "
        "game module (diverses, Ki, lifecheck)\n",
        umo::kZombies, umo::kAnimations);
    std::printf("%-8s %9s %8s %8s %12s %12s %12s %7s\n", "level", "faces", "ground", "objekte",
                "physics ms", "anim ms", "game ms", "frames");
    for (const int objects : {1000, 1}) {
        for (const int faces : {1000, 10000, 100000, 1000000}) {
            const umo::LevelSize size{faces, objects, 0};
            print("faces", size, umo::run(gl, dir, size));
        }
    }
    for (const bool physics : {true, false}) {
        for (const int objects : {500, 5000, 50000}) {
            const umo::LevelSize size{1000, 10, objects, physics};
            print(physics ? "objects" : "no-phys", size, umo::run(gl, dir, size));
        }
    }
    return 0;
}
