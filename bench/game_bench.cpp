// The game module's share of one frame (diverses, Ki with vrask_action for
// every zombie, lifecheck) with 10, 50 and 200 walking zombies, next to the
// time the renderer takes to draw that frame.

#include <GL/gl.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>

#include "audio/audio_device.h"
#include "common/game_data_dir.h"
#include "game/animation_action.h"
#include "game/ki.h"
#include "game/vrask.h"
#include "render/gl_state.h"
#include "render/orender.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"

namespace umo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 240;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    double game_ms = 0, draw_ms = 0;
    size_t triangles = 0;
};

Figures run(test::GlTestContext& gl, const fs::path& dir, int zombies) {
    Platform& platform = gl.platform();
    World world;
    world.add_objekt().name = "Player";
    // A ring of markers 20 to 40 units away, each facing the player: they
    // all see the player in the first frame and walk for the whole run.
    for (int i = 0; i < zombies; ++i) {
        // The markers spread evenly around the origin while the distance grows with i. Each stands
        // back against its own bearing: with 200 zombies, i = 50 has bearing 90 and distance 25
        // and lands at (-25, 0), turned towards the middle.
        const double bearing = 360.0 * i / zombies;
        const double dist = 20.0 + 20.0 * i / zombies;
        const double r = bearing * std::numbers::pi / 180.0;
        TObjekt& m = world.add_objekt();
        m.wall = true;
        m.setpos(-dist * std::sin(r), 0, -dist * std::cos(r));
        m.setrot(0, bearing, 0);
    }
    auto audio = silent_audio(platform);
    TORender orender(world, platform);
    TAnimationAction animationaction(world, platform);
    set_gl_state(world);
    TVrask vrask(world, platform, orender, *audio, dir.string());
    TKI ki(world, platform, orender, vrask, animationaction);

    Figures f;
    // Counts the faces of the objects from index ob_l2 on, so vrask must exist by now. The sum is
    // taken once before the first frame and does not follow later changes.
    for (size_t i = static_cast<size_t>(vrask.ob_l2); i < world.objekte.size(); ++i) {
        f.triangles += world.objekte[i]->flache.size();
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        // Runs outside both timers, so animation playback counts neither as game nor as drawing
        // time.
        animationaction.action();
        const auto game = Clock::now();
        vrask.diverses();
        ki.Ki();
        vrask.lifecheck();
        f.game_ms += ms_since(game);
        // Life is put back after each frame so that losses do not add up over the 240 frames and
        // change what lifecheck has to do.
        world.life = 100;
        const auto draw = Clock::now();
        orender.Draw();
        // OpenGL may return from drawing calls before the work is done. Waiting here puts the
        // whole cost of the picture into draw_ms; without it, part could spill into the next
        // frame's game time.
        glFinish();
        f.draw_ms += ms_since(draw);
    }
    // Up to here both fields hold sums over the run; from here on they are means per frame.
    f.game_ms /= kFrames;
    f.draw_ms /= kFrames;
    return f;
}

}  // namespace
}  // namespace umo

int main() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    // One context serves all three runs, while run builds a new world, renderer and game module
    // each time, so no zombies carry over.
    umo::test::GlTestContext gl(1280, 720);
    const umo::test::TempDir temp("umo-game-bench");
    const auto& dir = temp.path();
    umo::bench::write_game_data_dir(dir);
    std::printf("game module per frame (diverses, Ki, lifecheck), %d frames, 1280 x 720\n",
                umo::kFrames);
    std::printf("%8s %12s %14s %14s %10s\n", "zombies", "triangles", "game ms/frame",
                "draw ms/frame", "game/draw");
    for (int zombies : {10, 50, 200}) {
        const umo::Figures f = umo::run(gl, dir, zombies);
        // The last column sets game time against drawing time, not against the whole frame: 0.05
        // ms beside 2 ms of drawing prints 2.5%.
        std::printf("%8d %12zu %14.4f %14.3f %9.1f%%\n", zombies, f.triangles, f.game_ms, f.draw_ms,
                    100.0 * f.game_ms / f.draw_ms);
    }
    return 0;
}
