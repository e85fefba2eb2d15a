#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "core/binary_reader.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/file_output.h"
#include "support/error_of.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace umo {

namespace fs = std::filesystem;

namespace {

using test::error_of;

std::vector<uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string content(const std::string& path) {
    const std::vector<uint8_t> b = read_file_bytes(path);
    return {b.begin(), b.end()};
}

// Runs f on a thread and waits at most a few seconds: a reader that blocks on
// the FIFO is let go by a writer, and the test fails instead of hanging.
std::string error_without_blocking(const std::string& fifo, const std::function<void()>& f) {
    auto done = std::async(std::launch::async, [&] { return error_of(f); });
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        const int w = ::open(fifo.c_str(), O_WRONLY);
        ::close(w);
        ADD_FAILURE() << "blocked on the FIFO " << fifo;
    }
    return done.get();
}

}  // namespace

// A FIFO without a writer made fopen wait for ever: the runtime's start-up and
// every tool hung on a game file, image or record that was one.
TEST(FileSafety, AFifoIsRefusedWithoutBlocking) {
    const test::TempDir dir;
    const std::string fifo = dir.file("game.umg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string expected = file_open_error(fifo, "it is a FIFO").what();
    EXPECT_EQ(error_without_blocking(fifo, [&] { read_file_bytes(fifo); }), expected);
    EXPECT_EQ(error_without_blocking(fifo, [&] { BinaryReader::open_file(fifo); }), expected);
    EXPECT_EQ(non_file_kind(fifo), "a FIFO");
    EXPECT_EQ(non_file_kind(dir.path().string()), "a directory");
    EXPECT_EQ(non_file_kind(dir.file("none")), "");
}

// A file's claimed size was allocated before reading: an 8 GB sparse file
// ended a tool with std::bad_alloc. Each kind has its bound, and the error
// names the file.
TEST(FileSafety, FilesBeyondTheirBoundAreRefusedByName) {
    const test::TempDir dir;
    const std::string big = dir.file("messages.txt");
    fs::resize_file((test::write_text(big, ""), big), kMaxTextFile + 1);
    EXPECT_EQ(error_of([&] { read_text_lines(big); }),
              "Cannot read file \"" + big + "\": it is larger than 64 MiB.");
    const std::string sparse = dir.file("textures.ums");
    test::write_text(sparse, "");
    fs::resize_file(sparse, uint64_t{8} << 30);
    EXPECT_NE(error_of([&] { read_file_bytes(sparse); }).find("larger than 1024 MiB"),
              std::string::npos);

    test::write_text(dir.file("eleven"), "eleven byte");
    EXPECT_EQ(read_file_bytes(dir.file("eleven"), 11).size(), 11u);
    EXPECT_NE(error_of([&] { read_file_bytes(dir.file("eleven"), 10); }), "");
}

// A kernel file reports length 0 and was read up to its kind's bound: a
// texture naming /proc/self/pagemap took more than a gigabyte.
TEST(FileSafety, AFileThatReportsNoLengthYieldsABoundedAmount) {
    const std::string pagemap = "/proc/self/pagemap";
    if (::access(pagemap.c_str(), R_OK) != 0) GTEST_SKIP() << pagemap << " is not readable";
    EXPECT_EQ(error_of([&] { read_file_bytes(pagemap); }),
              "Cannot read file \"" + pagemap + "\": it holds more than 64 MiB beyond the " +
                  "length it reports.");
    // A small kernel file that reports no length still reads whole.
    EXPECT_FALSE(read_file_bytes("/proc/self/stat").empty());
}

TEST(FileSafety, OutputReplacesTheTargetOnlyWhenComplete) {
    const test::TempDir dir;
    const std::string target = dir.file("out.bin");
    test::write_text(target, "old");
    chmod(target.c_str(), 0640);
    write_file_atomically(target, bytes("new"));
    EXPECT_EQ(content(target), "new");
    struct stat st;
    stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its mode";

    {
        const test::FileSizeLimit disk(1000);
        const std::string why =
            error_of([&] { write_file_atomically(target, std::vector<uint8_t>(100000, 7)); });
        EXPECT_EQ(why.rfind("Cannot write file \"" + target + "\": ", 0), 0u) << why;
    }
    EXPECT_EQ(content(target), "new");
    EXPECT_EQ(test::names_in(dir.path()), std::vector<std::string>{"out.bin"})
        << "no temporary left";

    // Not committed: the target stays as it was.
    {
        FileOutput out(target);
        out.write("half");
    }
    EXPECT_EQ(content(target), "new");
    EXPECT_EQ(test::names_in(dir.path()), std::vector<std::string>{"out.bin"});
}

TEST(FileSafety, ALinkIsReplacedAndWhatIsNoFileIsRefused) {
    const test::TempDir dir;
    const std::string outside = dir.file("outside.bin");
    test::write_text(outside, "keep");
    const std::string link = dir.file("link.bin");
    fs::create_symlink(outside, link);
    write_file_atomically(link, bytes("new"));
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(content(link), "new");
    EXPECT_EQ(content(outside), "keep");

    const std::string fifo = dir.file("fifo.bin");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(error_without_blocking(fifo, [&] { write_file_atomically(fifo, bytes("x")); }),
              "Cannot create file \"" + fifo + "\": it is a FIFO.");
    fs::create_directory(dir.file("folder"));
    EXPECT_EQ(error_of([&] { write_file_atomically(dir.file("folder"), bytes("x")); }),
              "Cannot create file \"" + dir.file("folder") + "\": it is a directory.");
    EXPECT_NE(error_of([&] { write_file_atomically(dir.file("none/x.bin"), bytes("x")); }), "");
}

}  // namespace umo
