#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/sdl_platform.h"

namespace umo {

namespace {

// The real message loop on SDL's offscreen driver: a hidden window, and no
// messages but those the test sends.
SdlOptions offscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlOptions o;
    o.width = 64;
    o.height = 64;
    return o;
}

}  // namespace

// After a call that left done true the loop calls the handler again only
// once a message has come: here the one a thread's main-thread call sends,
// a good while later. That call still runs, and it ends the loop.
TEST(MessageLoop, AfterDoneItWaitsForTheNextMessageHoweverLong) {
    SdlPlatform platform(offscreen());
    std::atomic<bool> message_sent = false;
    std::vector<bool> sent_at_call;
    std::thread other;
    platform.set_idle_handler([&](bool& done) {
        sent_at_call.push_back(message_sent);
        done = true;
        if (sent_at_call.size() > 1) return;
        other = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(350));
            message_sent = true;
            platform.run_on_main_thread([&] { platform.close_window(); });
        });
    });
    platform.run_message_loop();
    other.join();
    EXPECT_EQ(sent_at_call, (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.terminating());
}

}  // namespace umo
