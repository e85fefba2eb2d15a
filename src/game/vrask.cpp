/*
 * Sets up the game module in its constructor and gives the other parts of the class short ways to
 * reach its records and sounds. The weapon accessors add their argument to the start index that
 * build_gun stores, so they work only once that has run.
 */
#include "game/vrask.h"

#include <utility>

#include "audio/audio_device.h"
#include "core/error.h"
#include "core/paths.h"
#include "platform/platform.h"
#include "render/display_list.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace umo {

// Playback of the weapon's animations runs through the registry every frame,
// so the module itself needs no handle on animationaction.
TVrask::TVrask(World& world, Platform& platform, TORender& orender, AudioDevice& audio,
               std::string program_dir)
    : world_(world),
      platform_(platform),
      orender_(orender),
      audio_(audio),
      program_dir_(std::move(program_dir)) {
    // Object 0 becomes the parent of the weapon's outermost parts.
    if (world_.objekte.empty()) throw Error("The game module needs the player object.");
    gun = 1;
    build_sound();
    // The weapon must come before the zombies: build_Zombie searches for markers below ob_l, which
    // build_gun sets.
    build_gun();
    build_Zombie();
}

TObjekt& TVrask::weapon_part(int32_t k) const {
    return *world_.objekte.at(static_cast<size_t>(world_.ob_l) + static_cast<size_t>(k));
}

TAnimation& TVrask::weapon_animation(int32_t i) const {
    return *world_.animationen.at(static_cast<size_t>(anim_l) + static_cast<size_t>(i));
}

std::string TVrask::data_path(const FixedFile& f) const {
    return resolve_stored_path(program_dir_, f.stored_path());
}

void TVrask::compile_list(TObjekt& o) {
    o.listed = true;
    rebuild_display_list(orender_, o);
}

void TVrask::start_animation(TAnimation& a) const {
    start_now(a, platform_);
}

void TVrask::play(Wav w) const {
    audio_.sounds().play(*wavs.at(static_cast<size_t>(w)));
}

}  // namespace umo
