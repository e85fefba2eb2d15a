/*
 * Detects a change of the level's files by comparing stat results: a state that differs from
 * loaded_ is first kept in pending_, and reported only when the next look finds it unchanged.
 */
#include "app/level_files.h"

#include <sys/stat.h>

#include <utility>

#include "core/paths.h"
#include "scene/fixed_files.h"

namespace umo {

namespace {

// look uses one index for this list and for Stamps, so their lengths must agree.
const char* const kWatched[] = {level_files::kGameFile, level_files::kTexturePack,
                                level_files::kMessages};

}  // namespace

LevelFiles::LevelFiles(std::string game_dir)
    : game_dir_(std::move(game_dir)), loaded_(look()), pending_(loaded_) {}

LevelFiles::Stamps LevelFiles::look() const {
    Stamps stamps;
    for (size_t i = 0; i < stamps.size(); ++i) {
        struct stat st {};
        // A file that stat cannot reach keeps the default stamp, so removal and appearance both
        // count as changes.
        if (::stat(program_file(game_dir_, kWatched[i]).c_str(), &st) != 0) continue;
        stamps[i] = {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     static_cast<int64_t>(st.st_size),
                     static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    }
    return stamps;
}

bool LevelFiles::replaced() {
    const Stamps now = look();
    if (now == loaded_) {
        // Forgets a change that was undone, so that a later one waits its full turn again.
        pending_ = loaded_;
        return false;
    }
    if (now != pending_) {
        pending_ = now;
        return false;
    }
    loaded_ = now;
    return true;
}

}  // namespace umo
