/*
 * Runs the tool's check command on the demo directory as it stands and on damaged copies, and
 * compares exit status, problem lines and summary. The plain demo must give one exact line of
 * output. The damaged cases each start from a fresh temporary copy, break files or edit the level,
 * and then match the report by prefix, by fragment or as a whole. Errors are expected to give
 * status 1, warnings alone status 0. Indexes, names and file counts in the expected texts come
 * from the demo, so they must follow any change made to it.
 */
#include <gtest/gtest.h>

#include "core/paths.h"
#include "core/random.h"
#include "tool_fixture.h"
#include "writers/image_writers.h"
#include "writers/wav_writer.h"

namespace umo::tooltest {

namespace {

// The lines of a report other than the summary at its end.
std::vector<std::string> problem_lines(const std::string& out) {
    // Takes only text that ends in a newline, then drops the last such line: "a\nb\nsum\n" gives
    // "a" and "b". Empty output gives an empty list.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl = out.find('\n'); nl != std::string::npos; nl = out.find('\n', start)) {
        lines.push_back(out.substr(start, nl - start));
        start = nl + 1;
    }
    if (!lines.empty()) lines.pop_back();
    return lines;
}

// Returns the path as the level stores it, which is also the form the report quotes. Callers pass
// it through resolve_stored_path to reach the file itself. A level without sounds makes at(0)
// throw.
std::string first_sound(const fs::path& dir) {
    Random random(0);
    const GameFile g = read_game_file((dir / "game.umg").string(), random);
    return g.sounds.at(0).ort;
}

}  // namespace

TEST(Check, TheDemoDirectoryChecksClean) {
    const ToolResult r = tool({"check", demo_dir().string()});
    EXPECT_EQ(r.status, 0);
    // The whole output is compared, so adding or removing a checked file in the demo changes the
    // number needed here.
    EXPECT_EQ(r.out, demo_dir().string() + ": 59 files checked, no problems\n");
    EXPECT_TRUE(r.err.empty());
}

// The three kinds of fault in one directory, each on its own line naming
// the file, what needs it and why.
TEST(Check, AMissingImageABrokenSoundAndABadIndexAreEachReported) {
    TempDir dir;
    copy_demo(dir.path());
    fs::remove(dir.path() / "textures.ums");  // so that the images load from their files
    fs::remove(dir.path() / "data/Texturen/cobbles.jpg");
    const std::string ort = first_sound(dir.path());
    write_file(resolve_stored_path(dir.path().string(), ort), std::string("RIFF\4\0\0\0WAVE"));
    // The level has 172 objects, so 999 is outside the list whatever the object at index 5 is.
    edit_level(dir.path(), [](GameFile& g) { g.objekte[5]->parent = 999; });

    const ToolResult r = tool({"check", dir.path().string()});
    EXPECT_EQ(r.status, 1);
    const auto lines = problem_lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0].rfind("game.umg: error: objekte[5] \"", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("parent 999 is outside objekte (172)"), std::string::npos) << lines[0];
    // The line starts with the path of the file on disk and then quotes the path stored in the
    // level, with its backslashes.
    EXPECT_EQ(lines[1],
              "data/Texturen/cobbles.jpg: error: texturen[1] \"Hof.Weg\" pfad1 "
              "\"data\\Texturen\\cobbles.jpg\": missing (no such file, in any letter case)");
    EXPECT_NE(lines[2].find(": error: sounds[0] \"" + ort + "\": "), std::string::npos) << lines[2];
    // Without the pack the count is 80, where the untouched demo gives 59.
    EXPECT_NE(r.out.find(": 80 files checked, 3 errors, 0 warnings\n"), std::string::npos) << r.out;
}

// One way to damage the demo and the report expected for it. Rows without a second line to compare
// leave detail out, and the null default makes the loop skip that step.
struct Fault {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* line;  // the start of the one line reported
    int status;
    const char* detail = nullptr;  // the start of the line under it
};

TEST(Check, EachFaultTheRuntimeWouldMeetIsReported) {
    // Keeps the first n bytes of a file. n has to be below the file's size, since resize would
    // otherwise pad with zeros instead of cutting.
    const auto truncate = [](const fs::path& p, size_t n) {
        std::vector<uint8_t> b = bytes_of(p);
        b.resize(n);
        write_file(p, b);
    };
    // Rows that call truncate capture it by reference, which works because it lives until the end
    // of the test, longer than the loop that runs them.
    const std::vector<Fault> faults = {
        {"pack too short", [&](const fs::path& d) { truncate(d / "textures.ums", 60000); },
         "textures.ums: error: out of date: run umo-tool pack", 1, "  entry "},
        {"pack entry undecodable",
         [&](const fs::path& d) {
             std::vector<uint8_t> b = bytes_of(d / "textures.ums");
             // The size of the pack does not change, so the expected error is about decoding and
             // not the out-of-date one of the row above.
             b[4] = 0;  // the first entry's JPEG marker
             write_file(d / "textures.ums", b);
         },
         "textures.ums: error: entry 0 for texturen[0] \"Hof.Gras\" pfad1 "
         "\"data\\Texturen\\grass.jpg\": does not decode as JPEG",
         1},
        {"pack older than an image",
         [](const fs::path& d) {
             // The pack still holds the old grass image, so its entry 0 no longer matches the
             // file. Without overwrite_existing, copy_file would fail because the target exists.
             fs::copy_file(d / "data/Texturen/sky.jpg", d / "data/Texturen/grass.jpg",
                           fs::copy_options::overwrite_existing);
         },
         "textures.ums: warning: out of date: run umo-tool pack", 0,
         "  entry 0 for texturen[0] \"Hof.Gras\""},
        {"bytes after the pack's entries",
         [](const fs::path& d) {
             std::vector<uint8_t> b = bytes_of(d / "textures.ums");
             // The entries themselves stay intact, so this is only a warning; the 5 comes back in
             // the detail line.
             b.insert(b.end(), 5, 0);
             write_file(d / "textures.ums", b);
         },
         "textures.ums: warning: out of date: run umo-tool pack", 0,
         "  the end of the pack: 5 bytes after the last entry"},
        {"TGA refused",
         [](const fs::path& d) {
             // The pack stays in place and the fault is still expected, because a TGA is read from
             // its own file.
             write_file(d / "data/Texturen/flame.tga", tga_header(2, 2, 24, 3));
         },
         "data/Texturen/flame.tga: error: texturen[31] \"Flamme\" pfad1 "
         "\"data\\Texturen\\flame.tga\": shows the box \"Couldn't load",
         1},
        {"ending no loader reads",
         [](const fs::path& d) {
             // With the pack in place a different reason would be given, as in the next row.
             // Removing it leaves the ending as the cause.
             fs::remove(d / "textures.ums");
             edit_level(d,
                        [](GameFile& g) { g.texturen[3]->pfad1 = "data\\Texturen\\planks.png"; });
         },
         "game.umg: error: texturen[3] \"Hof.Holz\" pfad1 \"data\\Texturen\\planks.png\": never "
         "loaded: no loader reads this ending",
         1},
        {"neither TGA nor pack path with a pack",
         [](const fs::path& d) {
             // The pack is kept here. The ending in capitals does not count as TGA, and the path
             // is not one the pack serves, so nothing loads it.
             edit_level(d,
                        [](GameFile& g) { g.texturen[30]->pfad1 = "data\\Texturen\\grille.TGA"; });
         },
         "game.umg: error: texturen[30] \"Gitter\" pfad1 \"data\\Texturen\\grille.TGA\": never "
         "loaded: with a texture pack",
         1},
        {"font missing", [](const fs::path& d) { fs::remove(d / "data/material/font2.umt"); },
         "data/material/font2.umt: error: the HUD font: missing", 1},
        {"weapon animation short",
         [&](const fs::path& d) { truncate(d / "data/Animationen/G_3.anim", 30); },
         "data/Animationen/G_3.anim: error: the weapon: ", 1},
        {"zombie material broken",
         [&](const fs::path& d) { truncate(d / "data/Material/Z_2.utex", 3); },
         "data/Material/Z_2.utex: error: the zombies: ", 1},
        {"game sound refused",
         [](const fs::path& d) {
             // A compressed format the reader does not play.
             const auto wav = write_riff_wave(
                 {{"fmt ", wav_fmt_body(0x55, 1, 22050, 16), {}}, {"data", {1, 2, 3, 4}, {}}});
             // Both chunks are present, so the refusal comes from the format and not from a
             // missing part of the file.
             write_file(d / "data/sounds/G_2.wav", wav);
         },
         "data/sounds/G_2.wav: error: the game sounds: shows the box \"", 1},
        {"message beyond messages.txt",
         [](const fs::path& d) { write_file(d / "messages.txt", std::string("only one\n")); },
         "game.umg: error: skripte[", 1},
        {"messages.txt missing", [](const fs::path& d) { fs::remove(d / "messages.txt"); },
         "messages.txt: error: the level's messages: Cannot open file", 1},
    };
    for (const Fault& f : faults) {
        TempDir dir;
        copy_demo(dir.path());
        f.make(dir.path());
        const ToolResult r = tool({"check", dir.path().string()});
        EXPECT_EQ(r.status, f.status) << f.what << "\n" << r.out;
        const auto lines = problem_lines(r.out);
        // Guards lines[0] below. Only the first line, and the second where detail is set, is
        // compared; further lines are not checked.
        ASSERT_FALSE(lines.empty()) << f.what;
        EXPECT_EQ(lines[0].rfind(f.line, 0), 0u) << f.what << "\n" << r.out;
        if (f.detail) {
            ASSERT_GE(lines.size(), 2u) << f.what;
            EXPECT_EQ(lines[1].rfind(f.detail, 0), 0u) << f.what << "\n" << r.out;
        }
    }
}

TEST(Check, AnUnreadableLevelStillHasItsFixedFilesChecked) {
    TempDir dir;
    copy_demo(dir.path());
    // Nothing the level names can be looked up now, but the files the runtime needs for any level
    // can. The missing zombie file must therefore still be reported, after the level's own error.
    write_file(dir.path() / "game.umg", std::string("short"));
    fs::remove(dir.path() / "data/Objekte/Z_1.umo");
    const ToolResult r = tool({"check", dir.path().string()});
    EXPECT_EQ(r.status, 1);
    const auto lines = problem_lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0].rfind("game.umg: error: the level: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("data/Objekte/Z_1.umo: error: the zombies: missing", 0), 0u);
}

// Edits that work but cannot show: each one warning line, status 0.
TEST(Check, WarnsAboutEditsThatCannotShow) {
    // Returns a function that finds the light in a given level, hence the double call
    // light("Fackel")(g). The name is captured by value because the inner function outlives the
    // parameter, and the return type is spelt out so that edits reach the level's light and not a
    // copy.
    const auto light = [](const std::string& name) {
        return [name](GameFile& g) -> TLicht& {
            for (auto& l : g.lichter) {
                if (l->name == name) return *l;
            }
            throw std::runtime_error("no light " + name);
        };
    };
    // The lines here are complete texts, unlike the prefixes in the table of faults.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::vector<std::string> lines;
    } cases[] = {
        {"the torch's colour, which its flicker sets",
         [&](const fs::path& d) {
             edit_level(d, [&](GameFile& g) { light("Fackel")(g).color = {0, 0, 255, 255}; });
         },
         {"game.umg: warning: lichter[2] \"Fackel\" color: overwritten by animationen[1] "
          "\"Fackel.Flackern\", whose colour keys never give it: edit the keys instead"}},
        {"the crystal's light moved",
         [&](const fs::path& d) {
             // Two animations drive this light's position, and the one warning has to name both.
             edit_level(d, [&](GameFile& g) { light("Kammer.Kristall")(g).pos[1] += 1; });
         },
         {"game.umg: warning: lichter[4] \"Kammer.Kristall\" pos: overwritten by "
          "animationen[7] \"Kristall.Puls\", animationen[8] \"Kristall.Erwachen\", whose "
          "position keys never give it: edit the keys instead"}},
        {"a sixth light switched on",
         [&](const fs::path& d) {
             // Setting sektion to 0 switches this light on. It stands at index 5, behind the five
             // lights the renderer takes, so it is the one left out.
             edit_level(d, [&](GameFile& g) { light("Uhr")(g).sektion = 0; });
         },
         {"game.umg: warning: lichter[5] \"Uhr\": never applied: the renderer lights the scene "
          "with the first 5 lights only"}},
        {"an object file nothing reads",
         [](const fs::path& d) {
             // A copy of a readable object file, so its name and place are the only reason for the
             // warning.
             fs::copy_file(d / "data/Objekte/G_1.umo", d / "data/Objekte/crate.umo");
         },
         {"data/Objekte/crate.umo: warning: not read: from data/Objekte the runtime reads only "
          "the weapon's and the zombie's files; a level object takes its mesh from \"mesh\" in "
          "the level's JSON"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        copy_demo(dir.path());
        c.make(dir.path());
        const ToolResult r = tool({"check", dir.path().string()});
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.out;
        // Compares the two lists whole, so an extra line fails as much as a changed word.
        EXPECT_EQ(problem_lines(r.out), c.lines) << c.what << "\n" << r.out;
        // Pins the singular "1 warning" next to the plural "0 errors".
        EXPECT_NE(r.out.find("files checked, 0 errors, 1 warning\n"), std::string::npos) << r.out;
    }
}

}  // namespace umo::tooltest
