/*
 * Builds a level's texture pack from the image files its game file names. Slots are walked in
 * order, and each becomes one entry or adds to a failure count. The walk goes on after a missing
 * or broken image, so one run reports them all. The pack is written only when nothing failed.
 */
#include "commands/commands.h"
#include "core/error.h"
#include "core/paths.h"
#include "core/random.h"
#include "pack/pack_plan.h"
#include "scene/fixed_files.h"
#include "tools/game_directory.h"
#include "tools/shown_text.h"
#include "writers/binary_writer.h"
#include "writers/image_writers.h"

namespace umo {

int command_pack(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    const ToolArgs& args = options.positional();
    require_directory(args[0]);
    const std::string dir = game_directory(args[0]);
    Random random(0);
    const GameFile g = read_game_file(program_file(dir, level_files::kGameFile), random);
    std::vector<std::vector<uint8_t>> entries;
    size_t failed = 0;
    for (const PackSlot& s : pack_slots(g, dir)) {
        // Names and paths come from the level: shown without their control characters.
        const std::string what = shown_text(describe_slot(g, s));
        if (!file_exists(s.resolved)) {
            err << shown_text(path_in(dir, s.resolved)) << ": missing, needed by " << what << "\n";
            ++failed;
            continue;
        }
        try {
            // A throw leaves entries unchanged, so entries.back() below is this slot's own entry.
            entries.push_back(pack_entry_for(s));
            out << "packed " << what << " (" << entries.back().size() << " bytes)\n";
        } catch (const Error& e) {
            err << shown_text(e.what()) << ", needed by " << what << "\n";
            ++failed;
        }
    }
    // Said, so that a ".JPG" that the runtime will never show is no surprise.
    for (const LeftOut& l : left_out_of_pack(g)) {
        // Neither branch touches failed: an image left out on purpose does not stop the pack, even
        // when it earns a warning.
        if (l.loads) {
            out << "left out " << describe_slot(g, l.slot) << ": " << l.why << "\n";
        } else {
            err << program_file(args[0], level_files::kGameFile)
                << ": warning: " << describe_slot(g, l.slot) << ": left out and " << l.why << "\n";
        }
    }
    const std::string target = program_file(dir, level_files::kTexturePack);
    // The file is written under the resolved dir, but messages name it by the path the caller
    // gave.
    const std::string shown = shown_text(program_file(args[0], level_files::kTexturePack));
    if (failed > 0) {
        // Entries are found by counting, so a gap would shift every later one.
        err << shown << ": not written, " << failed << " image(s) missing or broken\n";
        return 1;
    }
    const std::vector<uint8_t> pack = write_texture_pack(entries);
    write_bytes_file(target, pack);
    out << "wrote " << shown << ": " << entries.size() << " entries, " << pack.size() << " bytes\n";
    return 0;
}

}  // namespace umo
