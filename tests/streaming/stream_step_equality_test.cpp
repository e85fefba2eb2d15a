// The streaming step reads only the window's objects, the users of the sets
// it releases, and nothing at all when nothing it reads has changed. These
// tests hold each step against the plain loops over every level object (kept
// here as the reference) on random levels whose player walks about while
// objects change sector, set and wall flag and records are appended.

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "render/image/texture_pack.h"
#include "streaming/stream_fixture.h"

namespace umo::test {
namespace {

constexpr int32_t kMaxSector = 9;

// What the plain step would do from the state before it.
struct PlainStep {
    int32_t requested = -1;  // the set, or -1 for none
    int32_t sector = 0;
    std::vector<int32_t> released;  // in the order released
};

class StreamStepEqualityTest : public StreamTest {
  protected:
    // Widened to 64 bits so that the sums cannot overflow. The window is not cut to the level
    // here: with the player in sector 0, an object in sector -1 counts as inside.
    bool in_window(int64_t s) const {
        return s >= int64_t{world.current_sector} - 2 && s <= int64_t{world.current_sector} + 2;
    }
    // The null check covers indices that name no set, such as the -1 and the one past the end that
    // the test draws, so callers may index by texture once this is true.
    bool streamed(int32_t t) const {
        const TTexture* set = world.texture_at(t);
        return set && has_pack_entry(set->pfad1);
    }

    // Works on its own copy of the flags and changes nothing in the world; the caller applies the
    // releases to its copy afterwards.
    PlainStep plain_step(int32_t level_end, std::vector<bool> active) const {
        PlainStep p;
        // Cut to the level's sectors: a player in sector -2 leaves only sector 0 to search, one in
        // sector 11 only sector 9.
        const int64_t first = std::max<int64_t>(0, int64_t{world.current_sector} - 2);
        const int64_t last = std::min<int64_t>(max_sector, int64_t{world.current_sector} + 2);
        // Sectors are the outer loop, so a low sector beats a low index: object 9 in sector 3 is
        // requested before object 2 in sector 4.
        for (int64_t s = first; s <= last; ++s) {
            for (int32_t i = 1; i < level_end; ++i) {
                const TObjekt& o = *world.objekte[static_cast<size_t>(i)];
                if (o.sector != s || o.wall || !streamed(o.texture)) continue;
                if (active[static_cast<size_t>(o.texture)]) continue;
                p.requested = o.texture;
                p.sector = static_cast<int32_t>(s);
                // Returning here leaves the release list empty, since a step that requests
                // something releases nothing.
                return p;
            }
        }
        std::vector<bool> needed(world.texturen.size(), false);
        for (int32_t i = 1; i < level_end; ++i) {
            const TObjekt& o = *world.objekte[static_cast<size_t>(i)];
            // Walls are not skipped here as they are in the request search: a wall in the window
            // never asks for its set but does keep it loaded.
            if (in_window(o.sector) && world.texture_at(o.texture)) {
                needed[static_cast<size_t>(o.texture)] = true;
            }
        }
        for (int32_t i = 1; i < level_end; ++i) {
            const TObjekt& o = *world.objekte[static_cast<size_t>(i)];
            if (o.sector < 0 || o.sector > max_sector || in_window(o.sector)) continue;
            if (!streamed(o.texture)) continue;
            const auto t = static_cast<size_t>(o.texture);
            if (!active[t] || needed[t]) continue;
            // Cleared at once so that a second user of the same set does not release it again.
            active[t] = false;
            p.released.push_back(o.texture);
        }
        return p;
    }
};

// Predicts each step from the state before it, runs the real step, then compares the request, the
// active flags and the rebuilt lists.
TEST_F(StreamStepEqualityTest, RequestsAndReleasesWhatThePlainLoopsDo) {
    int requests = 0, releases = 0, quiet = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937_64 rng(seed);
        const auto pick = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        const auto chance = [&](double p) {
            return std::uniform_real_distribution<>(0, 1)(rng) < p;
        };
        // Keeps the player at index 0, so that level objects start at 1 again for each seed.
        world.objekte.resize(1);
        world.texturen.clear();
        entries.clear();
        const int sets = pick(6, 12);
        for (int t = 0; t < sets; ++t) {
            // Some sets come from their own files and are never streamed.
            const bool own = chance(0.2);
            add_set((own ? "own" : "t") + std::to_string(t) + (own ? ".tga" : ".jpg"),
                    Rgb{static_cast<uint8_t>(20 * t), 90, 160});
            // Gives the set a texture name before the lists are compiled, as no upload will ever
            // supply one.
            if (own) world.texturen.back()->tex[0] = create_test_texture();
        }
        const int objects = pick(20, 60);
        for (int k = 0; k < objects; ++k) {
            add_object(pick(-1, kMaxSector + 1), pick(-1, sets), chance(0.15));
        }
        // add_object may have raised this to 10 or left it below 9, so it is set before the
        // streamer is made with it.
        max_sector = kMaxSector;
        world.current_sector = pick(0, kMaxSector);
        write_pack();
        compile_lists();
        // Room for records appended during play: they are level objects too.
        const auto ob_l = static_cast<int32_t>(world.objekte.size()) + 8;
        TextureStreamer& s = streamer(ob_l);

        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            if (chance(0.3)) world.current_sector += pick(-1, 1);
            if (chance(0.05)) world.current_sector = pick(-2, kMaxSector + 2);
            if (chance(0.1)) {
                const int32_t i = pick(1, static_cast<int>(world.objekte.size()) - 1);
                TObjekt& o = *world.objekte[static_cast<size_t>(i)];
                if (chance(0.5)) o.sector = pick(-1, kMaxSector + 1);
                if (chance(0.5)) o.texture = pick(-1, sets);
                if (chance(0.3)) o.wall = !o.wall;
                // Called after the last of the edits, so that whatever reads the object from here
                // on sees its final values.
                world.objekt_flagged(i);
            }
            if (chance(0.03) && world.objekte.size() < static_cast<size_t>(ob_l)) {
                add_object(pick(0, kMaxSector), pick(0, sets - 1));  // without a list
                max_sector = kMaxSector;
            }

            const auto level_end =
                static_cast<int32_t>(std::min<size_t>(ob_l, world.objekte.size()));
            // Holds the flags expected after the step, built up from those before it.
            std::vector<bool> active;
            for (const auto& t : world.texturen) active.push_back(t->active);
            const bool uploads = streamer().stream_state == StreamState::picture_ready;
            // A ready picture is uploaded before the step searches, so the prediction must already
            // count its set as active.
            if (uploads) active[static_cast<size_t>(s.stream_texture)] = true;
            const PlainStep plain = plain_step(level_end, active);
            for (const int32_t t : plain.released) active[static_cast<size_t>(t)] = false;
            std::vector<uint32_t> released_names;
            for (const int32_t t : plain.released) {
                // Names are taken before the step, while the sets to be released still hold them.
                released_names.push_back(world.texturen[static_cast<size_t>(t)]->tex[0]);
            }
            std::vector<std::pair<uint32_t, bool>> lists;  // name, binds a released name
            for (int32_t i = 1; i < level_end; ++i) {
                const uint32_t list = world.objekte[static_cast<size_t>(i)]->list;
                // A list that binds nothing gives 0, which must not be matched with a released set
                // whose name is 0.
                const uint32_t bound = list != 0 ? texture_bound_by(list) : 0;
                lists.emplace_back(
                    list, bound != 0 && std::find(released_names.begin(), released_names.end(),
                                                  bound) != released_names.end());
            }

            s.Nachlader();

            if (plain.requested >= 0) {
                ++requests;
                ASSERT_EQ(streamer().stream_state, StreamState::decoding);
                EXPECT_EQ(s.stream_texture, plain.requested);
                EXPECT_EQ(s.stream_sector, plain.sector);
                // Finishes the decode, so the next step starts with a picture to upload. The
                // requested set stays inactive until then, as the flag check below expects.
                ASSERT_TRUE(wait_hand_over());
            } else {
                ASSERT_EQ(streamer().stream_state, StreamState::idle);
                // Counts steps that released something, not the sets released.
                releases += !plain.released.empty();
                quiet += plain.released.empty();
            }
            for (size_t t = 0; t < world.texturen.size(); ++t) {
                ASSERT_EQ(world.texturen[t]->active, active[t]) << "set " << t;
            }
            if (uploads) continue;  // which lists an upload rebuilds is held elsewhere
            for (int32_t i = 1; i < level_end; ++i) {
                // Object i was stored at i - 1, because the list of pairs has no place for the
                // player.
                const auto& [list, rebuilt] = lists[static_cast<size_t>(i) - 1];
                if (list == 0) continue;
                // Holds both ways: a list that bound a released name must be replaced, and one
                // that did not must keep its name.
                EXPECT_EQ(world.objekte[static_cast<size_t>(i)]->list != list, rebuilt)
                    << "object " << i;
            }
        }
        // The next seed needs a new streamer, because streamer() would otherwise return this one
        // with the old level's bounds.
        destroy_streamer();
    }
    // The walks did request, release, and rest.
    EXPECT_GT(requests, 20);
    EXPECT_GT(releases, 5);
    // Each completed step, of 6 * 120 = 720, adds to exactly one count, so walks in which hardly
    // anything happened cannot pass.
    EXPECT_GT(quiet, 100);
}

}  // namespace
}  // namespace umo::test
