/*
 * Warns about stored values and files that the running game would replace or ignore. The entry
 * point builds the level's path and runs three independent passes: lights against the animations
 * that target them by name, lights past the number the renderer applies, and the entries of the
 * object folder against the list of files read from it. The passes only read the level, so their
 * order decides nothing but the order of the report's lines.
 */
#include "check/edit_checks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "check/level_checks.h"
#include "core/paths.h"
#include "render/orender.h"
#include "scene/fixed_files.h"

namespace umo {

namespace {

std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, so the char is taken as
    // unsigned first.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string light_name(const GameFile& g, size_t i) {
    return "lichter[" + std::to_string(i) + "] \"" + g.lichter[i]->name + "\"";
}

// The animations of a light's name set its colour (when they have colour
// keys) and its place (position keys) while they run. A stored value that
// none of their keys gives was edited, or will be overwritten unseen.
void check_driven_lights(const GameFile& g, const std::string& level, CheckReport& report) {
    for (size_t i = 0; i < g.lichter.size(); ++i) {
        const TLicht& l = *g.lichter[i];
        // Gathered over all animations that target the light before anything is reported: one
        // matching key in any of them is enough to accept the stored value.
        std::string color_by, pos_by;
        bool color_kept = false, pos_kept = false;
        for (size_t k = 0; k < g.animationen.size(); ++k) {
            const TAnimation& a = *g.animationen[k];
            if (a.objekt != l.name) continue;
            const std::string who = "animationen[" + std::to_string(k) + "] \"" + a.name + "\"";
            if (!a.color.empty()) {
                color_by += (color_by.empty() ? "" : ", ") + who;
                color_kept = color_kept ||
                             std::find(a.color.begin(), a.color.end(), l.color) != a.color.end();
            }
            if (!a.pos.empty()) {
                pos_by += (pos_by.empty() ? "" : ", ") + who;
                pos_kept = pos_kept || std::find(a.pos.begin(), a.pos.end(), l.pos) != a.pos.end();
            }
        }
        // With colour keys red and green, a stored green passes and a stored blue is reported
        // once, naming all the animations that have colour keys for this light.
        if (!color_by.empty() && !color_kept) {
            report.warning(level, light_name(g, i) + " color",
                           "overwritten by " + color_by +
                               ", whose colour keys never give it: edit the keys instead");
        }
        if (!pos_by.empty() && !pos_kept) {
            report.warning(level, light_name(g, i) + " pos",
                           "overwritten by " + pos_by +
                               ", whose position keys never give it: edit the keys instead");
        }
    }
}

// A light with sektion 9 is not placed anyway.
void check_unapplied_lights(const GameFile& g, const std::string& level, CheckReport& report) {
    // Starts at the first light past the renderer's share; a level with kSceneLights lights or
    // fewer never enters the loop.
    for (size_t i = kSceneLights; i < g.lichter.size(); ++i) {
        if (g.lichter[i]->sektion == kUnplacedSektion) continue;
        report.warning(level, light_name(g, i),
                       "never applied: the renderer lights the scene with the first " +
                           std::to_string(kSceneLights) + " lights only");
    }
}

void check_unread_object_files(const std::string& dir, CheckReport& report) {
    namespace fs = std::filesystem;
    const fs::path folder = resolve_stored_path(dir, "\\data\\Objekte");
    // With an error code, a missing folder ends this pass quietly instead of throwing.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    const std::vector<std::string> read = fixed_object_files();
    std::vector<fs::path> unread;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        // Both sides are compared in lower case, so a file whose name differs from the list only
        // in case still counts as read.
        const std::string name = lower(e.path().filename().string());
        if (std::none_of(read.begin(), read.end(),
                         [&](const std::string& r) { return lower(r) == name; })) {
            unread.push_back(e.path());
        }
    }
    // The order of a directory iteration is unspecified; sorting keeps the report the same from
    // run to run.
    std::sort(unread.begin(), unread.end());
    for (const fs::path& p : unread) {
        report.warning(p.string(), "not read",
                       "from data/Objekte the runtime reads only the weapon's and the zombie's "
                       "files; a level object takes its mesh from \"mesh\" in the level's JSON");
    }
}

}  // namespace

void check_edits_that_cannot_show(const GameFile& g, const std::string& dir, CheckReport& report) {
    const std::string level = program_file(dir, level_files::kGameFile);
    check_driven_lights(g, level, report);
    check_unapplied_lights(g, level, report);
    check_unread_object_files(dir, report);
}

}  // namespace umo
