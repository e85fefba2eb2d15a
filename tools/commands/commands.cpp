/*
 * Holds the one table that both the help and the dispatch of umo-tool read, so a new row is listed
 * and runnable without another change here. tool_main answers --help and --version itself and
 * otherwise looks args[0] up in the table; run_command then reads the remaining arguments by the
 * matching row and calls the row's function. The exit status comes back the same way: 0 for done,
 * 1 for a command that failed, 2 for a command line that does not fit.
 */
#include "commands/commands.h"

#include <iterator>

#include "core/memory_reserve.h"
#include "core/version.h"

namespace umo {

namespace {

// Width of the command column of umo-tool --help.
constexpr size_t kSynopsisColumn = 36;

// Rows are filled by position, in the order of Command's fields. A row and its function must
// agree: command_build reads positional()[0] and [1] without testing the count, which holds
// because "FILE.json OUT" lets neither be left out, while command_dump tests the size because its
// OUT.json is bracketed. Option names must match the ones the function asks for, as "--mesh-dir"
// does in command_dump.
const Command kCommands[] = {
    {"dump",
     "FILE [OUT.json]",
     "print a .umg, .umo, .anim or .obj file as JSON",
     "prints a .umg, .umo, .anim or .obj file as JSON, every field by its name, or writes\n"
     "it to OUT.json",
     {
         {"--mesh-dir", "DIR",
          "with a game file and OUT.json: write each object's mesh to an object\n"
          "file of its own in DIR, which the object names by \"mesh\", so that\n"
          "OUT.json stays small; build of it gives the same game file"},
     },
     command_dump},
    {"validate",
     "game.umg [messages.txt]",
     "list indices that point nowhere",
     "lists every index of the level that points nowhere, one per line",
     {},
     command_validate},
    {"decode",
     "IMAGE OUT",
     "write an image's texels as RGBA (IMAGE may be textures.ums#N)",
     "writes the texels the runtime would upload for IMAGE (a .bmp, .jpg, .tga,\n"
     ".umt or .utex file, or textures.ums#N) as RGBA rows, bottom row first",
     {},
     command_decode},
    {"wav",
     "FILE",
     "print what a WAV file hands to the audio library as JSON",
     "prints what the WAV reader hands to the audio library, as JSON",
     {},
     command_wav},
    {"demo",
     "DIR",
     "write the demo game directory (level, fonts, sounds, actors)",
     "writes the complete demo game directory into DIR: the level, its\n"
     "texture pack and messages, the fonts, the sounds, the weapon and the zombie",
     {},
     command_demo},
    {"new",
     "DIR",
     "write the smallest playable level with the game's own files",
     "writes the smallest playable level into DIR, which must be new or empty:\n"
     "one walled room, the player's start on its floor, a light, a message,\n"
     "three pictures, and the game's own files (fonts, game sounds, weapon,\n"
     "zombie). umo-tool dump DIR/game.umg gives its JSON to build on",
     {},
     command_new},
    {"build",
     "FILE.json OUT",
     "write a .umg, .umo or .anim file from dump's JSON",
     "writes the file that dump printed as FILE.json; OUT's extension chooses the format:\n"
     ".umg (game file), .umo (object file, also from an .obj file's JSON) or .anim\n"
     "(animation file). In a level, script targets may be given by name, and an object\n"
     "may take its mesh from a file beside FILE.json (\"mesh\": \"crate.umo\" or \"boat.obj\")",
     {},
     command_build},
    {"pack",
     "GAME_DIR",
     "write GAME_DIR/textures.ums from the level's JPEG images",
     "writes GAME_DIR/textures.ums from the images that the materials of GAME_DIR/game.umg\n"
     "name with paths ending in .jpg, .jpeg or .bmp, found as the runtime finds them;\n"
     "nothing is written when an image is missing or does not decode",
     {},
     command_pack},
    {"import-obj",
     "FILE.obj OUT.umo",
     "write an object file from an OBJ model",
     "writes an object file from a Wavefront OBJ model: its points (\"v\"), its faces\n"
     "(\"f\", polygons made triangles in the file's winding) with their texture\n"
     "coordinates (\"vt\"; corners without one get 0.5, 5) and normals (\"vn\", or\n"
     "computed from the faces). Lines the object cannot show are named with their line.\n"
     "Prints the object's size and centre. OUT.umo must end in .umo and not be FILE.obj.",
     {
         {"--scale", "S", "multiply every point by S (greater than 0; default 1)"},
         {"--at", "X,Y,Z", "the object's position (default 0,0,0)"},
         {"--up", "AXIS",
          "the model's up axis: y (default) or z, for a model made with z up;\n"
          "z turns it a quarter about x (z becomes y, y becomes -z) before --scale"},
     },
     command_import_obj},
    {"check",
     "GAME_DIR",
     "list what in a game directory the runtime would fail on or ignore",
     "reads everything the runtime would load from GAME_DIR, as it would: game.umg,\n"
     "messages.txt, the material images or textures.ums, the sounds, the weapon's and\n"
     "the zombie's files and the fonts; checks the level's indices, its animations, the\n"
     "player's start, the objects' places and the messages' characters. One line per\n"
     "problem (file: error or warning: what needs it: why), then a summary; status 1 on\n"
     "errors (what the runtime cannot load or run), 0 with warnings only",
     {},
     command_check},
    {"timedemo",
     "GAME_DIR",
     "play the level offscreen and time its frames",
     "plays the level in GAME_DIR offscreen with the runtime's own start-up, frames and\n"
     "renderer, and prints how long the frames took. LP_NUM_THREADS chooses the software\n"
     "rasterizer's threads.",
     {
         {"--frames", "N",
          "frames to play, at most 1000000 (default 1000, or as many as the\n"
          "record holds)"},
         {"--size", "WxH",
          "the screen size (default 1280x720); not with --input, whose\n"
          "screen size is part of the recorded input"},
         {"--input", "FILE",
          "replay the input that UMO_RECORD=FILE wrote during a run; without\n"
          "it nobody touches the controls and the clock advances 1000/60 ms a frame"},
         {"--check", nullptr,
          "with --input: hold the replay to the record's checkpoints (written\n"
          "when UMO_RECORD_CHECKPOINTS=N was set while recording) and fail at the\n"
          "first frame where it leaves them"},
         {"--json", nullptr,
          "print one JSON object: frames, seconds, fps, frame_ms (min, mean,\n"
          "max), steps (mean ms per frame of each step), player ([x, y, z]),\n"
          "life, ammo, magazine, renderer (name: GL_RENDERER, threads: the\n"
          "software rasterizer's drawing threads)"},
         {"--plain-order", nullptr,
          "draw every object in its own state in index order, without\n"
          "switching blending off for opaque objects\n"
          "(the pictures are the same)"},
     },
     command_timedemo},
    {"shot",
     "GAME_DIR OUT.png",
     "render the level offscreen into a PNG",
     "renders the level in GAME_DIR offscreen with the runtime's own start-up, frames and\n"
     "renderer, and writes the last frame, HUD included, as a PNG picture. Without --at,\n"
     "--look and --input the picture shows the player's start.",
     {
         {"--at", "X,Y,Z", "put the player's eye there (the physics then acts as in play)"},
         {"--look", "YAW,PITCH",
          "the mouse look's angles in degrees (the player's rotation about\n"
          "y becomes -YAW, about x -PITCH; PITCH within -80..80)"},
         {"--size", "WxH", "the picture's size (default 1280x720, or the record's)"},
         {"--frames", "N", "the frame whose picture is taken (default 1, or the record's last)"},
         {"--input", "FILE",
          "replay the input that UMO_RECORD=FILE wrote during a run (its seed,\n"
          "clock, keys and mouse), as timedemo does: the picture at frame N\n"
          "of the recording"},
         {"--no-culling", nullptr,
          "draw every object, also those that cannot reach the screen\n"
          "(the picture is the same)"},
         {"--plain-order", nullptr,
          "draw every object in its own state in index order, without\n"
          "switching blending off for opaque objects\n"
          "(the picture is the same)"},
     },
     command_shot},
};

// A line is the 11 characters of "  umo-tool ", the synopsis, and padding that fills the synopsis
// up to kSynopsisColumn, so summaries start after 11 + 36 = 47 characters.
void print_commands(std::ostream& out) {
    out << "usage: umo-tool COMMAND ARGS (umo-tool COMMAND --help for one command)\n";
    for (const Command& c : kCommands) {
        const std::string synopsis = command_synopsis(c);
        out << "  umo-tool " << synopsis;
        // A long synopsis gets its summary on the next line, in the same column.
        if (synopsis.size() + 1 < kSynopsisColumn) {
            // "wav FILE" has 8 characters and gets 28 spaces. The longest synopsis that comes here
            // has 34, which leaves two. The subtraction is unsigned and would wrap around for one
            // longer than the column, so the test above must keep those out.
            out << std::string(kSynopsisColumn - synopsis.size(), ' ');
        } else {
            // The 11 makes up for the "  umo-tool " that the new line does not have.
            out << "\n" << std::string(kSynopsisColumn + 11, ' ');
        }
        out << c.summary << "\n";
    }
    // --version is no row of the table, so its line is made by hand; the 9 is the length of
    // "--version" and must change with it.
    out << "  umo-tool --version" << std::string(kSynopsisColumn - 9, ' ') << "print the version\n";
}

}  // namespace

// The span points into the static table and copies nothing, so it stays valid while the program
// runs. The rows hold vectors that are filled during start-up, so another file's static
// initialisers must not rely on them.
std::span<const Command> tool_commands() {
    return kCommands;
}

// Only the first word is compared here: in "umo-tool shot --help" the --help goes on to
// run_command, which prints that command's own usage.
int tool_main(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    keep_memory_reserve();
    // The test for empty must come first, since it keeps args[0] from being read when there is
    // none; this branch returns, so the code below can rely on a first word.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        // Help that was asked for is a result, on out with status 0; the same list after an empty
        // command line is a complaint, on err with status 2.
        print_commands(args.empty() ? err : out);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        out << "umo-tool " << kVersion << "\n";
        return 0;
    }
    for (const Command& c : kCommands) {
        // The match is exact, so "Shot" finds nothing. For "check DIR" the command gets just
        // {"DIR"}, without its own name.
        if (args[0] == c.name)
            return run_command(c, ToolArgs(args.begin() + 1, args.end()), out, err);
    }
    err << "umo-tool: unknown command \"" << args[0] << "\" (umo-tool --help lists the commands)\n";
    return 2;
}

}  // namespace umo
