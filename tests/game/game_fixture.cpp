/*
 * Gives the game tests a small, predictable world. A temporary directory is filled with tiny
 * meshes, animations, pictures and sounds as soon as it is constructed, so the data is on disk by
 * the time build() hands its path to the game module. Random draws come from queues the test
 * fills, and time moves only when the test advances the clock. A test places its markers around
 * the player, calls build(), and then either runs whole frames or calls single steps of the
 * module.
 */
#include "game/game_fixture.h"

#include <AL/al.h>

#include <cmath>
#include <numbers>

#include "writers/binary_writer.h"
#include "writers/image_writers.h"
#include "writers/level_writers.h"
#include "writers/wav_writer.h"

namespace umo::test {

namespace fs = std::filesystem;

namespace {

// One triangle with both normal lists.
TObjekt triangle(Random& random, int32_t texture) {
    TObjekt o(random);
    o.pos = kMeshFilePos;
    o.texture = texture;
    o.punkte = {{0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0}};
    o.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    o.flachnormals = {{0, 0, 1}};
    // Corners name their vertices counting from 1, so 1, 2 and 3 are the three entries of punkte.
    o.flache = {Face{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 0, 1000}}};
    return o;
}

// Two keys: length ms, then 0. Transform keys for the weapon, mesh poses
// for the zombies (the triangle lifted to kZombiePoseY at the end, at the
// depth z that tells the animation apart).
TAnimation two_keys(Random& random, int32_t length, bool mesh, double z = 0) {
    TAnimation a(random);
    a.art = mesh ? 2 : 1;
    // Keys stand latest first: index 0 of every per-key list belongs to the time length, index 1
    // to time 0.
    a.keys = {length, 0};
    a.fade = {0, 0};
    a.pos = {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    if (mesh) {
        const std::vector<realo> lifted{
            {0, kZombiePoseY, z}, {0.1, kZombiePoseY, z}, {0, kZombiePoseY + 0.1, z}};
        const std::vector<realo> rest{{0, 0, z}, {0.1, 0, z}, {0, 0.1, z}};
        // The order must match keys: lifted is the pose at the end of the pass, rest the one at
        // its start.
        a.punkte = {lifted, rest};
        a.fnormals = {{{0, 0, 1}}, {{0, 0, 1}}};
        a.normals = {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}};
    }
    return a;
}

// A 2 x 2 picture as a material file.
std::vector<uint8_t> tiny_material() {
    const std::vector<uint8_t> rgb{200, 50, 50, 50, 200, 50, 50, 50, 200, 200, 200, 200};
    return write_material_file(write_jpeg(2, 2, rgb));
}

// Mono 16-bit, 22050 Hz, one second of a quiet tone.
std::vector<uint8_t> one_second_wav() {
    std::vector<int16_t> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i) {
        // 0.05 radians a sample is about 175 Hz at 22050 samples a second.
        samples[i] = static_cast<int16_t>(1000 * std::sin(static_cast<double>(i) * 0.05));
    }
    return write_wav_file(1, 22050, 16, pcm16_bytes(samples));
}

int32_t weapon_length(int32_t n) {
    if (n == 1) return kAlwaysLength;
    if (n == 3) return kShotLength;
    return kWeaponAnimLength;
}

int32_t zombie_length(int32_t n) {
    switch (n) {
        case 1:
            return kZombieWalkLength;
        case 5:
        case 9:
            return kZombieStartledLength;
        case 6:
            return kZombieAttackLength;
        case 10:
        case 11:
            return kZombieKickedLength;
        default:
            return kZombieDyingLength;
    }
}

}  // namespace

void write_game_data(const fs::path& dir) {
    Random random(1);
    const fs::path data = dir / "data";
    for (const char* sub : {"Objekte", "Material", "Animationen", "sounds"}) {
        fs::create_directories(data / sub);
    }
    for (int n = 1; n <= 8; ++n) {
        write_bytes_file((data / "Objekte" / ("G_" + std::to_string(n) + ".umo")).string(),
                         write_object_file(triangle(random, 77)));
    }
    write_bytes_file((data / "Objekte" / "Z_1.umo").string(),
                     write_object_file(triangle(random, 88)));
    const auto utex = tiny_material();
    for (const char* name : {"G_1", "G_2", "G_3", "G_4", "Z_1", "Z_2", "Z_3"}) {
        write_bytes_file((data / "Material" / (std::string(name) + ".utex")).string(), utex);
    }
    for (int n = 1; n <= 12; ++n) {
        write_bytes_file((data / "Animationen" / ("G_" + std::to_string(n) + ".anim")).string(),
                         write_animation_file(two_keys(random, weapon_length(n), false)));
    }
    // The depth differs per file, 0.005 for Z_5 for example, while the triangle is otherwise the
    // same.
    for (int n = 1; n <= 11; ++n) {
        write_bytes_file(
            (data / "Animationen" / ("Z_" + std::to_string(n) + ".anim")).string(),
            write_animation_file(two_keys(random, zombie_length(n), true, zombie_pose_z(n))));
    }
    const auto wav = one_second_wav();
    for (const char* name : {"G_1", "G_2", "G_3", "G_4", "Z_1", "Z_2", "Z_3", "P_1"}) {
        write_bytes_file((data / "sounds" / (std::string(name) + ".wav")).string(), wav);
    }
}

GameDir::GameDir() : TempDir("umo-game") {
    write_game_data(path());
}

// Values are appended to the range's own queue, so draws from one range never use up those of
// another.
void ScriptedRandom::queue(int32_t range, std::vector<int32_t> values) {
    for (int32_t v : values) queued_[range].push_back(v);
}

// The range is recorded even when nothing is queued. After queue(8, {3, 5}) three draws from 8
// give 3, 5 and 0.
int32_t ScriptedRandom::next(int32_t range) {
    asked.push_back(range);
    auto& q = queued_[range];
    if (q.empty()) return 0;
    const int32_t v = q.front();
    q.pop_front();
    return v;
}

namespace {
// The tests run on OpenAL Soft's null device wherever they are started from.
bool null_audio_driver() {
    // The last argument 0 keeps a value already set in the environment; the call then still
    // returns 0.
    return setenv("ALSOFT_DRIVERS", "null", 0) == 0;
}
}  // namespace

GameTest::GameTest() {
    // The driver has to be chosen before init_audio opens a device.
    null_audio_driver();
    audio = init_audio(platform);
    world.random = Random([this](int32_t range) { return rng.next(range); });
    // The player must be the first object added, because player() reads index 0.
    TObjekt& p = world.add_objekt();
    p.name = "Player";
}

GameTest::~GameTest() {
    // ki was built on *vrask, so it goes first.
    ki.reset();
    vrask.reset();
}

TObjekt& GameTest::add_marker(double x, double z, double heading) {
    TObjekt& m = world.add_objekt();
    m.wall = true;
    m.setpos(x, 0, z);
    m.setrot(0, heading, 0);
    return m;
}

// The bearing is the direction from o to from, so o lies the opposite way, hence the minus signs.
// With from at the origin, bearing 90 and dist 2 put o at x = -2, z = 0. The height and rotation
// of o stay as they are.
void GameTest::place_at_bearing(const TObjekt& from, TObjekt& o, double bearing, double dist) {
    const double r = bearing * std::numbers::pi / 180.0;
    o.pos[0] = from.pos[0] - dist * std::sin(r);
    o.pos[2] = from.pos[2] - dist * std::cos(r);
}

// Uses the player's position at the time of the call; moving the player later does not move the
// marker.
TObjekt& GameTest::add_marker_at_bearing(double bearing, double dist, double heading) {
    TObjekt& m = add_marker(0, 0, heading);
    place_at_bearing(player(), m, bearing, dist);
    return m;
}

void GameTest::build() {
    vrask = std::make_unique<TVrask>(world, platform, orender, *audio, dir.path());
    ki = std::make_unique<TKI>(world, platform, orender, *vrask, animationaction);
}

void GameTest::frame() {
    animationaction.action();
    // Life is tested once, before the three steps, so lifecheck still runs in the frame where Ki
    // takes the last of it. At 0 or below only the animations go on.
    if (world.life > 0) {
        vrask->diverses();
        ki->Ki();
        vrask->lifecheck();
    }
}

void GameTest::frames(int n, uint32_t ms_each) {
    for (int i = 0; i < n; ++i) {
        // The clock moves before the frame, so frames(1, 600) runs one frame that already sees the
        // time 600 ms later.
        platform.advance(ms_each);
        frame();
    }
}

bool GameTest::playing(TVrask::Wav w) const {
    // Starting from 0, which is not AL_PLAYING, a query that writes nothing reads as not playing.
    ALint state = 0;
    alGetSourcei(audio->sounds().source(*vrask->wavs[static_cast<size_t>(w)]), AL_SOURCE_STATE,
                 &state);
    return state == AL_PLAYING;
}

// Once the sounds are stopped, playing() tells only of those started afterwards. Needs build() to
// have made vrask.
void GameTest::silence() {
    for (auto& s : vrask->wavs) audio->sounds().stop(*s);
}

}  // namespace umo::test
