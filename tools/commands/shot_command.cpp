#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mouse_look.h"
#include "commands/commands.h"
#include "core/error.h"
#include "frame_capture.h"
#include "level_run.h"
#include "png_writer.h"
#include "render/orender.h"
#include "scene/objekt.h"
#include "tool_options.h"

namespace umo {

namespace {

constexpr std::array<int32_t, 2> kDefaultSize{1280, 720};
// The player's eye is this far above the ground the physics stands it on.
constexpr double kEyeHeight = 1.0;
// The mouse look keeps the pitch within this.
constexpr double kPitchLimit = 80.0;

const char* const kUsage =
    "usage: umo-tool shot GAME_DIR OUT.png [--at X,Y,Z] [--look YAW,PITCH] [--size WxH] "
    "[--frames N] [--input FILE] [--no-culling] [--plain-order]\n";

const char* const kHelp =
    "Renders the level in GAME_DIR offscreen with the runtime's own start-up, frames and\n"
    "renderer, and writes the last frame, HUD included, as a PNG picture.\n"
    "  --at X,Y,Z        put the player's eye there (the physics then acts as in play)\n"
    "  --look YAW,PITCH  the mouse look's angles in degrees (the player's rotation about\n"
    "                    y becomes -YAW, about x -PITCH; PITCH within -80..80)\n"
    "  --size WxH        the picture's size (default 1280x720, or the record's)\n"
    "  --frames N        the frame whose picture is taken (default 1, or the record's last)\n"
    "  --input FILE      replay the input that UMO_RECORD=FILE wrote during a run (its seed,\n"
    "                    clock, keys and mouse), as timedemo does: the picture at frame N\n"
    "                    of the recording\n"
    "  --no-culling      draw every object, also those that cannot reach the screen\n"
    "                    (the picture is the same)\n"
    "  --plain-order     draw every object in its own state in index order, without the\n"
    "                    depth pass and without switching blending off for opaque objects\n"
    "                    (the picture is the same)\n"
    "Without --at, --look and --input the picture shows the player's start.\n";

// Teleports the player: its last accepted place and its ground height move
// with it, so that the physics does not put it back or let it fall.
void place_player(TObjekt& player, const std::vector<double>& at) {
    player.pos[0] = at[0];
    player.pos[1] = at[1];
    player.pos[2] = at[2];
    player.altx = at[0];
    player.alty = at[2];
    player.mz = at[1] - kEyeHeight;
    player.jump = 0;
    player.jumpimp = 0;
}

std::optional<std::vector<double>> look_option(const ToolOptions& o) {
    std::optional<std::vector<double>> look = o.numbers("--look", 2, "YAW,PITCH");
    if (look && ((*look)[1] < -kPitchLimit || (*look)[1] > kPitchLimit)) {
        throw Error("--look wants a PITCH within -80..80, found " + *o.text("--look"));
    }
    return look;
}

void turn_player(TObjekt& player, MouseLook& look, const std::vector<double>& angles) {
    look.yaw = static_cast<float>(angles[0]);
    look.pitch = static_cast<float>(angles[1]);
    player.pos[3] = -static_cast<double>(look.pitch);
    player.pos[4] = -static_cast<double>(look.yaw);
}

}  // namespace

int command_shot(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    const ToolOptions o(args, {"--at", "--look", "--size", "--frames", "--input"},
                        {"--no-culling", "--plain-order"});
    if (o.help()) {
        out << kUsage << kHelp;
        return 0;
    }
    if (!o.ok() || o.positional().size() != 2) {
        if (!o.ok()) err << "umo-tool shot: " << o.problem() << "\n";
        err << kUsage;
        return 2;
    }
    const std::string& game_dir = o.positional()[0];
    const std::string& png = o.positional()[1];
    InputRecord input;
    std::array<int32_t, 2> size = kDefaultSize;
    int64_t frames = 1;
    if (const std::optional<std::string> path = o.text("--input")) {
        input = read_input_record(*path);
        if (input.frames() == 0) throw Error(*path + ": the record holds no frames");
        size = {input.width, input.height};
        frames = input.frames();
    }
    size = o.size("--size").value_or(size);
    frames = o.count("--frames").value_or(frames);
    const std::optional<std::vector<double>> at = o.numbers("--at", 3, "X,Y,Z");
    const std::optional<std::vector<double>> look = look_option(o);

    LevelRun run(game_dir, size[0], size[1], input);
    run.print_messages(err);
    run.form().orender()->view_culling = !o.has("--no-culling");
    run.form().orender()->plain_order = o.has("--plain-order");
    if (at) place_player(run.player(), *at);
    if (look) turn_player(run.player(), *run.form().mouse_look(), *look);

    std::vector<uint8_t> picture;
    int64_t played = 0;
    for (; played < frames; ++played) {
        if (played + 1 == frames) {
            run.platform().before_swap = [&] { picture = read_back_buffer_rgb(size[0], size[1]); };
        }
        if (!run.run_frame()) break;
        run.run_pending_calls();
        run.wait_for_texture_thread();
        run.print_messages(err);
    }
    if (picture.empty() && played < frames) {
        throw Error(game_dir + ": the window closed (Escape) after frame " +
                    std::to_string(played) + ", before frame " + std::to_string(frames));
    }
    if (picture.empty()) throw Error(game_dir + ": the last frame was not drawn");
    write_png_rgb(png, size[0], size[1], picture);
    out << png << " " << size[0] << "x" << size[1] << "\n";
    return 0;
}

}  // namespace umo
