/*
 * Reads the generated demo's files back through the runtime's own readers and checks what the game
 * relies on: the level with its messages, pictures, fonts, sounds, meshes, animations and
 * materials. Most tests list a folder with files_in and load each file found, and the picture and
 * font tests go through decode. The files are shared by all tests, so nothing here may change
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "audio/wav_reader.h"
#include "core/file_io.h"
#include "core/random.h"
#include "demo/level_messages.h"
#include "demo_dir.h"
#include "render/glyph_cells.h"
#include "render/image/image_file.h"
#include "render/image/material_file.h"
#include "scene/animation.h"
#include "scene/objekt.h"
#include "tools/validate.h"

namespace umo::test {
namespace {

namespace fs = std::filesystem;

// Matches the folder at the start of the relative path, so files in its subfolders count too. An
// empty ext accepts every name; otherwise the name must be longer than ext.
std::vector<std::string> files_in(const std::string& folder, const std::string& ext) {
    std::vector<std::string> out;
    for (const auto& f : files_under(demo_dir())) {
        if (f.rfind(folder, 0) == 0 && f.size() > ext.size() &&
            f.compare(f.size() - ext.size(), ext.size(), ext) == 0) {
            out.push_back(f);
        }
    }
    return out;
}

// A failed decode is recorded without stopping the test, and the caller gets an empty image, so
// callers check its size or channels before reading pixels.
DecodedImage decode(const std::string& relative) {
    const std::string path = demo_file(relative);
    DecodeResult r = decode_image_file(image_kind(path), path, relative);
    EXPECT_TRUE(r.image) << relative << ": " << r.message.text;
    return r.image ? *r.image : DecodedImage{};
}

// Counts texels whose alpha is fully clear and fully opaque.
std::pair<size_t, size_t> clear_and_opaque(const DecodedImage& im) {
    size_t clear = 0, opaque = 0;
    // Alpha is every fourth byte from index 3, so the image must have four channels. Values
    // between 1 and 254 count as neither.
    for (size_t i = 3; i < im.pixels.size(); i += 4) {
        clear += im.pixels[i] == 0;
        opaque += im.pixels[i] == 255;
    }
    return {clear, opaque};
}

TEST(DemoFiles, TheLevelReadsBackAndValidatesWithItsMessages) {
    Random random(0);
    const GameFile g = read_game_file(demo_file("game.umg"), random);
    const auto messages = read_text_lines(demo_file("messages.txt"));
    EXPECT_EQ(messages, demo::level_messages());
    // The validator returns its complaints as a list; comparing with an empty one prints them on
    // failure.
    EXPECT_EQ(validate_game_file(g, &messages), std::vector<std::string>{});
}

TEST(DemoFiles, EveryPictureDecodes) {
    const auto pictures = files_in("data/Texturen/", "");
    // Without a lower bound, an empty folder would let the loop pass with nothing checked.
    ASSERT_GE(pictures.size(), 20u);
    for (const auto& f : pictures) {
        const DecodedImage im = decode(f);
        EXPECT_GE(im.width, 64) << f;
        EXPECT_GE(im.height, 64) << f;
    }
}

TEST(DemoFiles, TgaPicturesHaveHolesForTheAlphaTest) {
    for (const auto& f : files_in("data/Texturen/", ".tga")) {
        const DecodedImage im = decode(f);
        ASSERT_EQ(im.channels, 4) << f;
        const auto [clear, opaque] = clear_and_opaque(im);
        const size_t n = im.pixels.size() / 4;
        // For a 64 x 64 picture, n is 4096: more than 819 texels must be clear and more than 204
        // opaque.
        EXPECT_GT(clear, n / 5) << f;
        EXPECT_GT(opaque, n / 20) << f;
    }
}

TEST(DemoFiles, FontsAreWhiteGlyphsOnClearCellsOfTheirLayout) {
    struct Font {
        const char* file;
        int32_t cells;
    };
    for (const Font font :
         {Font{"data/material/font.tga", 10}, Font{"data/material/font2.umt", 80}}) {
        const DecodedImage im = decode(font.file);
        ASSERT_EQ(im.channels, 4) << font.file;
        // A remainder would make the cell width fractional and shift later glyphs out of their
        // cells.
        EXPECT_EQ(im.width % font.cells, 0) << font.file;
        const auto [clear, opaque] = clear_and_opaque(im);
        // The size is in bytes, four to a texel, so an eighth of it is half the texels.
        EXPECT_GT(clear, im.pixels.size() / 8) << font.file;
        EXPECT_GT(opaque, 0u) << font.file;
        for (size_t i = 0; i < im.pixels.size(); i += 4) {
            // The AND is 255 only when red, green and blue all are. Clear texels are held to this
            // too.
            ASSERT_EQ(im.pixels[i] & im.pixels[i + 1] & im.pixels[i + 2], 255) << font.file;
        }
    }
}

// The glyph font draws every character of the messages in the cell the HUD
// picks for it; each cell 0 .. 72 has ink, the unassigned ones none.
TEST(DemoFiles, GlyphCellsHoldTheCharactersTheHudPicksThem) {
    const DecodedImage im = decode("data/material/font2.umt");
    const int32_t cell_w = im.width / 80;
    // Counts the texels of one cell, over the full height, whose alpha is above 128.
    auto ink = [&](int32_t cell) {
        size_t n = 0;
        for (int32_t y = 0; y < im.height; ++y) {
            for (int32_t x = cell * cell_w; x < (cell + 1) * cell_w; ++x) {
                n += im.pixels[(static_cast<size_t>(y) * im.width + x) * 4 + 3] > 128;
            }
        }
        return n;
    };
    // The position in this string is the cell number: a is 0, A is 26, 1 is 52, 0 is 61, the space
    // 62 and the semicolon 72.
    const std::string drawn =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 -_:.,/=();";
    for (size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_EQ(glyph_cell(static_cast<char16_t>(drawn[k])), static_cast<int32_t>(k));
        // The space has a cell of its own but nothing to draw, so only its number is checked.
        if (drawn[k] != ' ') {
            EXPECT_GT(ink(static_cast<int32_t>(k)), 20u) << drawn[k];
        }
    }
    for (int32_t cell = static_cast<int32_t>(drawn.size()); cell < 80; ++cell)
        EXPECT_EQ(ink(cell), 0u);
    for (const auto& line : demo::level_messages()) {
        // Goes byte by byte, so a character outside ASCII in a message fails here as well.
        for (const char c : line) {
            EXPECT_NE(drawn.find(c), std::string::npos) << "'" << c << "' in: " << line;
        }
    }
}

TEST(DemoFiles, EverySoundIsMono16BitPcmWithSamples) {
    const auto sounds = files_in("data/sounds/", ".wav");
    ASSERT_GE(sounds.size(), 13u);
    for (const auto& f : sounds) {
        const WavResult r = read_wav_file(demo_file(f), f);
        ASSERT_TRUE(r.sound) << f << ": " << r.refusal.text;
        EXPECT_EQ(r.sound->format, WavFormat::MONO16) << f;
        EXPECT_EQ(r.sound->freq, 22050) << f;
        EXPECT_GT(r.sound->data.size(), 2000u) << f;
    }
}

TEST(DemoFiles, TheShootersMeshesAnimationsAndMaterialsLoad) {
    Random random(0);
    for (const auto& f : files_in("data/Objekte/", ".umo")) {
        TObjekt o(random);
        o.load(demo_file(f));
        EXPECT_GT(o.flachcount(), 0) << f;
    }
    for (const auto& f : files_in("data/Animationen/", ".anim")) {
        TAnimation a(random);
        a.load(demo_file(f));
        // Stops the test on a short list, which also keeps back() below from reading an empty one.
        ASSERT_GE(a.keys.size(), 2u) << f;
        EXPECT_EQ(a.keys.back(), 0) << f;
    }
    for (const auto& f : files_in("data/Material/", ".utex")) {
        EXPECT_GT(decode_material_file(demo_file(f), f).width, 0) << f;
    }
}

}  // namespace
}  // namespace umo::test
