/*
 * Reads a game directory's messages and level, then hands both to the separate checks, which all
 * add their findings to one CheckReport. An unreadable file becomes an entry in the report instead
 * of ending the run, so the checks that do not need it still take place. The report's error count
 * decides the exit status.
 */
#include <optional>

#include "check/animation_checks.h"
#include "check/check_report.h"
#include "check/edit_checks.h"
#include "check/file_checks.h"
#include "check/level_checks.h"
#include "check/play_checks.h"
#include "commands/commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/paths.h"
#include "core/random.h"
#include "scene/fixed_files.h"
#include "tools/game_directory.h"
#include "tools/validate.h"

namespace umo {

namespace {

std::optional<std::vector<std::string>> read_messages(const std::string& dir, CheckReport& report) {
    const std::string path = program_file(dir, level_files::kMessages);
    // Counted before the read, so that a file that fails is counted too.
    report.checked();
    try {
        return read_text_lines(path);
    } catch (const Error& e) {
        report.error(path, "the level's messages", e.what());
        return std::nullopt;
    }
}

std::optional<GameFile> read_level(const std::string& path, Random& random, CheckReport& report) {
    report.checked();
    try {
        return read_game_file(path, random);
    } catch (const Error& e) {
        report.error(path, "the level", e.what());
        return std::nullopt;
    }
}

}  // namespace

int command_check(const ToolOptions& options, std::ostream& out, std::ostream& /*err*/) {
    const ToolArgs& args = options.positional();
    require_directory(args[0]);
    const std::string dir = game_directory(args[0]);
    CheckReport report(out, dir, args[0]);
    FileChecks files(report);
    // Read before the level, because the index checks below take the lines.
    const auto messages = read_messages(dir, report);
    Random random(0);
    const std::string level_path = program_file(dir, level_files::kGameFile);
    const auto g = read_level(level_path, random, report);
    if (g) {
        // Null tells validate_game_file that there are no messages to check against.
        const auto* lines = messages ? &*messages : nullptr;
        for (const std::string& line : validate_game_file(*g, lines, false)) {
            // Only the first ": " splits the line: "a: b: c" is reported as "a" with the reason
            // "b: c".
            const size_t colon = line.find(": ");
            report.error(level_path, line.substr(0, colon), line.substr(colon + 2));
        }
        check_level_files(*g, dir, files, report);
        check_edits_that_cannot_show(*g, dir, report);
        check_animations(*g, level_path, report);
        check_play(*g, level_path, report);
    }
    if (messages)
        check_message_glyphs(*messages, program_file(dir, level_files::kMessages), report);
    // Without a readable level, the zombie's files are checked as if it had enemies.
    check_fixed_files(!g || has_enemy_markers(*g), dir, files);
    report.summary();
    // Warnings alone leave the status at 0.
    return report.errors() == 0 ? 0 : 1;
}

}  // namespace umo
