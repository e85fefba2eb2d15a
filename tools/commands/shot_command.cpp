/*
 * Plays a level up to a chosen frame and saves that frame as a PNG. Player place, view angles,
 * culling and draw order are set before the first frame. A hook set just before the last frame
 * fills the picture, so a picture still empty after the loop means failure.
 */
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mouse_look.h"
#include "app/start_place.h"
#include "commands/commands.h"
#include "core/error.h"
#include "render/orender.h"
#include "scene/objekt.h"
#include "tools/frame_capture.h"
#include "tools/level_run.h"
#include "tools/play_options.h"
#include "tools/png_writer.h"

namespace umo {

namespace {

// The mouse look keeps the pitch within this.
constexpr double kPitchLimit = 80.0;

std::optional<std::vector<double>> look_option(const ToolOptions& o) {
    std::optional<std::vector<double>> look = o.numbers("--look", 2, "YAW,PITCH");
    if (look && ((*look)[1] < -kPitchLimit || (*look)[1] > kPitchLimit)) {
        throw Error("--look wants a PITCH within -80..80, found " + *o.text("--look"));
    }
    return look;
}

// Sets the mouse look and the player's rotation together so that they agree. The signs are
// opposite: yaw 90, pitch 10 gives pos[3] = -10 and pos[4] = -90.
void turn_player(TObjekt& player, MouseLook& look, const std::vector<double>& angles) {
    look.yaw = static_cast<float>(angles[0]);
    look.pitch = static_cast<float>(angles[1]);
    player.pos[3] = -static_cast<double>(look.pitch);
    player.pos[4] = -static_cast<double>(look.yaw);
}

}  // namespace

int command_shot(const ToolOptions& o, std::ostream& out, std::ostream& err) {
    const std::string& game_dir = o.positional()[0];
    const std::string& png = o.positional()[1];
    const PlayOptions p = play_options(o, 1, INT64_MAX);
    const std::array<int32_t, 2> size = p.size;
    const std::optional<std::vector<double>> at = o.numbers("--at", 3, "X,Y,Z");
    const std::optional<std::vector<double>> look = look_option(o);

    LevelRun run(game_dir, size[0], size[1], p.input);
    run.print_messages(err);
    run.form().orender()->view_culling = !o.has("--no-culling");
    if (at) place_player(run.player(), {(*at)[0], (*at)[1], (*at)[2]});
    run.form().orender()->plain_order = o.has("--plain-order");
    if (look) turn_player(run.player(), *run.form().mouse_look(), *look);

    std::vector<uint8_t> picture;
    int64_t played = 0;
    for (; played < p.frames; ++played) {
        // With 3 frames the hook is set when played is 2. It reads before the swap because the
        // back buffer's contents are undefined afterwards.
        if (played + 1 == p.frames) {
            run.platform().before_swap = [&] { picture = read_back_buffer_rgb(size[0], size[1]); };
        }
        if (!run.run_frame()) break;
        run.run_pending_calls();
        run.wait_for_texture_thread();
        run.print_messages(err);
    }
    // A break skips ++played, so played counts finished frames: stopping in the third of 5 reports
    // "after frame 2, before frame 5".
    if (picture.empty() && played < p.frames) {
        throw Error(game_dir + ": the window closed (Escape) after frame " +
                    std::to_string(played) + ", before frame " + std::to_string(p.frames));
    }
    if (picture.empty()) throw Error(game_dir + ": the last frame was not drawn");
    write_png_rgb(png, size[0], size[1], picture);
    out << png << " " << size[0] << "x" << size[1] << "\n";
    return 0;
}

}  // namespace umo
