#include <chrono>
#include <thread>

#include "streaming/stream_fixture.h"
#include "writers/image_writers.h"

namespace umo::test {
namespace {

using ShutdownTest = StreamTest;

// A picture that takes a while to decode.
std::vector<uint8_t> noisy_jpeg(int32_t size) {
    std::vector<uint8_t> rgb(static_cast<size_t>(size) * size * 3);
    uint32_t x = 12345;
    for (uint8_t& b : rgb) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 24);
    }
    return write_jpeg(size, size, rgb);
}

TEST_F(ShutdownTest, EndingWhileTheThreadDecodes) {
    add_object(0, add_set("big.jpg"));
    entries[0] = noisy_jpeg(2048);
    write_pack();
    streamer().Nachlader();
    ASSERT_EQ(streamer().stream_state, StreamState::decoding);
    const int ran = platform.calls_run;
    destroy_streamer();
    // Nothing is left queued that would reach the streamer.
    EXPECT_EQ(platform.run_pending_calls(), 0);
    EXPECT_EQ(platform.calls_run, ran);  // no hand-over ran: the state stayed decoding
}

TEST_F(ShutdownTest, EndingWhileTheThreadWaitsForItsHandOver) {
    add_object(0, add_set("small.jpg"));
    write_pack();
    streamer().Nachlader();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const StreamState before = streamer().stream_state;
    const int ran = platform.calls_run;
    destroy_streamer();
    // The window was closed to let the thread go.
    EXPECT_TRUE(platform.terminating());
    EXPECT_EQ(platform.run_pending_calls(), 0);
    EXPECT_EQ(before, StreamState::decoding);
    EXPECT_EQ(platform.calls_run, ran);  // no hand-over ran: the state stayed decoding
}

TEST_F(ShutdownTest, WindowClosedBeforeTheHandOver) {
    add_object(0, add_set("big.jpg"));
    entries[0] = noisy_jpeg(1024);
    write_pack();
    streamer().Nachlader();
    platform.close_window();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(platform.run_pending_calls(), 0);
    const StreamState before = streamer().stream_state;
    const int ran = platform.calls_run;
    destroy_streamer();
    EXPECT_EQ(before, StreamState::decoding);
    EXPECT_EQ(platform.calls_run, ran);  // no hand-over ran: the state stayed decoding
    EXPECT_FALSE(world.texturen[0]->active);
}

}  // namespace
}  // namespace umo::test
