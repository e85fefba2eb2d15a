/*
 * Predicts from the level data where a player stands and which texture caption shows there.
 * sector_under() finds the ground by looking straight down on the faces, and settled_captions()
 * replays a list of sectors through one StreamModel. The model keeps a flag per texture set that
 * later sectors inherit, so the order of the list matters. Object loops start at 1 because object
 * 0 is the player.
 */
#include "stream_plan.h"

#include <algorithm>

#include "render/image/texture_pack.h"

namespace umo::e2e {

namespace {

// Cross product in the x-z plane: the sign tells on which side of the line from a to b the point
// lies, 0 meaning on it. With a = (0, 0) and b = (1, 0), the point (0, 1) gives 1.
double side(const realo& a, const realo& b, double x, double z) {
    return (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
}

bool face_over(const TObjekt& g, const Face& f, double x, double z) {
    realo p[3];
    for (size_t k = 0; k < 3; ++k) {
        // A face numbers its points from 1; a number outside the list makes the face count as not
        // over the point.
        const int64_t n = int64_t{f[k].point} - 1;
        if (n < 0 || n >= static_cast<int64_t>(g.punkte.size())) return false;
        const realo& q = g.punkte[static_cast<size_t>(n)];
        p[k] = {q.x + g.pos[0], q.y + g.pos[1], q.z + g.pos[2]};
    }
    const double s[3] = {side(p[0], p[1], x, z), side(p[1], p[2], x, z), side(p[2], p[0], x, z)};
    const bool below = std::any_of(s, s + 3, [](double v) { return v < 0; });
    const bool above = std::any_of(s, s + 3, [](double v) { return v > 0; });
    // Inside, the signs agree whichever way the face winds; a zero, on an edge, still counts as
    // over.
    return !(below && above);
}

// The streaming's bookkeeping: which texture sets hold their image.
class StreamModel {
  public:
    explicit StreamModel(const GameFile& game) : game_(game), active_(game.texturen.size()) {
        // Start-up decodes the sets that objects of sector 0 use.
        for (size_t i = 1; i < game.objekte.size(); ++i) {
            const TObjekt& o = *game.objekte[i];
            if (o.sector == 0 && valid(o.texture)) active_[static_cast<size_t>(o.texture)] = true;
        }
    }

    // Every request the window around the sector makes, then the release pass.
    std::string settle(int32_t sector) {
        std::string last;
        // Each request switches one set on, so the loop ends after at most one round per set.
        for (std::string caption; !(caption = request(sector)).empty();) last = caption;
        release(sector);
        return last;
    }

  private:
    bool valid(int32_t t) const { return t >= 0 && static_cast<size_t>(t) < game_.texturen.size(); }
    bool streamed(int32_t t) const {
        return valid(t) && has_pack_entry(game_.texturen[static_cast<size_t>(t)]->pfad1);
    }
    static bool in_window(int32_t s, int32_t sector) { return s >= sector - 2 && s <= sector + 2; }

    std::string request(int32_t sector) {
        const int32_t last = std::min(game_.max_sector, sector + 2);
        // Goes by sector, then by object order, so the last caption comes from the highest sector
        // that still lacked a set.
        for (int32_t s = std::max(0, sector - 2); s <= last; ++s) {
            for (size_t i = 1; i < game_.objekte.size(); ++i) {
                const TObjekt& o = *game_.objekte[i];
                if (o.sector != s || o.wall || !streamed(o.texture)) continue;
                if (active_[static_cast<size_t>(o.texture)]) continue;
                active_[static_cast<size_t>(o.texture)] = true;
                return std::to_string(o.texture) + "|" + o.name;
            }
        }
        return "";
    }

    void release(int32_t sector) {
        // Needs are gathered first because near and far objects can share a set: one used in
        // sectors 1 and 6 stays on while the player is in 5.
        std::vector<bool> needed(active_.size(), false);
        for (size_t i = 1; i < game_.objekte.size(); ++i) {
            const TObjekt& o = *game_.objekte[i];
            if (in_window(o.sector, sector) && valid(o.texture)) {
                needed[static_cast<size_t>(o.texture)] = true;
            }
        }
        for (size_t i = 1; i < game_.objekte.size(); ++i) {
            const TObjekt& o = *game_.objekte[i];
            if (o.sector < 0 || o.sector > game_.max_sector || in_window(o.sector, sector))
                continue;
            if (streamed(o.texture) && !needed[static_cast<size_t>(o.texture)]) {
                active_[static_cast<size_t>(o.texture)] = false;
            }
        }
    }

    // Held by reference, so the game file must outlive the model.
    const GameFile& game_;
    std::vector<bool> active_;
};

}  // namespace

int32_t sector_under(const GameFile& game, double x, double z) {
    int32_t sector = -1;
    for (size_t i = 1; i < game.objekte.size(); ++i) {
        const TObjekt& g = *game.objekte[i];
        if (!g.boden) continue;
        const bool over = std::any_of(g.flache.begin(), g.flache.end(),
                                      [&](const Face& f) { return face_over(g, f, x, z); });
        if (over) sector = g.sector;
    }
    return sector;
}

std::vector<std::string> settled_captions(const GameFile& game,
                                          const std::vector<int32_t>& sectors) {
    StreamModel model(game);
    std::vector<std::string> captions;
    // The same sector twice in a row gives "" the second time, since release() keeps what its
    // window uses.
    for (const int32_t s : sectors) captions.push_back(model.settle(s));
    return captions;
}

}  // namespace umo::e2e
