#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "app/form2.h"
#include "platform/fake_platform.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"

namespace umo {

// A game file that is a FIFO kept start-up waiting for a writer for ever,
// with the window up. It is refused as no file, in the one error box.
TEST(StartupErrors, AGameFileThatIsAFifoIsReportedWithoutBlocking) {
    test::GlTestContext gl;
    const test::TempDir temp("umo-app-fifo");
    std::ofstream(temp.path() / "messages.txt") << "Hello\n";
    const std::string fifo = temp.file("game.umg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    FakePlatform platform;
    TForm2 form(platform, temp.path().string());
    // Start-up runs here, on the GL thread; a watchdog lets a blocked reader go.
    std::promise<void> finished;
    auto watchdog = std::async(std::launch::async, [&, done = finished.get_future()] {
        if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return false;
        ::close(::open(fifo.c_str(), O_WRONLY));
        return true;
    });
    form.FormCreate();
    finished.set_value();
    EXPECT_FALSE(watchdog.get()) << "start-up blocked on the FIFO";
    ASSERT_EQ(platform.message_boxes.size(), 1u);
    EXPECT_NE(platform.message_boxes[0].text.find("game.umg\": it is a FIFO"), std::string::npos)
        << platform.message_boxes[0].text;
    EXPECT_FALSE(form.world().game_running);
}

}  // namespace umo
