#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "core/paths.h"
#include "core/random.h"
#include "support/file_size_limit.h"
#include "tool_fixture.h"

namespace umo::tooltest {

namespace {

// Runs the tool on a thread and waits at most a few seconds; a command that
// blocks on one of the FIFOs is let go by a writer, and the test fails.
ToolResult tool_without_blocking(const ToolArgs& args, const std::vector<std::string>& fifos) {
    auto run = std::async(std::launch::async, [&] { return tool(args); });
    if (run.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        for (const std::string& f : fifos) ::close(::open(f.c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << args[0] << " blocked on a FIFO";
    }
    return run.get();
}

void make_fifo(const fs::path& p) {
    fs::remove(p);
    ASSERT_EQ(mkfifo(p.c_str(), 0600), 0) << p;
}

void make_sparse(const fs::path& p, uint64_t size) {
    fs::remove(p);
    write_file(p, std::string());
    fs::resize_file(p, size);
}

}  // namespace

// Every reader of the tools opened a FIFO with fopen, which waits for a
// writer: check, pack, dump, build, import-obj, validate and timedemo --input
// hung. Each now names the file and what it is.
TEST(HostileFiles, AFifoInsteadOfAFileStopsNoCommand) {
    TempDir dir;
    const fs::path fifo = dir.path() / "f";
    make_fifo(fifo.string() + ".umg");
    make_fifo(fifo.string() + ".json");
    make_fifo(fifo.string() + ".obj");
    make_fifo(fifo.string() + ".rec");
    const std::string f = fifo.string();
    const std::vector<std::string> fifos = {f + ".umg", f + ".json", f + ".obj", f + ".rec"};
    const struct {
        ToolArgs args;
        std::string file;
    } cases[] = {
        {{"dump", f + ".umg"}, f + ".umg"},
        {{"validate", f + ".umg"}, f + ".umg"},
        {{"build", f + ".json", dir.file("x.umg")}, f + ".json"},
        {{"import-obj", f + ".obj", dir.file("x.umo")}, f + ".obj"},
        {{"timedemo", dir.path().string(), "--input", f + ".rec"}, f + ".rec"},
    };
    for (const auto& c : cases) {
        const ToolResult r = tool_without_blocking(c.args, fifos);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.err, "Cannot open file \"" + c.file + "\": it is a FIFO.\n") << c.args[0];
    }

    // In a game directory: the level, the messages and the files it names.
    TempDir game;
    copy_demo(game.path());
    make_fifo(game.path() / "game.umg");
    make_fifo(game.path() / "messages.txt");
    make_fifo(game.path() / "data/sounds/G_1.wav");
    fs::remove(game.path() / "data/Objekte/Z_1.umo");
    fs::create_directory(game.path() / "data/Objekte/Z_1.umo");
    const std::vector<std::string> game_fifos = {game.file("game.umg"), game.file("messages.txt"),
                                                 game.file("data/sounds/G_1.wav")};
    const ToolResult check = tool_without_blocking({"check", game.path().string()}, game_fifos);
    EXPECT_EQ(check.status, 1);
    for (const char* line : {"messages.txt: error: the level's messages: Cannot open file",
                             "game.umg: error: the level: Cannot open file",
                             "data/sounds/G_1.wav: error: the game sounds: no file: it is a FIFO",
                             "data/Objekte/Z_1.umo: error: the zombies: no file: it is a "
                             "directory"}) {
        EXPECT_NE(("\n" + check.out).find(std::string("\n") + line), std::string::npos)
            << line << "\n"
            << check.out;
    }
    const ToolResult pack = tool_without_blocking({"pack", game.path().string()}, game_fifos);
    EXPECT_EQ(pack.err, "Cannot open file \"" + game.file("game.umg") + "\": it is a FIFO.\n");

    // An output that is a FIFO is refused, not written into.
    TempDir out;
    copy_demo(out.path());
    make_fifo(out.path() / "textures.ums");
    const ToolResult to_fifo =
        tool_without_blocking({"pack", out.path().string()}, {out.file("textures.ums")});
    EXPECT_EQ(to_fifo.status, 1);
    EXPECT_NE(
        to_fifo.err.find("Cannot create file \"" + out.file("textures.ums") + "\": it is a FIFO."),
        std::string::npos)
        << to_fifo.err;
}

// A file's claimed size was allocated at once: a sparse 8 GB textures.ums or
// image ended check with a bare std::bad_alloc, and an image that could not
// be read at all stopped it ("Cannot open file", nothing else checked). The
// pack is walked entry by entry as the runtime reads it: its entries check
// good, and the gigabytes of holes after them are only counted.
TEST(HostileFiles, CheckReportsHugeAndUnreadableFilesAndGoesOn) {
    TempDir dir;
    copy_demo(dir.path());
    const uint64_t pack_size = fs::file_size(dir.path() / "textures.ums");
    fs::resize_file(dir.path() / "textures.ums", uint64_t{8} << 30);
    make_sparse(dir.path() / "data/material/font.tga", uint64_t{2} << 30);
    make_sparse(dir.path() / "messages.txt", uint64_t{1} << 30);
    fs::remove(dir.path() / "data/sounds/Z_1.wav");
    const ToolResult r = tool({"check", dir.path().string()});
    EXPECT_EQ(r.status, 1);
    for (const std::string& line : std::vector<std::string>{
             "messages.txt: error: the level's messages: Cannot read file \"" +
                 dir.file("messages.txt") + "\": it is larger than 64 MiB.",
             "textures.ums: warning: out of date: run umo-tool pack\n  the end of the pack: " +
                 std::to_string((uint64_t{8} << 30) - pack_size) + " bytes after the last entry",
             "data/material/font.tga: error: the HUD font: Cannot read file \"" +
                 dir.file("data/material/font.tga") + "\": it is larger than 1024 MiB.",
             std::string("data/sounds/Z_1.wav: error: the game sounds: missing")}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
    EXPECT_NE(r.out.find(dir.path().string() + ": "), std::string::npos) << "the summary";
}

// pack and build wrote into the target as they went: with the disk full part
// way, a cut-off textures.ums or game.umg that no longer loads stood where
// the good one had been.
TEST(HostileFiles, AFullDiskLeavesTheOldFilesAsTheyWere) {
    TempDir dir;
    copy_demo(dir.path());
    const std::vector<uint8_t> pack = bytes_of(dir.path() / "textures.ums");
    const std::vector<uint8_t> level = bytes_of(dir.path() / "game.umg");
    write_file(dir.path() / "level.json", tool({"dump", dir.file("game.umg")}).out);
    const std::vector<std::string> before = test::names_in(dir.path());
    {
        const test::FileSizeLimit disk(64 * 1024);
        const ToolResult p = tool({"pack", dir.path().string()});
        EXPECT_EQ(p.status, 1);
        EXPECT_NE(p.err.find("Cannot write file \"" + dir.file("textures.ums") + "\": "),
                  std::string::npos)
            << p.err;
        const ToolResult b = tool({"build", dir.file("level.json"), dir.file("game.umg")});
        EXPECT_EQ(b.status, 1);
        EXPECT_NE(b.err.find("Cannot write file \"" + dir.file("game.umg") + "\": "),
                  std::string::npos)
            << b.err;
    }
    EXPECT_EQ(bytes_of(dir.path() / "textures.ums"), pack);
    EXPECT_EQ(bytes_of(dir.path() / "game.umg"), level);
    EXPECT_EQ(test::names_in(dir.path()), before) << "no temporary file is left";
}

// A textures.ums that was a link to a file elsewhere had that file
// overwritten; the link itself is replaced now.
TEST(HostileFiles, PackReplacesALinkInsteadOfWritingThroughIt) {
    TempDir dir, elsewhere;
    copy_demo(dir.path());
    const fs::path outside = elsewhere.path() / "precious.bin";
    write_file(outside, std::string("not a pack"));
    fs::remove(dir.path() / "textures.ums");
    fs::create_symlink(outside, dir.path() / "textures.ums");
    const ToolResult r = tool({"pack", dir.path().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::is_symlink(dir.path() / "textures.ums"));
    EXPECT_EQ(bytes_of(dir.path() / "textures.ums"), bytes_of(demo_dir() / "textures.ums"));
    EXPECT_EQ(bytes_of(outside),
              std::vector<uint8_t>({'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'c', 'k'}));
}

// check on a folder that is not there, or on a file, reported each of the 51
// files it looks for; validate and import-obj called a directory a file they
// could not open.
TEST(HostileFiles, ADirectoryWhereAFileBelongsAndTheOtherWayRound) {
    TempDir dir;
    write_file(dir.path() / "game.umg", std::string("x"));
    const struct {
        ToolArgs args;
        std::string err;
    } cases[] = {
        {{"check", dir.file("nowhere")}, dir.file("nowhere") + ": no such directory\n"},
        {{"check", dir.file("game.umg")}, dir.file("game.umg") + ": not a directory but a file\n"},
        {{"validate", dir.path().string()},
         "Cannot open file \"" + dir.path().string() + "\": it is a directory.\n"},
        {{"import-obj", dir.path().string(), dir.file("x.umo")},
         "Cannot open file \"" + dir.path().string() + "\": it is a directory.\n"},
    };
    for (const auto& c : cases) {
        const ToolResult r = tool(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
    }
}

// After a material was added without packing again, check printed a warning
// for every entry behind it and an error for the last: one line says what to
// do now, the details under it.
TEST(HostileFiles, APackOlderThanItsLevelIsOneError) {
    TempDir dir;
    copy_demo(dir.path());
    edit_level(dir.path(), [](GameFile& g) {
        auto t = std::make_unique<TTexture>();
        *t = *g.texturen[2];
        t->name = "Neu";
        g.texturen.insert(g.texturen.begin() + 1, std::move(t));
    });
    const ToolResult r = tool({"check", dir.path().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("textures.ums: error: out of date: run umo-tool pack\n  entry 1 for ", 0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find(" files checked, 1 error, 0 warnings\n"), std::string::npos) << r.out;
    ASSERT_EQ(tool({"pack", dir.path().string()}).status, 0);
    EXPECT_EQ(tool({"check", dir.path().string()}).status, 0);
}

}  // namespace umo::tooltest
