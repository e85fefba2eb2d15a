#include "app/level_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "audio/audio_device.h"
#include "core/random.h"
#include "platform/fake_platform.h"
#include "scene/game_file.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "writers/binary_writer.h"
#include "writers/image_writers.h"
#include "writers/level_writers.h"
#include "writers/wav_writer.h"

namespace umo {

namespace {

// A program directory with a game file of two materials whose images all
// exist on disk, so that every image loadit asks for gets a texture.
class LoaditDir : public test::TempDir {
  public:
    explicit LoaditDir(bool with_pack) : TempDir("umo-loadit") {
        const std::vector<uint8_t> rgb(2 * 2 * 3, 200);
        for (const char* tga : {"a.tga", "c.TGA", "e.jpg.tga"})
            write(tga, write_tga(2, 2, 24, rgb));
        for (const char* jpg : {"b.jpg", "d.tga.jpg"}) write(jpg, write_jpeg(2, 2, rgb));
        if (with_pack) write("textures.ums", write_texture_pack({}));

        Random random(3);
        GameFile g;
        g.objekte.push_back(std::make_unique<TObjekt>(random));
        for (const auto& paths : {std::array<const char*, 3>{"a.tga", "b.jpg", "c.TGA"},
                                  std::array<const char*, 3>{"x", "d.tga.jpg", "e.jpg.tga"}}) {
            auto t = std::make_unique<TTexture>();
            t->pfad1 = paths[0];
            t->pfad2 = paths[1];
            t->pfad3 = paths[2];
            g.texturen.push_back(std::move(t));
        }
        write("game.umg", write_game_file(g));
    }
};

}  // namespace

// Without the pack every image path but "x" is read from its file; with it
// only those ending in ".tga" exactly, the pack holding the others.
TEST(LevelLoader, WhichImagesComeFromTheirOwnFiles) {
    struct Case {
        bool with_pack;
        std::array<bool, 6> loaded;  // set 0 slots 0..2, set 1 slots 0..2
    };
    for (const Case c : {Case{false, {true, true, true, false, true, true}},
                         Case{true, {true, false, false, false, false, true}}}) {
        SCOPED_TRACE(c.with_pack ? "with the pack" : "without the pack");
        test::GlTestContext gl;
        const LoaditDir dir(c.with_pack);
        FakePlatform platform;
        World world;
        const std::unique_ptr<AudioDevice> audio = silent_audio(platform);
        LevelLoader loader(world, platform, *audio, dir.path());
        world.have_texture_pack = c.with_pack;
        loader.loadit(dir.file("game.umg"));

        EXPECT_TRUE(platform.message_boxes.empty()) << platform.message_boxes[0].text;
        ASSERT_EQ(world.texturen.size(), 2u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(world.texturen[i / 3]->tex[i % 3] != 0, c.loaded[i])
                << "set " << i / 3 << " slot " << i % 3;
        }
    }
}

// Each load replaces the level's sounds and deletes the sources of those it
// replaces: left behind, they would use up the library's few hundred sources
// and a later level would load silent.
TEST(LevelLoader, LoadingAgainDeletesTheSoundsItReplaces) {
    test::TempDir dir("umo-loadit");
    dir.write("messages.txt", {});
    dir.write("data/sounds/bell.wav", write_wav_file(1, 22050, 16, pcm16_bytes({1, 2, 3})));
    Random random(3);
    GameFile g;
    g.objekte.push_back(std::make_unique<TObjekt>(random));
    g.sounds.push_back({"data\\sounds\\bell.wav", ""});
    dir.write("game.umg", write_game_file(g));

    FakePlatform platform;
    World world;
    const std::unique_ptr<AudioDevice> audio = open_loopback_audio(platform);
    LevelLoader loader(world, platform, *audio, dir.path());
    for (int load = 0; load < 300; ++load) loader.loadit(dir.file("game.umg"));
    ASSERT_EQ(world.sounds.size(), 1u);
    EXPECT_NE(audio->sounds().source(*world.sounds[0]), 0u);
    EXPECT_TRUE(platform.message_boxes.empty());
}

}  // namespace umo
