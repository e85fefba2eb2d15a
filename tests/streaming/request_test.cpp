/*
 * Tests which textures the streamer asks for, in what order, and what happens to a picture on its
 * way from the pack to the graphics library. A test adds sets and objects, usually writes the
 * pack, and then drives the streamer by calling Nachlader or stream_until_idle. A request moves
 * stream_state to decoding, the hand-over awaited by wait_hand_over moves it to picture_ready, and
 * the next step uploads. Requests are observed through stream_texture, the window caption and the
 * returned list of set indices.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "streaming/stream_fixture.h"

namespace umo::test {
namespace {

using RequestTest = StreamTest;

// Sector comes before index: sector 0 gives objects 2 and 5 (sets 2 and 0), sector 1 object 3 (set
// 1), sector 2 object 7 (set 6). Object 5 therefore precedes object 3.
TEST_F(RequestTest, VisitsWindowSectorsInOrderThenObjectsInIndexOrder) {
    for (int i = 0; i < 7; ++i) add_set("t" + std::to_string(i) + ".jpg");
    add_object(3, 4);                 // 1: above max_sector
    add_object(0, 2);                 // 2
    add_object(1, 1);                 // 3
    add_object(0, 3, /*wall=*/true);  // 4: an enemy
    add_object(0, 0);                 // 5
    add_object(4, 5);                 // 6: outside the window
    add_object(2, 6);                 // 7
    add_object(0, 5);                 // 8: the game module's
    world.objekte[2]->name = "Tür";
    write_pack();
    world.current_sector = 1;
    max_sector = 2;
    // The bound of 8 excludes object 8, which otherwise lies in sector 0 and would bring in set 5.
    streamer(/*ob_l=*/8);

    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{2, 0, 1, 6}));
    EXPECT_EQ(captions, (std::vector<std::string>{"2|Tür", "0|o5", "1|o3", "6|o7"}));
    for (const int t : {3, 4, 5}) EXPECT_FALSE(world.texturen[t]->active) << t;
}

TEST_F(RequestTest, WindowAtSectorZeroCoversSectorsZeroToTwo) {
    for (int s = 0; s < 4; ++s) add_object(s, add_set("s" + std::to_string(s) + ".jpg"));
    write_pack();
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(RequestTest, OneRequestAtATimeAndUploadStartsTheNext) {
    add_object(0, add_set("a.jpg"));
    add_object(0, add_set("b.jpg"));
    write_pack();

    streamer().Nachlader();
    EXPECT_EQ(streamer().stream_state, StreamState::decoding);
    EXPECT_EQ(platform.caption(), "0|o1");
    // The decode is done long before the main thread takes it; meanwhile
    // the step neither requests nor releases.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Even a finished decode changes nothing until its hand-over is taken, which happens in
    // wait_hand_over below.
    for (int i = 0; i < 5; ++i) streamer().Nachlader();
    EXPECT_EQ(streamer().stream_state, StreamState::decoding);
    EXPECT_EQ(streamer().stream_texture, 0);
    EXPECT_EQ(platform.caption(), "0|o1");
    EXPECT_FALSE(world.texturen[0]->active);

    ASSERT_TRUE(wait_hand_over());
    EXPECT_EQ(streamer().stream_state, StreamState::picture_ready);
    EXPECT_EQ(streamer().stream_width, 8);
    EXPECT_EQ(streamer().stream_height, 8);
    // One 32-bit word per pixel: 8 x 8 = 64, not 256 bytes.
    EXPECT_EQ(streamer().stream_pixels.size(), 64u);

    // This single step does two things: it uploads set 0 and then requests set 1.
    streamer().Nachlader();
    EXPECT_TRUE(world.texturen[0]->active);
    EXPECT_NE(world.texturen[0]->tex[0], 0u);
    EXPECT_EQ(streamer().stream_state, StreamState::decoding);
    EXPECT_EQ(streamer().stream_texture, 1);
    EXPECT_EQ(platform.caption(), "1|o2");
    // Set 1 is still on its way; waiting keeps the test from ending in the middle of a decode.
    ASSERT_TRUE(wait_hand_over());
}

TEST_F(RequestTest, TextureOfSeveralObjectsIsRequestedOnce) {
    const int32_t shared = add_set("shared.jpg");
    const int32_t other = add_set("other.jpg");
    add_object(0, shared);
    add_object(1, shared);
    add_object(0, other);
    add_object(2, shared);
    write_pack();
    // Once the object in sector 0 has brought in the shared set, the users in sectors 1 and 2
    // cause no further request.
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{shared, other}));
}

TEST_F(RequestTest, WithoutPackTheStepDoesNothing) {
    add_object(0, add_set("a.jpg"));
    add_object(1, add_set("b.jpg"));
    // Entries exist, but start-up found no pack: everything came from files.
    for (int i = 0; i < 10; ++i) streamer().Nachlader();
    // Gives a decode started by mistake time to finish and queue its call, which the next line
    // would count.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(platform.run_pending_calls(), 0);
    EXPECT_EQ(streamer().stream_state, StreamState::idle);
    EXPECT_EQ(platform.caption(), "Umo Runtime");
    EXPECT_FALSE(world.texturen[0]->active);
}

// Colour of the first pixel handed over, as R, G, B.
Rgb first_pixel(const TextureStreamer& s) {
    // Red sits in the lowest byte: {220, 20, 20} has 0x1414dc in its low 24 bits.
    const uint32_t w = s.stream_pixels.at(0);
    return {static_cast<uint8_t>(w & 0xff), static_cast<uint8_t>((w >> 8) & 0xff),
            static_cast<uint8_t>((w >> 16) & 0xff)};
}

// JPEG is lossy, so a solid colour may come back slightly changed.
void expect_near(Rgb got, Rgb want) {
    EXPECT_NEAR(got.r, want.r, 8);
    EXPECT_NEAR(got.g, want.g, 8);
    EXPECT_NEAR(got.b, want.b, 8);
}

TEST_F(RequestTest, EntriesAreCountedByPathNotByFlags) {
    const Rgb red{220, 20, 20}, blue{20, 20, 220}, green{20, 220, 20};
    // A set whose first image is a TGA from disk has no entry, and a second
    // image with a pack path has one whatever its `spec` layer says.
    const int32_t from_disk = add_set("wall.tga");
    const int32_t first = add_set("a.jpg", red);
    world.texturen[first]->pfad2 = "a_spec.jpg";
    // Entries must stand in counting order: red 0, blue 1, green 2. If the second image were not
    // counted, the set b.jpeg would be handed blue instead of green.
    entries.push_back(solid_jpeg(blue));
    const int32_t second = add_set("b.jpeg", green);
    add_object(0, from_disk);
    add_object(0, first);
    add_object(0, second);
    add_object(9, add_set("far.jpg"));
    write_pack();
    const uint32_t disk_name = create_test_texture();
    // Set up as already loaded from its own file, with a real texture name that must survive the
    // release further down.
    world.texturen[from_disk]->tex[0] = disk_name;
    world.texturen[from_disk]->active = true;

    streamer().Nachlader();
    EXPECT_EQ(streamer().stream_texture, first);
    ASSERT_TRUE(wait_hand_over());
    expect_near(first_pixel(streamer()), red);
    streamer().Nachlader();
    EXPECT_EQ(streamer().stream_texture, second);
    ASSERT_TRUE(wait_hand_over());
    expect_near(first_pixel(streamer()), green);
    EXPECT_TRUE(stream_until_idle().empty());

    // Far away, the pack's sets go; the one loaded from disk stays.
    world.current_sector = 9;
    stream_until_idle();
    EXPECT_FALSE(world.texturen[first]->active);
    EXPECT_FALSE(world.texturen[second]->active);
    EXPECT_TRUE(world.texturen[from_disk]->active);
    EXPECT_EQ(world.texturen[from_disk]->tex[0], disk_name);
    // The set from disk was added first and has index 0, so a caption starting with "0|" would
    // mean it had been requested.
    for (const std::string& c : captions) EXPECT_NE(c.substr(0, 2), "0|") << c;
}

enum class Spoil { broken_jpeg, pack_ends_inside_entry, pack_missing };

struct FailureCase {
    const char* name;
    Spoil spoil;
    std::vector<bool> active;  // per set after streaming
};

// GoogleTest finds this by overload and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeFailureTest : public StreamTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DecodeFailureTest, FailedTextureIsSkippedAndStreamingGoesOn) {
    for (int i = 0; i < 3; ++i) add_object(0, add_set("t" + std::to_string(i) + ".jpg"));
    // Kept before the damage so that the intact pack can be written again later.
    const std::vector<std::vector<uint8_t>> whole = entries;
    switch (GetParam().spoil) {
        case Spoil::broken_jpeg:
            // Starts like a JPEG but breaks off at once, so only set 1 fails and its neighbours
            // still load.
            entries[1] = {0xff, 0xd8, 0xff, 0xe0, 1, 2, 3};
            write_pack();
            break;
        case Spoil::pack_ends_inside_entry:
            write_pack();
            // Cutting 5 bytes off the end reaches only the last entry, which belongs to set 2.
            std::filesystem::resize_file(dir.file("textures.ums"),
                                         std::filesystem::file_size(dir.file("textures.ums")) - 5);
            break;
        case Spoil::pack_missing:
            // The flag promises a pack but no file is written, so each of the three requests
            // fails.
            world.have_texture_pack = true;
            break;
    }

    // A failure does not stop the queue: each set is asked for once, in order, whether or not it
    // loads.
    EXPECT_EQ(stream_until_idle(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(streamer().stream_state, StreamState::idle);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(world.texturen[t]->active, GetParam().active[t]) << t;
        EXPECT_EQ(streamer().failed(t), !GetParam().active[t]) << t;
    }
    // A failed texture is not asked for again while the pack stays as it was.
    EXPECT_TRUE(stream_until_idle().empty());
    EXPECT_EQ(streamer().stream_state, StreamState::idle);

    // The pack was only damaged for a while (a copy in progress): once its
    // size or time has changed, the failed ones are asked for once more.
    std::vector<int32_t> failed;
    // Index order is also request order here, because the three objects share sector 0 and were
    // added along with their sets.
    for (int32_t t = 0; t < 3; ++t) {
        if (!GetParam().active[t]) failed.push_back(t);
    }
    entries = whole;
    write_pack();
    // Only the failed sets return; those already active are not requested again. For broken_jpeg
    // that is just set 1.
    EXPECT_EQ(stream_until_idle(), failed);
    for (int t = 0; t < 3; ++t) {
        EXPECT_TRUE(world.texturen[t]->active) << t;
        // A successful upload also clears the failure mark.
        EXPECT_FALSE(streamer().failed(t)) << t;
    }
    EXPECT_TRUE(stream_until_idle().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DecodeFailureTest,
    ::testing::Values(
        FailureCase{"broken_jpeg", Spoil::broken_jpeg, {true, false, true}},
        FailureCase{"pack_ends_inside_entry", Spoil::pack_ends_inside_entry, {true, true, false}},
        FailureCase{"pack_missing", Spoil::pack_missing, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace umo::test
