/*
 * Moves the current sector through small levels and checks which texture sets the streamer lets
 * go. Pack sets used within two sectors of the current one are uploaded and kept; the others are
 * freed, and display lists that bound them are compiled again, since a list holds the GL name it
 * was compiled with. The tests add sets and objects, write the pack and compile the lists before
 * they step the streamer until it is idle.
 */
#include <GL/gl.h>

#include <set>

#include "streaming/stream_fixture.h"

namespace umo::test {
namespace {

using ReleaseTest = StreamTest;

TEST_F(ReleaseTest, SetsOfSectorsMoreThanTwoAwayAreReleasedAndTheirListsRebuilt) {
    TObjekt& at_0 = add_object(0, add_set("s0.jpg"));
    TObjekt& at_2 = add_object(2, add_set("s2.jpg"));
    TObjekt& at_5 = add_object(5, add_set("s5.jpg"));
    add_object(7, add_set("s7.jpg"));
    write_pack();
    compile_lists();
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{0, 1}));
    // Saved now, because a release resets tex[0] to 0 and the old name is needed to ask GL about
    // it.
    const uint32_t name_0 = world.texturen[0]->tex[0];
    const uint32_t name_2 = world.texturen[1]->tex[0];
    ASSERT_EQ(texture_bound_by(at_0.list), name_0);

    world.current_sector = 5;  // window 3..7
    // Sectors 5 and 7 bring sets 2 and 3; sector 2 is three away, so its set goes along with that
    // of sector 0.
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(world.texturen[0]->active);
    EXPECT_FALSE(world.texturen[1]->active);
    EXPECT_EQ(world.texturen[0]->tex[0], 0u);
    EXPECT_FALSE(glIsTexture(name_0));
    EXPECT_FALSE(glIsTexture(name_2));
    // No list keeps binding a name GL may hand out again.
    EXPECT_EQ(texture_bound_by(at_0.list), 0u);
    EXPECT_EQ(texture_bound_by(at_2.list), 0u);
    EXPECT_NE(texture_bound_by(at_5.list), 0u);
    EXPECT_TRUE(world.texturen[2]->active);

    // Walking back brings them in again.
    world.current_sector = 0;
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(texture_bound_by(at_0.list), world.texturen[0]->tex[0]);
    EXPECT_FALSE(world.texturen[2]->active);
    EXPECT_FALSE(world.texturen[3]->active);
}

TEST_F(ReleaseTest, SetStillUsedInsideTheWindowStays) {
    const int32_t both = add_set("both.jpg");
    add_object(0, both);
    TObjekt& near = add_object(5, both);
    add_object(5, add_set("near.jpg"));
    write_pack();
    compile_lists();
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{both}));
    const uint32_t name = world.texturen[both]->tex[0];

    world.current_sector = 5;
    // Just near.jpg is requested: the shared set is already active, and its object in sector 5
    // keeps it.
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{1}));
    // Further idle steps must not release it late either.
    for (int frame = 0; frame < 10; ++frame) {
        streamer().Nachlader();
        EXPECT_EQ(streamer().stream_state, StreamState::idle);
    }
    EXPECT_TRUE(world.texturen[both]->active);
    EXPECT_EQ(world.texturen[both]->tex[0], name);
    EXPECT_TRUE(glIsTexture(name));
    EXPECT_EQ(texture_bound_by(near.list), name);
}

// Display lists and textures alive in the context.
struct GlCounts {
    int lists = 0, textures = 0;
    bool operator==(const GlCounts&) const = default;
};

GlCounts count_gl_names() {
    GlCounts c;
    // Probes the names one by one, so they must stay below 20000 to be counted.
    for (GLuint n = 1; n < 20000; ++n) {
        c.lists += glIsList(n) ? 1 : 0;
        c.textures += glIsTexture(n) ? 1 : 0;
    }
    return c;
}

TEST_F(ReleaseTest, WalkingBackAndForthLeaksNothing) {
    for (int s = 0; s <= 5; ++s) {
        const int32_t own = add_set("own" + std::to_string(s) + ".jpg");
        add_object(s, own);
        add_object(s, own);
        add_object(s, add_set("more" + std::to_string(s) + ".jpg"));
    }
    const int32_t everywhere = add_set("everywhere.jpg");
    add_object(0, everywhere);
    add_object(5, everywhere);
    // Puts an animated object on the walk: with three objects added per sector, object 4 is the
    // first in sector 1.
    world.add_animation().objekt = world.objekte[4]->name;
    write_pack();
    compile_lists();

    std::vector<GlCounts> after_trip;
    for (int trip = 0; trip < 3; ++trip) {
        for (const int s : {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0}) {
            world.current_sector = s;
            const std::vector<int32_t> requested = stream_until_idle();
            // The caption names the last request.
            if (!requested.empty()) {
                EXPECT_EQ(platform.caption().substr(0, platform.caption().find('|')),
                          std::to_string(requested.back()));
            }
        }
        // The first trip is the baseline: it already ends with the sets around sector 0 uploaded,
        // so later trips must match it exactly.
        after_trip.push_back(count_gl_names());
    }
    EXPECT_EQ(after_trip[1], after_trip[0]);
    EXPECT_EQ(after_trip[2], after_trip[0]);
    // Back at sector 0: sectors 0..2 are textured, 3..5 released.
    for (size_t i = 1; i < world.objekte.size(); ++i) {
        const TObjekt& o = *world.objekte[i];
        // The shared set stays active for its object in sector 0, so the one in sector 5 counts as
        // near too.
        const bool near = o.sector <= 2 || o.texture == everywhere;
        EXPECT_EQ(world.texturen[o.texture]->active, near) << o.name;
    }
}

}  // namespace
}  // namespace umo::test
