/*
 * Runs the tool's check command on altered copies of the demo directory and compares what it
 * reports about playing the level. A table pairs an edit with the exit status and the start of
 * each expected line; a loop copies the demo, applies the edit, runs the command and compares line
 * by line. A second test edits one directory twice in a row and searches the raw output for bounds
 * worked out from an object's points and place. The expected texts hold indexes and numbers from
 * the demo level, so a change to the demo can break them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/file_io.h"
#include "tool_fixture.h"

namespace umo::tooltest {

namespace {

// Drops the last line whatever it says, so empty output and output of a single line both give an
// empty list.
std::vector<std::string> report_lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!lines.empty()) lines.pop_back();  // the summary
    return lines;
}

// Returns a reference into the level, so callers edit the animation in place. An unknown name
// throws, since an edit that changed nothing would leave the case testing the plain demo.
TAnimation& animation(GameFile& g, const std::string& name) {
    for (auto& a : g.animationen) {
        if (a->name == name) return *a;
    }
    throw std::runtime_error("no animation " + name);
}

// The first drawn object that is neither ground nor a child: moving it moves
// nothing else and leaves the ground as it was.
size_t free_object(const GameFile& g) {
    // Starts at 1 because objekte[0] is the player. The object found has at least one face, which
    // the callers that copy flache[0] rely on.
    for (size_t i = 1; i < g.objekte.size(); ++i) {
        const TObjekt& o = *g.objekte[i];
        if (o.visible && !o.boden && !o.wall && o.parent == -1 && !o.flache.empty()) return i;
    }
    throw std::runtime_error("no free object");
}

void edit_first_message(const fs::path& dir, const std::string& text) {
    std::vector<std::string> lines = read_text_lines((dir / "messages.txt").string());
    lines[0] = text;
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    write_file(dir / "messages.txt", all);
}

// One edit and the report it must cause. The entries of starts are compared as prefixes, but their
// number must equal the number of lines reported.
struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    int status;
    std::vector<std::string> starts;  // the start of each line reported, in order
};

void level(const fs::path& d, const std::function<void(GameFile&)>& edit) {
    edit_level(d, edit);
}

}  // namespace

// What the runtime plays around without a word: errors where it cannot run
// what the level asks (status 1), warnings where it draws something else.
TEST(CheckPlay, WhatTheRuntimeIgnoresOrCannotRunIsReported) {
    // Shared by the rows that expect an error on this animation; it ties them to index 5 in the
    // demo level.
    const std::string gate = "game.umg: error: animationen[5] \"Tor.Oeffnen\": ";
    const Case cases[] = {
        {"an animation's target misspelt",
         [](const fs::path& d) {
             level(d, [](GameFile& g) { animation(g, "Tor.Oeffnen").objekt = "tor"; });
         },
         1,
         {gate + "objekt \"tor\" names no object and no light (names are exact: objekte["}},
        {"keys that rise",
         [](const fs::path& d) {
             // Keys count down to 0, and the first is the length of a pass. With {0, 1600} that
             // length is 0.
             level(d, [](GameFile& g) { animation(g, "Tor.Oeffnen").keys = {0, 1600}; });
         },
         1,
         {gate + "keys[0] 0 is the length of one pass: every pass is over at once"}},
        {"keys that rise in the middle",
         [](const fs::path& d) {
             level(d, [](GameFile& g) {
                 TAnimation& a = animation(g, "Tor.Oeffnen");
                 // Three keys need three positions and three fades. Both lists grow by one here,
                 // so the rise from 800 to 1600 is the only fault left to report.
                 a.keys = {800, 1600, 0};
                 a.pos.push_back(a.pos.back());
                 a.fade.push_back(0);
             });
         },
         1,
         {gate + "keys[0] 800 is below keys[1] 1600: the keys must fall"}},
        {"one key",
         [](const fs::path& d) {
             level(d, [](GameFile& g) {
                 TAnimation& a = animation(g, "Tor.Oeffnen");
                 a.keys = {1600};
                 // Cut to match the single key, so that no line about differing counts joins the
                 // expected one.
                 a.pos.resize(1);
             });
         },
         1,
         {gate + "it has 1 key: at least two are needed, and nothing moves"}},
        {"fewer positions than keys",
         [](const fs::path& d) {
             level(d, [](GameFile& g) { animation(g, "Tor.Oeffnen").pos.resize(1); });
         },
         1,
         {gate + "pos has 1 entries for 2 keys: the keys from keys[1] on do not play"}},
        {"an art that moves no object",
         [](const fs::path& d) {
             level(d, [](GameFile& g) { animation(g, "Tor.Oeffnen").art = 3; });
         },
         1,
         {gate + "art 3 moves no object, only lights"}},
        {"a last key above 0",
         [](const fs::path& d) {
             // The animation still has two falling keys, so this is a warning and the status stays
             // 0.
             level(d, [](GameFile& g) { animation(g, "Tor.Oeffnen").keys = {1600, 300}; });
         },
         0,
         {"game.umg: warning: animationen[5] \"Tor.Oeffnen\": the last key is 300, not 0"}},
        {"the player's start over nothing",
         [](const fs::path& d) {
             // The first three numbers are x, y and z, as the expected message repeats them.
             level(d, [](GameFile& g) { g.objekte[0]->pos = {5000, 1, 5000, 0, 90, 0}; });
         },
         1,
         {"game.umg: error: the player's start (5000, 1, 5000): no ground below: no face of an "
          "object with boden"}},
        {"the player's start on ground without boden",
         [](const fs::path& d) {
             level(d, [](GameFile& g) {
                 // The faces stay where they are; without boden none of them counts as ground
                 // under the start.
                 for (auto& o : g.objekte) o->boden = false;
             });
         },
         1,
         {"game.umg: error: the player's start (19, 1, 0): no ground below"}},
        {"the player's start under the ground",
         [](const fs::path& d) { level(d, [](GameFile& g) { g.objekte[0]->pos[1] = -3; }); },
         1,
         {"game.umg: error: the player's start (19, -3, 0): no ground below: the ground faces "
          "under it all lie above"}},
        {"characters the font does not have",
         [](const fs::path& d) { edit_first_message(d, "Hello! Ready? Caf\xc3\xa9!"); },
         0,
         {"messages.txt: warning: line 1 \"Hello! Ready? Caf\xc3\xa9!\": the HUD font has no '!' "
          "(U+0021): it is drawn as 'K'",
          "messages.txt: warning: line 1 \"Hello! Ready? Caf\xc3\xa9!\": the HUD font has no '?' "
          "(U+003F): it is drawn as '-'",
          "messages.txt: warning: line 1 \"Hello! Ready? Caf\xc3\xa9!\": the HUD font has no "
          "'\xc3\xa9' (U+00E9): it is drawn as '5'"}},
        {"an object far away",
         [](const fs::path& d) {
             // The expected text ends at "objekte[" because the index is whatever free_object
             // finds.
             level(d, [](GameFile& g) { g.objekte[free_object(g)]->pos[0] += 250000; });
         },
         0,
         {"game.umg: warning: objekte["}},
        {"an object far larger than the level",
         [](const fs::path& d) {
             level(d, [](GameFile& g) {
                 // Only x is stretched, so the object grows far beyond the level in one direction
                 // while its place stays the same.
                 for (realo& p : g.objekte[free_object(g)]->punkte) p = {p.x * 400, p.y, p.z};
             });
         },
         0,
         {"game.umg: warning: objekte["}},
        {"an object of very many faces",
         [](const fs::path& d) {
             level(d, [](GameFile& g) {
                 TObjekt& o = *g.objekte[free_object(g)];
                 // One more than the limit of 50000 faces. Repeating face 0 keeps every corner
                 // valid, and the normals are cleared because they belonged to the old list of
                 // faces.
                 o.flache.resize(50001, o.flache[0]);
                 o.flachnormals.clear();
             });
         },
         0,
         {"game.umg: warning: objekte["}},
        {"an object without a material",
         [](const fs::path& d) {
             level(d, [](GameFile& g) {
                 g.objekte[0]->texture = -1;  // the player: never drawn
                 // Only this object may be reported. The single expected line also proves that the
                 // player, given the same texture, is passed over.
                 g.objekte[1]->texture = -1;
             });
         },
         0,
         {"game.umg: warning: objekte[1] \"Hof.Weg\": texture -1 is outside texturen (32): it "
          "is drawn untextured"}},
    };
    for (const Case& c : cases) {
        // A new copy for each row keeps one edit from showing up in the next report.
        TempDir dir;
        copy_demo(dir.path());
        c.make(dir.path());
        const ToolResult r = tool({"check", dir.path().string()});
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out;
        const auto lines = report_lines(r.out);
        // Must hold before the loop below indexes both lists. A failure here leaves the test, so
        // later rows do not run.
        ASSERT_EQ(lines.size(), c.starts.size()) << c.what << "\n" << r.out;
        for (size_t i = 0; i < lines.size(); ++i) {
            // rfind with position 0 can match only at the very start, which makes this a prefix
            // test.
            EXPECT_EQ(lines[i].rfind(c.starts[i], 0), 0u) << c.what << "\n" << lines[i];
        }
    }
}

// The two warnings about an object's place give its bounds.
TEST(CheckPlay, AnObjectsPlaceIsToldWithItsBounds) {
    TempDir dir;
    copy_demo(dir.path());
    edit_level(dir.path(), [](GameFile& g) {
        TObjekt& o = *g.objekte[free_object(g)];
        // These points span x 0..1, y 0..2 and z 0..3. Added to the place (250000, 0, 10) they
        // give the bounds expected below: x 250000..250001, y 0..2, z 10..13.
        o.punkte = {{0, 0, 0}, {1, 2, 3}, {0, 2, 0}};
        o.flache = {{Corner{1, 0, 0}, Corner{2, 0, 0}, Corner{3, 0, 0}}};
        o.pos = {250000, 0, 10, 0, 0, 0};
    });
    const ToolResult r = tool({"check", dir.path().string()});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(": never seen: its bounds x 250000..250001, y 0..2, z 10..13 lie "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("and the view reaches 3000\n"), std::string::npos) << r.out;

    // Works on the directory already edited. The first edit left alone the flags free_object tests
    // and kept a face, so the same object is found again; its place (2, 0, 1) now gives x 2..3, y
    // 0..2, z 1..4.
    edit_level(dir.path(), [](GameFile& g) {
        TObjekt& o = *g.objekte[free_object(g)];
        o.pos = {2, 0, 1, 0, 0, 0};
        o.flache.resize(60000, o.flache[0]);
    });
    const ToolResult many = tool({"check", dir.path().string()});
    EXPECT_NE(many.out.find(": 60000 faces, more than 50000: drawn on a software renderer, it "
                            "alone lowers the frame rate (its bounds x 2..3, y 0..2, z 1..4)\n"),
              std::string::npos)
        << many.out;
}

}  // namespace umo::tooltest
