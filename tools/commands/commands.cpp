#include "commands/commands.h"

#include <exception>

#include "core/version.h"

namespace umo {

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const ToolArgs&, std::ostream&, std::ostream&);
};

const Command kCommands[] = {
    {"dump", "dump FILE            print a .umg, .umo, .anim or .obj file as JSON", command_dump},
    {"validate", "validate GAME.umg [messages.txt]   list indices that point nowhere",
     command_validate},
    {"decode",
     "decode IMAGE OUT     write an image's texels as RGBA rows, bottom row first "
     "(IMAGE may be textures.ums#N)",
     command_decode},
    {"wav", "wav FILE             print what a WAV file hands to the audio library as JSON",
     command_wav},
    {"demo", "demo DIR             write the demo game directory (level, fonts, sounds, actors)",
     command_demo},
    {"build", "build FILE.json OUT  write a .umg, .umo or .anim file from dump's JSON",
     command_build},
    {"pack", "pack GAME_DIR        write GAME_DIR/textures.ums from the level's JPEG images",
     command_pack},
    {"import-obj",
     "import-obj FILE.obj OUT.umo [--scale S] [--at X,Y,Z]   write an object file from an "
     "OBJ model",
     command_import_obj},
    {"check", "check GAME_DIR       list everything in a game directory the runtime would fail on",
     command_check},
    {"timedemo",
     "timedemo GAME_DIR [--frames N] [--size WxH] [--input FILE] [--json]   play the "
     "level offscreen and time its frames",
     command_timedemo},
    {"shot",
     "shot GAME_DIR OUT.png [--at X,Y,Z] [--look YAW,PITCH] [--size WxH] [--frames N] "
     "[--input FILE]   render the level offscreen into a PNG",
     command_shot},
};

void print_usage(std::ostream& err) {
    err << "usage: umo-tool COMMAND ARGS (umo-tool COMMAND --help for one command)\n";
    for (const auto& c : kCommands) err << "  umo-tool " << c.usage << "\n";
    err << "  umo-tool --version  print the version\n";
}

}  // namespace

// The commands without options take none: "-x" is a mistake, not a file.
bool takes_options(const Command& c) {
    return c.run == command_timedemo || c.run == command_shot || c.run == command_import_obj;
}

const std::string* unknown_option(const ToolArgs& args) {
    for (const std::string& a : args) {
        if (a.size() > 1 && a[0] == '-' && a != "--help" && a != "-h") return &a;
    }
    return nullptr;
}

int tool_main(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        print_usage(args.empty() ? err : out);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        out << "umo-tool " << kVersion << "\n";
        return 0;
    }
    for (const auto& c : kCommands) {
        if (args[0] != c.name) continue;
        const ToolArgs rest(args.begin() + 1, args.end());
        if (const std::string* option = unknown_option(rest); option && !takes_options(c)) {
            err << "umo-tool " << c.name << ": unknown option " << *option << " (umo-tool "
                << c.name << " --help shows the usage)\n";
            return 2;
        }
        try {
            return c.run(rest, out, err);
        } catch (const std::exception& e) {
            err << e.what() << "\n";
            return 1;
        }
    }
    err << "umo-tool: unknown command \"" << args[0] << "\" (umo-tool --help lists the commands)\n";
    return 2;
}

}  // namespace umo
