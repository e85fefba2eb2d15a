// The change log and a reader of it: a reader sees each announcement once,
// and one the log let go of while it was part-way through looks at everything.
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "scene/change_log.h"
#include "scene/change_reader.h"
#include "scene/world.h"

namespace umo {
namespace {

std::vector<int32_t> seen(std::span<const int32_t> s) {
    return {s.begin(), s.end()};
}

TEST(ChangeLog, AReaderPartWayThroughWhenTheLogIsLetGoMustLookAtEverything) {
    ChangeLog log;
    const size_t records = 3;  // the log is let go past 4096 + 4 * 3 announcements
    const size_t kept = 4096 + 4 * records;
    std::span<const int32_t> out;
    for (size_t i = 0; i < kept; ++i) log.announce(static_cast<int32_t>(i % 7), records);
    EXPECT_EQ(log.count(), kept);
    ASSERT_TRUE(log.since(kept - 2, out));
    EXPECT_EQ(seen(out), (std::vector<int32_t>{static_cast<int32_t>((kept - 2) % 7),
                                               static_cast<int32_t>((kept - 1) % 7)}));

    log.announce(5, records);  // lets go of all before it
    EXPECT_EQ(log.count(), kept + 1);
    EXPECT_FALSE(log.since(0, out));         // read none
    EXPECT_FALSE(log.since(kept - 1, out));  // part-way
    ASSERT_TRUE(log.since(kept, out));       // read all that was let go
    EXPECT_EQ(seen(out), std::vector<int32_t>{5});
    ASSERT_TRUE(log.since(kept + 1, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(log.since(kept + 2, out));  // beyond what was announced

    // Let go a second time: the count goes on from where it was.
    for (size_t i = 0; i < kept; ++i) log.announce(6, records);
    EXPECT_EQ(log.count(), 2 * kept + 1);
    EXPECT_FALSE(log.since(kept + 1, out));
    ASSERT_TRUE(log.since(2 * kept, out));
    EXPECT_EQ(seen(out), std::vector<int32_t>{6});
}

TEST(ChangeReader, SeesEachAnnouncementOnceAndNewRecordsAndStartsOverWhenTheLogWasLetGo) {
    World world;
    for (int i = 0; i < 4; ++i) world.add_objekt();
    ChangeReader reader(ChangeReader::flagged);
    std::vector<int32_t> looked;
    const auto look = [&](int32_t i) { looked.push_back(i); };
    EXPECT_FALSE(reader.read(world, look));  // the first time: look at everything
    EXPECT_TRUE(looked.empty());

    world.objekt_flagged(2);
    world.objekt_moved(3);    // a log this reader does not read
    world.objekt_flagged(0);  // the player is no index's subject
    world.add_objekt();       // new: looked at without an announcement
    EXPECT_TRUE(reader.read(world, look));
    EXPECT_EQ(looked, (std::vector<int32_t>{2, 4}));

    looked.clear();
    EXPECT_TRUE(reader.read(world, look));
    EXPECT_TRUE(looked.empty());

    world.objekt_flagged(1);  // read part-way ...
    EXPECT_TRUE(reader.read(world, look));
    EXPECT_EQ(looked, std::vector<int32_t>{1});
    looked.clear();
    world.objekt_flagged(3);
    for (int i = 0; i < 5000; ++i) world.objekt_flagged(1);  // ... then let go
    EXPECT_FALSE(reader.read(world, look));
    EXPECT_TRUE(looked.empty());
    world.objekt_flagged(4);
    EXPECT_TRUE(reader.read(world, look));
    EXPECT_EQ(looked, std::vector<int32_t>{4});
}

// A reader that first read a world without objects takes in those added
// since, but never the player.
TEST(ChangeReader, AfterAnEmptyWorldTheNewObjectsButNotThePlayer) {
    World world;
    ChangeReader reader(ChangeReader::moved);
    std::vector<int32_t> looked;
    const auto look = [&](int32_t i) { looked.push_back(i); };
    EXPECT_FALSE(reader.read(world, look));
    for (int i = 0; i < 3; ++i) world.add_objekt();
    EXPECT_TRUE(reader.read(world, look));
    EXPECT_EQ(looked, (std::vector<int32_t>{1, 2}));
}

}  // namespace
}  // namespace umo
