// The streaming step recompiles only the lists an upload or a release can
// change. These tests hold it against the plain rebuild, which recompiles
// every list of the request's sector (kept here as the reference), on a
// level whose sectors mix streamed sets, sets loaded from their own files,
// lit and unlit, animated and reshaped objects.

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "render/display_list.h"
#include "render/gl_state.h"
#include "render/texture_loader.h"
#include "streaming/stream_fixture.h"

namespace umo::test {
namespace {

using Bound = std::array<uint32_t, 3>;

// The names a list leaves bound on texture units 1 to 3.
Bound textures_bound_by_units(uint32_t list) {
    const std::array<GLenum, 3> units{GL_TEXTURE1, GL_TEXTURE2, GL_TEXTURE3};
    for (const GLenum u : units) {
        glActiveTexture(u);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glCallList(list);
    Bound bound{};
    for (size_t k = 0; k < units.size(); ++k) {
        glActiveTexture(units[k]);
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        bound[k] = static_cast<uint32_t>(name);
    }
    return bound;
}

uint32_t solid_texture(Rgb c) {
    const uint8_t rgba[4] = {c.r, c.g, c.b, 255};
    return create_texture(1, 1, GL_RGBA, rgba);
}

bool named_by_animation(const World& w, const TObjekt& o) {
    return std::any_of(w.animationen.begin(), w.animationen.end(),
                       [&](const auto& a) { return a->objekt == o.name; });
}

// The upload's rebuild as the plain loop does it: every list of the request's
// sector, and elsewhere the lists that use the set.
void rebuild_whole_sector(World& w, TORender& r, int32_t sector, int32_t set) {
    for (size_t i = 1; i < w.objekte.size(); ++i) {
        TObjekt& o = *w.objekte[i];
        if (o.sector == sector) {
            o.listed = false;
            rebuild_display_list(r, o);
            if (!named_by_animation(w, o)) o.listed = true;
        } else if (o.texture == set && o.list != 0) {
            rebuild_display_list(r, o);
        }
    }
}

// The release's rebuild as the plain loop does it: every list of a released set.
void rebuild_users(World& w, TORender& r, const std::vector<int32_t>& sets) {
    for (size_t i = 1; i < w.objekte.size(); ++i) {
        TObjekt& o = *w.objekte[i];
        if (o.list != 0 && std::count(sets.begin(), sets.end(), o.texture) > 0) {
            rebuild_display_list(r, o);
        }
    }
}

// A square of two triangles facing the camera, on a grid by object index.
TObjekt& add_square(World& w, int32_t sector, int32_t texture) {
    TObjekt& o = w.add_objekt();
    const auto n = static_cast<int32_t>(w.objekte.size()) - 2;
    o.name = "o" + std::to_string(n + 1);
    o.sector = sector;
    o.texture = texture;
    o.setpos(-6.0 + (n % 6) * 2.4, 3.0 - (n / 6) * 2.2, -10.0);
    o.punkte = {{-0.9, -0.9, 0}, {0.9, -0.9, 0}, {0.9, 0.9, 0}, {-0.9, 0.9, 0}};
    o.flache = {Face{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 1000, 1000}},
                Face{Corner{1, 0, 0}, Corner{3, 1000, 1000}, Corner{4, 0, 1000}}};
    o.flachnormals = {{0, 0, 1}, {0, 0, 1}};
    return o;
}

void add_game_animation(World& w, const std::string& target) {
    w.game_animationen.push_back(std::make_unique<TAnimation>(w.random));
    w.game_animationen.back()->objekt = target;
}

// What a script or an animation changes between frames, done to both worlds.
struct Change {
    size_t object;
    bool light;
    double shift;  // added to every point's x
};

void apply(World& w, const Change& c) {
    TObjekt& o = *w.objekte[c.object];
    o.light = c.light;
    for (realo& p : o.punkte) p.x += c.shift;
}

struct Piece {
    int32_t sector;
    int32_t set;  // -1: none
    bool lit;
    bool listed;
};

// Sets 0 to 5 come from the pack, 6 and 7 from their own files; set 1 has a
// sphere map of its own as well.
constexpr int32_t kStreamedSets = 6;
const std::vector<Piece> kLevel = {
    {0, 0, false, true},  {0, 1, false, true}, {0, 0, true, true},  {0, 6, false, true},
    {0, 1, false, true},   // 5: named by an animation
    {0, 2, false, false},  // 6: never listed
    {0, 7, true, true},    // 7: its lighting is switched
    {0, 6, false, true},   // 8: a game animation bends its mesh
    {0, -1, false, true}, {1, 0, false, true}, {1, 3, true, true},  {5, 4, false, true},
    {5, 0, false, true},  {5, 7, true, true},  {6, 5, false, true}, {2, 6, false, true},
};
constexpr size_t kAnimated = 5, kSwitched = 7, kBent = 8;

class SelectiveRebuildTest : public StreamTest {
  protected:
    SelectiveRebuildTest() {
        plain.add_objekt().name = "player";
        add_sets();
        for (World* w : {&world, &plain}) {
            for (const Piece& p : kLevel) {
                TObjekt& o = add_square(*w, p.sector, p.set);
                max_sector = std::max(max_sector, p.sector);
                o.light = p.lit;
                o.listed = p.listed;
                if (o.listed) compile_display_list(w == &world ? orender : plain_render, o);
            }
            w->add_animation().objekt = w->objekte[kAnimated]->name;
            add_game_animation(*w, w->objekte[kBent]->name);
            w->have_texture_pack = true;
        }
        write_pack();
        set_gl_state(world);
        streamer();
    }

    // The same sets in both worlds; those from their own files share names.
    void add_sets() {
        const std::array<Rgb, kStreamedSets> colours{Rgb{220, 40, 40},  Rgb{40, 200, 60},
                                                     Rgb{50, 60, 230},  Rgb{230, 200, 30},
                                                     Rgb{200, 40, 210}, Rgb{30, 210, 220}};
        const std::array<uint32_t, 3> own{solid_texture({250, 140, 20}),
                                          solid_texture({120, 120, 250}),
                                          solid_texture({90, 250, 160})};
        for (int32_t k = 0; k < kStreamedSets + 2; ++k) {
            const bool streamed = k < kStreamedSets;
            const std::string path = "set" + std::to_string(k) + (streamed ? ".jpg" : ".tga");
            add_set(path, colours[static_cast<size_t>(k % kStreamedSets)]);
            plain.add_texture();
            for (World* w : {&world, &plain}) {
                TTexture& t = *w->texturen.back();
                t.pfad1 = path;
                t.def = true;
                if (!streamed) t.tex[0] = own[static_cast<size_t>(k - kStreamedSets)];
            }
        }
        for (World* w : {&world, &plain}) {
            w->texturen[1]->spec = true;
            w->texturen[1]->tex[1] = own[2];
        }
    }

    void change(const Change& c) {
        apply(world, c);
        apply(plain, c);
    }

    // One streaming step in both worlds: the streamer's in the one, the plain
    // rebuilds with the same texture names in the other.
    void step() {
        const bool uploading = streamer().stream_state == StreamState::picture_ready;
        const int32_t set = streamer().stream_texture;
        const int32_t sector = streamer().stream_sector;
        std::vector<bool> was_active;
        for (const auto& t : world.texturen) was_active.push_back(t->active);

        streamer().Nachlader();

        std::vector<int32_t> released;
        for (size_t k = 0; k < world.texturen.size(); ++k) {
            plain.texturen[k]->tex = world.texturen[k]->tex;
            plain.texturen[k]->active = world.texturen[k]->active;
            if (was_active[k] && !world.texturen[k]->active) {
                released.push_back(static_cast<int32_t>(k));
            }
        }
        if (uploading) rebuild_whole_sector(plain, plain_render, sector, set);
        if (!released.empty()) rebuild_users(plain, plain_render, released);
        expect_same_frame();
    }

    void walk_to(int32_t sector) {
        SCOPED_TRACE("walking to sector " + std::to_string(sector));
        world.current_sector = plain.current_sector = sector;
        for (int i = 0; i < 50; ++i) {
            step();
            if (streamer().stream_state == StreamState::idle) break;
            ASSERT_TRUE(wait_hand_over());
        }
        ASSERT_EQ(streamer().stream_state, StreamState::idle);
        step();  // nothing more to stream
    }

    void expect_same_frame() {
        // A frame inherits some GL state from the one before it (the texture
        // unit left active, the lights it sets): each world draws twice, so
        // that its second frame follows its own first.
        orender.Draw();
        orender.Draw();
        const std::vector<uint8_t> selective = gl.read_pixels();
        plain_render.Draw();
        plain_render.Draw();
        const std::vector<uint8_t> whole = gl.read_pixels();
        size_t differing = 0;
        for (size_t p = 0; p + 3 < selective.size(); p += 4) {
            differing += std::equal(&selective[p], &selective[p + 3], &whole[p]) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0u) << "pixels differ";
        frames.push_back(selective);

        for (size_t i = 1; i < world.objekte.size(); ++i) {
            const TObjekt& a = *world.objekte[i];
            const TObjekt& b = *plain.objekte[i];
            EXPECT_EQ(a.listed, b.listed) << a.name;
            ASSERT_EQ(a.list != 0, b.list != 0) << a.name;
            if (a.list != 0) {
                EXPECT_EQ(textures_bound_by_units(a.list), textures_bound_by_units(b.list))
                    << a.name;
            }
        }
    }

    World plain;
    TORender plain_render{plain, platform};
    std::vector<std::vector<uint8_t>> frames;
};

size_t colours_in(const std::vector<uint8_t>& frame) {
    std::map<std::array<uint8_t, 3>, int> seen;
    for (size_t p = 0; p + 3 < frame.size(); p += 4) ++seen[{frame[p], frame[p + 1], frame[p + 2]}];
    return seen.size();
}

TEST_F(SelectiveRebuildTest, DrawsAndBindsWhatTheWholeSectorRebuildDoes) {
    // Between start-up and the first upload a script switches the lighting
    // and an animation bends a mesh: their lists are stale until rebuilt.
    change({kSwitched, false, 0});
    change({kBent, false, 0.7});
    walk_to(0);
    walk_to(5);
    change({kSwitched, true, 0});
    change({kBent, false, -1.3});
    walk_to(1);
    walk_to(6);
    walk_to(0);
    // The frames show the level, not an empty or untextured screen.
    ASSERT_FALSE(frames.empty());
    EXPECT_GT(colours_in(frames.back()), 8u);
    for (size_t k = 0; k < 3; ++k) EXPECT_TRUE(world.texturen[k]->active) << k;
}

TEST_F(SelectiveRebuildTest, UploadKeepsTheListsThatWouldCompileTheSame) {
    change({kSwitched, false, 0});
    change({kBent, false, 0.5});
    std::vector<uint32_t> before;
    for (const auto& o : world.objekte) before.push_back(o->list);
    // Sector 0 asks for set 0 first.
    step();
    ASSERT_EQ(streamer().stream_texture, 0);
    ASSERT_TRUE(wait_hand_over());
    step();

    struct Case {
        size_t object;
        bool rebuilt;
        const char* why;
    };
    const Case cases[] = {
        {1, true, "uses the set"},
        {3, true, "uses the set, lit"},
        {10, true, "uses the set in another sector"},
        {13, true, "uses the set in a far sector"},
        {2, false, "another streamed set"},
        {4, false, "a set from its own file"},
        {9, false, "no set at all"},
        {kAnimated, true, "named by an animation"},
        {6, true, "had no list"},
        {kSwitched, true, "lighting switched"},
        {kBent, true, "mesh bent by a game animation"},
        {11, false, "other sector, other set"},
        {16, false, "inside the window, other sector"},
    };
    for (const Case& c : cases) {
        const TObjekt& o = *world.objekte[c.object];
        EXPECT_EQ(o.list != before[c.object], c.rebuilt) << c.why;
        if (c.rebuilt && before[c.object] != 0) {
            EXPECT_FALSE(glIsList(before[c.object])) << c.why;
        }
        EXPECT_NE(o.list, 0u) << c.why;
    }
    ASSERT_TRUE(wait_hand_over());
}

TEST_F(SelectiveRebuildTest, ReleaseRebuildsOnlyTheListsThatBindAReleasedName) {
    walk_to(0);
    std::vector<uint32_t> before;
    for (const auto& o : world.objekte) before.push_back(o->list);
    const uint32_t released = world.texturen[2]->tex[0];  // only sector 0 uses set 2
    walk_to(4);  // window 2..6: sets 0 and 6 stay in use there
    ASSERT_FALSE(world.texturen[2]->active);
    ASSERT_TRUE(world.texturen[0]->active);
    for (size_t i = 1; i < world.objekte.size(); ++i) {
        const TObjekt& o = *world.objekte[i];
        // Sets 1 and 3 go as well; 4 and 5 are uploaded on the way.
        const bool released_set = o.texture >= 1 && o.texture <= 3;
        const bool uploaded_set = o.texture == 4 || o.texture == 5;
        if (released_set) {
            EXPECT_EQ(textures_bound_by_units(o.list)[0], 0u) << o.name;
        } else if (!uploaded_set) {
            EXPECT_EQ(o.list, before[i]) << o.name;
        }
    }
    EXPECT_FALSE(glIsTexture(released));
}

}  // namespace
}  // namespace umo::test
