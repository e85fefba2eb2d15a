/*
 * Checks what build() adds to the world for the weapon: parts, materials, animations and sounds,
 * and how it finds their files. The parts are appended behind the level's own objects, so expected
 * indices are offsets from world.ob_l, vrask->tex_l and vrask->anim_l. Several tests add a level
 * item first to make those offsets differ from their smallest values. The last two tests alter the
 * data directory before build(), because that is when the files are read.
 */
#include <AL/al.h>
#include <GL/gl.h>

#include <array>
#include <optional>

#include "core/error.h"
#include "game/game_fixture.h"

namespace umo::test {

namespace {

// One expected row per weapon part, with k as its offset from world.ob_l. Empty optionals mean
// that the weapon table sets nothing and the value comes from elsewhere.
struct PartCase {
    int32_t k;
    const char* name;                               // null: the generated name stays
    int32_t parent;                                 // weapon part, or -1 for the player
    int32_t material;                               // G_n, or 0 for none
    std::optional<std::array<double, 3>> position;  // empty: from the file
    std::optional<std::array<double, 3>> rotation;  // empty: from the file, or 0 for pivots
    bool listed;
};

using P = std::array<double, 3>;

// Parents are offsets too, and may come later in the table: the barrel's chain runs 0, 4, 5, 9,
// 10, 11, 12, 13 and ends at the player. Parts 9 to 13 are pivots without a mesh.
const PartCase kParts[] = {
    {0, "G_Lauf", 4, 2, P{-0.11, 0.045, -0.2}, {}, true},
    {1, nullptr, 0, 2, P{0, 0, -0.01}, {}, true},
    {2, "G_Trommel1", 0, 1, P{0.02, 0.02, 0.01}, {}, true},
    {3, "G_Trommel2", 1, 1, P{0.02, 0.02, -0.005}, {}, true},
    {4, nullptr, 5, 2, {}, {}, true},
    {5, "G_Halter", 9, 2, P{0, 0, 0.19}, {}, true},
    {6, nullptr, 4, 2, P{-0.06, 0.06, -0.2}, {}, true},
    {7, nullptr, 4, 2, P{-0.06, 0.06, -0.21}, {}, true},
    {8, "G_Hand", 9, 3, P{0, 0, 0.19}, {}, false},
    {9, nullptr, 10, 0, P{0, 0.01, 0}, P{0, 0, 0}, false},
    {10, "G_always", 11, 0, P{0, 0.01, 0}, P{2.9, 0, 0}, false},
    {11, "G_go", 12, 0, P{0, 0.01, -0.02}, P{0, 0, 0}, false},
    {12, "G_shoot", 13, 0, P{0, 0.01, 0}, P{0, 0, 359.5}, false},
    {13, "G_Base", -1, 0, P{0.06, -0.15, -0.2}, P{9, 264, 2}, false},
    {14, "G_Hand2", 13, 3, P{-0.01, -0.8, 0.26}, P{-0.1, -0.3, 0}, true},
    {15, "$Bein", -1, 4, {}, {}, true},
};

class WeaponBuild : public GameTest {};

TEST_F(WeaponBuild, PartsFollowTheWeaponTable) {
    add_marker(5, 5, 0);
    build();
    EXPECT_EQ(vrask->gun, 1);
    EXPECT_EQ(world.ob_l, 2);  // the player and the marker came first
    EXPECT_EQ(vrask->tex_l, 0);
    for (const PartCase& c : kParts) {
        SCOPED_TRACE(c.k);
        const TObjekt& part = vrask->weapon_part(c.k);
        if (c.name) {
            EXPECT_EQ(part.name, c.name);
        } else {
            // rfind with position 0 matches only at the start, so this checks for the prefix
            // "Empty" of a generated name.
            EXPECT_EQ(part.name.rfind("Empty", 0), 0u);
        }
        // The player is object 0, which is why -1 maps to 0. With ob_l at 2, parent 4 is expected
        // as object 6.
        EXPECT_EQ(part.parent, c.parent < 0 ? 0 : world.ob_l + c.parent);
        // Materials count from 1 in the table and from tex_l in the world, so material 2 is tex_l
        // + 1; parts without one keep texture 0.
        EXPECT_EQ(part.texture, c.material == 0 ? 0 : vrask->tex_l + c.material - 1);
        // kMeshFilePos holds the position in its first three values and the rotation in the last
        // three.
        const P pos = c.position.value_or(P{kMeshFilePos[0], kMeshFilePos[1], kMeshFilePos[2]});
        const bool has_mesh = !part.punkte.empty();
        // A part with a mesh takes its rotation from the file unless the table gives one; a pivot
        // has no file to take it from.
        const P rot = c.rotation.value_or(
            has_mesh ? P{kMeshFilePos[3], kMeshFilePos[4], kMeshFilePos[5]} : P{0, 0, 0});
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(part.pos[static_cast<size_t>(i)], pos[static_cast<size_t>(i)]);
            EXPECT_DOUBLE_EQ(part.pos[static_cast<size_t>(i + 3)], rot[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(has_mesh, c.k < 9 || c.k > 13);
        EXPECT_FALSE(part.solid);
        EXPECT_EQ(part.listed, c.listed);
        // The flag and the OpenGL list must agree. Part 8 shows that a mesh alone does not imply a
        // list.
        EXPECT_EQ(part.list != 0 && glIsList(part.list), c.listed);
    }
}

TEST_F(WeaponBuild, MaterialsAreLoadedWithTheirFirstLayer) {
    world.add_texture();  // one level material before
    build();
    EXPECT_EQ(vrask->tex_l, 1);
    // Four weapon materials take 1 to 4 and the three zombie materials 5 to 7, which makes 8 with
    // the level's own.
    EXPECT_EQ(vrask->tex_l2, 5);
    ASSERT_EQ(world.texturen.size(), 8u);
    // Starts at 1 because texture 0 is the bare one added by this test, for which nothing was
    // loaded.
    for (size_t i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(world.texturen[i]->def);
        EXPECT_TRUE(glIsTexture(world.texturen[i]->tex[0]));
    }
}

TEST_F(WeaponBuild, AnimationsTargetTheirPartsAndOnlyTheFirstRuns) {
    world.add_animation();
    build();
    EXPECT_EQ(vrask->anim_l, 1);
    // Animations find their part by name, and each name here also stands in kParts, so renaming a
    // part means changing both.
    const char* targets[] = {"G_always", "G_go",    "G_shoot", "G_Halter", "G_Lauf", "G_Base",
                             "G_Hand",   "G_Hand2", "G_go",    "$Bein",    "G_Base", "G_go"};
    ASSERT_EQ(world.animationen.size(), 13u);
    for (int32_t i = 0; i < TVrask::kWeaponAnimations; ++i) {
        SCOPED_TRACE(i);
        const TAnimation& a = vrask->weapon_animation(i);
        EXPECT_EQ(a.objekt, targets[i]);
        // Animation 0 is the only one running after the build, and the only one flagged always;
        // the others wait for an action to start them.
        EXPECT_EQ(a.active, i == 0);
        EXPECT_EQ(a.always, i == 0);
        EXPECT_EQ(a.pingpong, i == 1);
    }
    EXPECT_EQ(vrask->weapon_animation(0).startframe, static_cast<int32_t>(platform.ticks()));
    // The tests for firing rely on this key: they advance the clock by kShotLength to let a shot
    // finish.
    EXPECT_EQ(vrask->weapon_animation(2).keys[0], kShotLength);
    EXPECT_EQ(world.game_animationen.size(), 11u);
}

TEST_F(WeaponBuild, SoundsHaveTheirGainsAndPitches) {
    build();
    struct Expect {
        TVrask::Wav w;
        const char* file;
        float gain, pitch;
    };
    const Expect table[] = {
        {TVrask::wav_shot, "G_1.wav", 0.4f, 1.3f}, {TVrask::wav_reload, "G_2.wav", 2, 1},
        {TVrask::wav_click, "G_3.wav", 1, 1},      {TVrask::wav_startled_a, "Z_1.wav", 2, 1},
        {TVrask::wav_startled_b, "Z_2.wav", 2, 1}, {TVrask::wav_kick, "G_4.wav", 3, 1},
        {TVrask::wav_stagger, "Z_3.wav", 1, 1},    {TVrask::wav_blow, "P_1.wav", 4, 1},
    };
    // Stops the test before the enum values are used as indices into a shorter vector.
    ASSERT_EQ(vrask->wavs.size(), 8u);
    for (const Expect& e : table) {
        SCOPED_TRACE(e.file);
        const TALSound& s = *vrask->wavs[static_cast<size_t>(e.w)];
        EXPECT_NE(s.ort.find(e.file), std::string::npos);
        EXPECT_FLOAT_EQ(static_cast<float>(s.gain), e.gain);
        EXPECT_FLOAT_EQ(static_cast<float>(s.speed), e.pitch);
        ALfloat gain = 0, pitch = 0;
        // Read back from the OpenAL source as well, since values stored in TALSound have no effect
        // until they are set there.
        alGetSourcef(audio->sounds().source(s), AL_GAIN, &gain);
        alGetSourcef(audio->sounds().source(s), AL_PITCH, &pitch);
        EXPECT_FLOAT_EQ(gain, e.gain);
        EXPECT_FLOAT_EQ(pitch, e.pitch);
    }
}

TEST_F(WeaponBuild, FileNamesAreFoundWhateverTheirCase) {
    // One directory and one file are renamed, so both levels of the path have to be matched
    // regardless of case.
    std::filesystem::rename(std::filesystem::path(dir.path()) / "data" / "Objekte",
                            std::filesystem::path(dir.path()) / "data" / "OBJEKTE");
    std::filesystem::rename(std::filesystem::path(dir.path()) / "data" / "sounds" / "G_1.wav",
                            std::filesystem::path(dir.path()) / "data" / "sounds" / "g_1.WAV");
    build();
    EXPECT_FALSE(vrask->weapon_part(0).punkte.empty());
    ALint size = 0;
    alGetBufferi(audio->sounds().buffer(*vrask->wavs[TVrask::wav_shot]), AL_SIZE, &size);
    // AL_SIZE counts bytes, so this expects 44100 and shows that the renamed file's samples really
    // reached the buffer.
    EXPECT_EQ(size, 22050 * 2);
}

TEST_F(WeaponBuild, AMissingMeshFileFailsNamingIt) {
    std::filesystem::remove(std::filesystem::path(dir.path()) / "data" / "Objekte" / "G_5.umo");
    try {
        build();
        // Reached only if build() does not throw; other exception types pass the handler by and
        // fail the test as well.
        FAIL() << "built without G_5.umo";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("G_5.umo"), std::string::npos) << e.what();
    }
}

}  // namespace

}  // namespace umo::test
