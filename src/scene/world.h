#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/random.h"
#include "scene/alsound.h"
#include "scene/animation.h"
#include "scene/change_log.h"
#include "scene/fogger.h"
#include "scene/licht.h"
#include "scene/line.h"
#include "scene/objekt.h"
#include "scene/skript.h"
#include "scene/texture.h"

namespace umo {

// The scene: every registry and the global game state. Records are owned and
// keep their addresses while a registry grows.
struct World {
    std::vector<std::unique_ptr<TObjekt>> objekte;              // [0] the player, then the level's
    std::vector<std::unique_ptr<TTexture>> texturen;            // the materials (TObjekt::texture)
    std::vector<std::unique_ptr<TLicht>> lichter;               // the lights; the first 5 lit
    std::unique_ptr<TLicht> main_light;                         // the light the file stores last
    std::vector<std::unique_ptr<TAnimation>> animationen;       // the level's; scripts start them
    std::vector<std::unique_ptr<TAnimation>> game_animationen;  // the zombies' (game module)
    std::vector<std::unique_ptr<TALSound>> sounds;              // the level's; scripts play them
    std::vector<std::unique_ptr<TSkript>> skripte;              // [0] once at start, [1] each frame
    std::vector<std::unique_ptr<TFogger>> foggers;              // fog volumes blended by distance
    std::vector<std::unique_ptr<TLine>> lines;                  // line sets drawn after the objects

    std::array<double, 3> clear_color{};  // background red, green, blue, 0..1
    bool game_running = false;            // start-up has finished and frames run
    bool have_texture_pack = false;       // textures.ums lies beside the program
    int32_t screen_w = 0;                 // the window's size (pixels)
    int32_t screen_h = 0;
    int32_t life = 100;          // the player's life, 0..100; the game module stops at 0
    int32_t ammo = 60;           // rounds in reserve
    int32_t magazine = 12;       // rounds in the revolver's drum
    int32_t current_sector = 0;  // sector of the ground under the player
    // ob_l: the end of the level's own objects, objekte[1 .. ob_l - 1]; the
    // game module appends its records from there. Negative until it does:
    // then every object is the level's.
    int32_t ob_l = -1;

    Random random;

    // What changed in the objects during play, for the indices kept over
    // them (the ground lookup, the streaming, the frame's walkers). Whoever
    // writes an object's x or z (pos[0], pos[2]) or its points or faces
    // announces it with objekt_moved; its boden, sector, wall or texture,
    // with objekt_flagged. Appended records need no announcement until they
    // change, as the indices take them in by the registry's size. The player,
    // objekte[0], is no index's subject.
    ChangeLog moved;
    ChangeLog flagged;
    void objekt_moved(int64_t i) { announce(moved, i); }
    void objekt_flagged(int64_t i) { announce(flagged, i); }

    // The end of the level's own objects within the registry as it is now.
    int32_t level_end() const {
        const auto count = static_cast<int32_t>(objekte.size());
        return ob_l < 0 ? count : std::min(ob_l, count);
    }

    // Index helpers for indices taken from files: null when out of range.
    TObjekt* objekt_at(int64_t i) const { return at(objekte, i); }
    TTexture* texture_at(int64_t i) const { return at(texturen, i); }
    TAnimation* animation_at(int64_t i) const { return at(animationen, i); }
    TALSound* sound_at(int64_t i) const { return at(sounds, i); }
    TSkript* skript_at(int64_t i) const { return at(skripte, i); }

    TObjekt& add_objekt();
    TTexture& add_texture();
    TAnimation& add_animation();

  private:
    void announce(ChangeLog& log, int64_t i) {
        if (i > 0 && i < static_cast<int64_t>(objekte.size())) {
            log.announce(static_cast<int32_t>(i), objekte.size());
        }
    }
    template <class T>
    static T* at(const std::vector<std::unique_ptr<T>>& v, int64_t i) {
        return i >= 0 && i < static_cast<int64_t>(v.size()) ? v[static_cast<size_t>(i)].get()
                                                            : nullptr;
    }
};

}  // namespace umo
