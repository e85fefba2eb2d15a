// Writes the seed corpus of every fuzz target into DIR/<target>/, small
// files made by the project's own writers.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "demo/demo_level.h"
#include "scene/game_file.h"
#include "tools/level_json.h"
#include "writers/binary_writer.h"
#include "writers/image_writers.h"
#include "writers/level_writers.h"
#include "writers/wav_writer.h"

namespace umo {
namespace {

using Bytes = std::vector<uint8_t>;
using Corpus = std::map<std::string, Bytes>;

// Copies the characters one for one, so bytes above 0x7F reach the seed unchanged. A literal
// passed here becomes a std::string first and would stop at its first zero byte, so binary seeds
// are built as Bytes instead.
Bytes text(const std::string& s) {
    return {s.begin(), s.end()};
}

// Makes a flat 10 by 10 quad centred on x = z = 0 at height y. The corners count points from 1,
// and the two triangles share points 1 and 3. The other two numbers of a corner follow x and z
// from 0 to 1000: the point at x = 5, z = -5 gets 1000, 0.
std::unique_ptr<TObjekt> square(Random& random, const std::string& name, double y) {
    auto o = std::make_unique<TObjekt>(random);
    o->name = name;
    o->punkte = {{-5, y, -5}, {5, y, -5}, {5, y, 5}, {-5, y, 5}};
    o->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    o->flache = {{Corner{1, 0, 0}, Corner{2, 1000, 0}, Corner{3, 1000, 1000}},
                 {Corner{1, 0, 0}, Corner{3, 1000, 1000}, Corner{4, 0, 1000}}};
    // One normal for each triangle, whereas normals above has one for each point.
    o->flachnormals = {{0, 1, 0}, {0, 1, 0}};
    o->texture = 0;
    return o;
}

// The order of the pushes matters: other code here picks objects and animations by index. Objects
// are 0 Player, 1 Ground, 2 Marker; animations are 0 Lift (poses) and 1 Bend (point lists).
GameFile small_level(Random& random, const std::string& demo_texture) {
    GameFile g;
    g.clear_color = {0.25, 0.5, 0.75};
    auto player = std::make_unique<TObjekt>(random);
    player->name = "Player";
    player->setpos(0, 2, 0);
    g.objekte.push_back(std::move(player));
    auto ground = square(random, "Ground", 0);
    ground->boden = true;
    ground->listed = true;
    g.objekte.push_back(std::move(ground));
    auto marker = square(random, "Marker", 0.5);
    marker->wall = true;
    marker->setpos(2, 1, -3);
    g.objekte.push_back(std::move(marker));

    auto light = std::make_unique<TLicht>();
    light->name = "Sun";
    light->spot = true;
    light->enabled = true;
    light->color = {200, 180, 160, 255};
    g.lichter.push_back(std::move(light));
    auto tex = std::make_unique<TTexture>();
    tex->def = true;
    tex->name = "stone";
    tex->pfad1 = demo_texture;
    g.texturen.push_back(std::move(tex));

    auto lift = std::make_unique<TAnimation>(random);
    lift->name = "Lift";
    lift->objekt = "Ground";
    lift->art = 1;
    lift->always = true;
    lift->active = true;
    // pos, color, keys and fade hold two entries each; keep their lengths equal when adding a
    // step.
    lift->pos = {{0, 1, 0, 0, 90, 0}, {0, 0, 0, 0, 0, 0}};
    lift->color = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    lift->keys = {400, 600};
    lift->fade = {2, 0};
    g.animationen.push_back(std::move(lift));
    auto bend = std::make_unique<TAnimation>(random);
    bend->name = "Bend";
    bend->objekt = "Marker";
    bend->art = 2;
    bend->keys = {300, 300};
    // Two full copies of point lists, one for each entry in keys. Both come from square, so they
    // have four points each, made at heights 0.5 and 0.
    bend->punkte = {g.objekte[2]->punkte, g.objekte[1]->punkte};
    g.animationen.push_back(std::move(bend));

    // Scripts go in as start, frame, keys. The script target runs script 0 once and then script 1
    // on each frame, and this order follows the same pattern.
    auto start = std::make_unique<TSkript>();
    start->code = {{1, 0, 0, 0, 0}, {554, 0, 0, 0, 0}, {529, 1, 0, 0, 0}};
    g.skripte.push_back(std::move(start));
    auto frame = std::make_unique<TSkript>();
    frame->code = {{1, 0, 0, 0, 0}, {102, 0, 1, 3, 0}, {547, 0, 0, 0, 0}, {530, 2, 0, 0, 0}};
    g.skripte.push_back(std::move(frame));
    auto keys = std::make_unique<TSkript>();
    keys->code = {{1, 0, 0, 0, 0}, {101, 1, 0, 0, 0}, {531, 2, 1, 0, 0}, {556, 1, 0, 0, 0}};
    g.skripte.push_back(std::move(keys));
    g.sounds.push_back({"data\\sounds\\G_1.wav", "Ground"});

    auto fog = std::make_unique<TFogger>(random);
    fog->pos = {1, 2, 3};
    fog->start = 5;
    fog->ende = 50;
    g.foggers.push_back(std::move(fog));
    // A second fogger left exactly as its constructor makes it, next to one with its fields set.
    g.foggers.push_back(std::make_unique<TFogger>(random));
    auto line = std::make_unique<TLine>();
    line->dicke = 3;
    line->punkte = {{0, 0, 0}, {1, 1, 1}, {2, 0, 1}};
    // These pairs count the three points from 0, unlike the corners in square, which count from 1.
    line->lines = {{0, 1}, {1, 2}};
    line->color = {200, 100, 50, 0};
    g.lines.push_back(std::move(line));
    return g;
}

// The demo level cut down to its smallest objects and transform animations.
GameFile small_demo(Random&) {
    GameFile g = demo::build_demo_level();
    std::vector<std::unique_ptr<TObjekt>> keep;
    // Object 0 is kept whatever its size. The move leaves a null pointer in its slot, so the sort
    // and the loop below must both start at 1.
    keep.push_back(std::move(g.objekte[0]));
    // Sorts by number of triangles. Being stable, it leaves objects of equal size in level order,
    // so the same ones are kept on each run.
    std::stable_sort(g.objekte.begin() + 1, g.objekte.end(), [](const auto& a, const auto& b) {
        return a->flache.size() < b->flache.size();
    });
    // Stops at eight objects: object 0 and up to seven of the smallest.
    for (size_t i = 1; i < g.objekte.size() && keep.size() < 8; ++i) {
        keep.push_back(std::move(g.objekte[i]));
    }
    g.objekte = std::move(keep);
    // Drops animations that carry point lists, which leaves the transform ones. Their object names
    // are not checked, so an animation may name an object that was cut.
    std::erase_if(g.animationen, [](const auto& a) { return !a->punkte.empty(); });
    return g;
}

// A picture the demo directory holds, so that levels beside it find it.
std::string demo_texture() {
    return demo::build_demo_level().texturen.at(0)->pfad1;
}

Corpus level_seeds() {
    // The fixed seed lets the level come out alike on each run; small_demo takes the generator but
    // draws nothing from it.
    Random random(1);
    return {{"small", write_game_file(small_level(random, demo_texture()))},
            {"demo_cut", write_game_file(small_demo(random))}};
}

Corpus object_seeds() {
    Random random(1);
    const auto ground = square(random, "Ground", 0);
    // An object with nothing but its constructor's values, for the case of a file without geometry
    // added.
    TObjekt empty(random);
    return {{"square", write_object_file(*ground)}, {"empty", write_object_file(empty)}};
}

Corpus animation_seeds() {
    Random random(1);
    // The texture path can be a dummy because only the two animations are written out.
    const GameFile g = small_level(random, "x");
    return {{"transform", write_animation_file(*g.animationen[0])},
            {"mesh", write_animation_file(*g.animationen[1])}};
}

// The quad has a trailing blank, an exponent (-2e1) and a stray word after a face. The other seed
// has CRLF line ends and a face that uses point 1 three times.
Corpus obj_seeds() {
    return {{"quad", text("v 0 0 0\nv 1 0 0 \nv 1 1 0\nv 0 1.5 -2e1\nf 1 2 3\nf 1 3 4 x\n")},
            {"crlf", text("# comment\r\nv 1 2 3\r\nvn 0 1 0\r\nf 1 1 1\r\n")}};
}

// Negative indices count back from the latest entry: with four points read, -1 -2 -3 means points
// 4, 3 and 2. The second seed has a byte order mark, a tab, mixed line ends and a backslash that
// joins two lines into the face 1 2 3.
Corpus obj_import_seeds() {
    return {
        {"modelled", text("mtllib m.mtl\no Box\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0 0.5 0.5 0.5\n"
                          "vt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\nusemtl a\ns 1\n"
                          "f 1/1/1 2/2/1 3/3/1 4/-1/-1\nf -1//1 -2//1 -3//1\nusemtl b\nl 1 2\n")},
        {"continued", text("\xEF\xBB\xBFv 0 0 0\r\nv\t1 0 0 # x\r\nv 0 1 0\nf 1 \\\n 2 3\n")}};
}

// Some literals are split because a hex escape takes in every hex digit after it: without the
// break, \xBF followed by the D of Die would be read as one escape. The first text ends in an
// empty line, the second without a line end.
Corpus messages_seeds() {
    return {{"utf8", text("\xEF\xBB\xBF"
                          "Die Glocke l\xC3\xA4utet\r\nzweite\n\n")},
            {"cp1252", text("Gr\xFC\xDF"
                            "e \x80 und \x93"
                            "Anf\xFChrung\x94\nletzte")}};
}

// Gives three bytes for each pixel, row after row. The casts wrap modulo 256: pixel 7 has 280 for
// its first byte, stored as 24. Pictures of up to seven pixels don't wrap.
Bytes rgb(int32_t w, int32_t h) {
    Bytes out;
    for (int32_t i = 0; i < w * h; ++i) {
        out.insert(out.end(), {uint8_t(i * 40), uint8_t(255 - i * 20), uint8_t(i * 7)});
    }
    return out;
}

Corpus bmp_seeds() {
    return {{"rgb3x2", write_bmp24(3, 2, rgb(3, 2))}, {"rgb1x1", write_bmp24(1, 1, rgb(1, 1))}};
}

Corpus tga_seeds() {
    // Puts one byte ahead of the picture: 0 for the seeds named tga, 1 for umt32.
    auto flavoured = [](uint8_t flavour, Bytes b) {
        b.insert(b.begin(), flavour);
        return b;
    };
    // Four bytes for each of the 4 by 2 pixels.
    Bytes rgba(4 * 4 * 2, 0x80);
    Bytes rle = tga_header(4, 2, 24, 10);
    // Two run-length packets fill the eight pixels. 0x83 has the top bit set and repeats one
    // colour 3 + 1 times; 0x03 announces 3 + 1 plain pixels, hence the twelve bytes 4 to 15.
    rle.insert(rle.end(), {0x83, 1, 2, 3, 0x03, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    return {{"tga24", flavoured(0, write_tga(3, 2, 24, rgb(3, 2), "id"))},
            {"umt32", flavoured(1, write_tga(4, 2, 32, rgba))},
            {"tga_rle", flavoured(0, rle)}};
}

// 17 by 9 is one more than a multiple of 8 each way, so the blocks at the right and bottom edges
// are only partly filled.
Corpus jpeg_seeds() {
    return {{"rgb8x8", write_jpeg(8, 8, rgb(8, 8))},
            {"rgb17x9", write_jpeg(17, 9, rgb(17, 9), 50)}};
}

Corpus material_seeds() {
    return {{"rgb8x8", write_material_file(write_jpeg(8, 8, rgb(8, 8)))}};
}

// The second pack's entries are not pictures: they have 3, 0 and 1 bytes, so a walk has to get
// past an empty entry.
Corpus pack_seeds() {
    return {{"two", write_texture_pack({write_jpeg(2, 2, rgb(2, 2)), write_jpeg(3, 1, rgb(3, 1))})},
            {"lengths", write_texture_pack({{1, 2, 3}, {}, {4}})}};
}

Corpus wav_seeds() {
    const Bytes samples = pcm16_bytes({100, -200, 300, -400, 500, -600});
    BinaryWriter f;
    // Four raw bytes for each float; 1.5 lies beyond the full scale of 1.
    for (float v : {0.5f, -0.25f, 1.5f}) f.bytes(&v, 4);
    // 24 bytes: a two-byte length of 22, then the 22 bytes it counts. Change both together.
    Bytes ext = {22, 0, 24,   0, 0x3F, 0, 0, 0,    1, 0,    0,    0,
                 0,  0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    // stereo8 has five bytes, which is two and a half frames. six_channels has a LIST chunk of odd
    // length ahead of its data, and its 36 data bytes make two frames of 6 times 3 bytes.
    return {{"mono16", write_wav_file(1, 22050, 16, samples)},
            {"stereo8", write_wav_file(2, 11025, 8, {1, 2, 3, 4, 5})},
            {"mono24", write_wav_file(1, 48000, 24, {1, 2, 3, 4, 5, 6})},
            {"float",
             write_riff_wave({{"fmt ", wav_fmt_body(3, 1, 8000, 32), {}}, {"data", f.data(), {}}})},
            {"six_channels", write_riff_wave({{"fmt ", wav_fmt_body(0xFFFE, 6, 44100, 24, ext), {}},
                                              {"LIST", {'I', 'N', 'F', 'O', 'x'}, {}},
                                              {"data", Bytes(36, 0x40), {}}})}};
}

// Writes the instructions back to back with no header, five 32-bit numbers each, which matches the
// 20 bytes the script target reads at a time.
Bytes instructions(const std::vector<Instruction>& code) {
    BinaryWriter out;
    for (const Instruction& ins : code) {
        for (int32_t v : ins) out.i32(v);
    }
    return out.data();
}

// The row starting with 0 ends a script, so "actions" gives the script target two scripts, one for
// start and one for the frames. "conditions" has no such row and stays a single script.
Corpus script_seeds() {
    return {{"actions", instructions({{1, 0, 0, 0, 0},
                                      {529, 2, 0, 0, 0},
                                      {531, 1, 3, 0, 0},
                                      {547, 0, 0, 0, 0},
                                      {554, 1, 0, 0, 0},
                                      {0, 0, 0, 0, 0},
                                      {1, 0, 0, 0, 0},
                                      {102, 0, 1, 3, 0},
                                      {530, 0, 0, 0, 0}})},
            {"conditions", instructions({{1, 0, 0, 0, 0},
                                         {101, 4, 0, 0, 0},
                                         {103, 1, 2, 0, 0},
                                         {104, 0, 0, 0, 0},
                                         {105, 1, 0, 0, 0},
                                         {556, 0, 0, 0, 0},
                                         {1, 0, 0, 0, 0},
                                         {537, 2, 1, 0, 0},
                                         {559, 1, 0, 0, 0}})}};
}

std::string json_text(const Json& j) {
    std::ostringstream out;
    write_level_json(out, j);
    return out.str();
}

// dump's JSON of the level, object and animation seeds, and of an OBJ file.
Corpus json_build_seeds() {
    Random random(1);
    const GameFile g = small_level(random, demo_texture());
    TObjekt obj(random);
    obj.loadobj(text("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"), "m.obj");
    // The json_build target tries each document as all three kinds of file, so each seed also
    // serves as a wrong kind for the others.
    return {{"level", text(json_text(game_file_json(g)))},
            {"object", text(json_text(object_file_json(*g.objekte[1])))},
            {"animation", text(json_text(animation_file_json(*g.animationen[1])))},
            {"obj", text(json_text(obj_import_json(obj)))}};
}

// Records as the recorder writes them: start-up clock readings, mouse moves
// and frames with keys held by place and by printed letter.
Corpus input_record_seeds() {
    // Frame times step by 17. The second record moves the mouse to 960, 540 on a 64 by 48 screen,
    // well outside it, and has a comment line.
    return {{"walk", text("umo-input 1\nseed 7\nscreen 320 240\nclock 5000\nclock 5012\n"
                          "mouse 160 120\nframe 5100 W\nmouse 170 118\nframe 5117 W Shift\n"
                          "frame 5134 A MouseLeft\nframe 5151 printed:B\nframe 5168 E R\n"
                          "frame 5185 Ctrl S D\n")},
            {"escape", text("umo-input 1\n# by hand\nseed 0\nscreen 64 48\nmouse 960 540\n"
                            "frame 10 W\nframe 27 W\nframe 44 Escape\n")}};
}

// The map's keys become file names. Files already in the folder under other names stay there.
void write_corpus(const std::filesystem::path& dir, const Corpus& corpus) {
    std::filesystem::create_directories(dir);
    for (const auto& [name, bytes] : corpus) write_bytes_file((dir / name).string(), bytes);
}

}  // namespace
}  // namespace umo

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    using namespace umo;
    const Corpus levels = level_seeds();
    // The keys are the folder names below DIR. All seeds are built here before the first is
    // written, so a builder that throws leaves no half-written corpus.
    const std::map<std::string, Corpus> corpora = {
        {"game_file", levels},
        {"game_file_disk", levels},
        {"level_frames", levels},
        {"object_file", object_seeds()},
        {"obj", obj_seeds()},
        {"animation_file", animation_seeds()},
        {"obj_import", obj_import_seeds()},
        {"messages", messages_seeds()},
        {"bmp", bmp_seeds()},
        {"tga", tga_seeds()},
        {"jpeg", jpeg_seeds()},
        {"material", material_seeds()},
        {"pack", pack_seeds()},
        {"wav", wav_seeds()},
        {"script", script_seeds()},
        {"json_build", json_build_seeds()},
        {"input_record", input_record_seeds()},
        {"replay", input_record_seeds()},
    };
    for (const auto& [target, corpus] : corpora) write_corpus(out / target, corpus);
    return 0;
}
