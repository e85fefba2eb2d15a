/*
 * Builds a small level in memory and on disk, then drives a streamer over it one step at a time
 * from the test's own thread. Sets and objects come first, then the pack and the lists, and only
 * then the first use of the streamer, which fixes the level's object and sector bounds. A step
 * that starts a decode must be followed by a wait that runs its hand-over before the next step.
 */
#include "streaming/stream_fixture.h"

#include <GL/gl.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "render/display_list.h"
#include "render/image/texture_pack.h"
#include "render/texture_loader.h"
#include "writers/image_writers.h"

namespace umo::test {

namespace fs = std::filesystem;

std::vector<uint8_t> solid_jpeg(Rgb colour, int32_t size) {
    std::vector<uint8_t> rgb;
    for (int32_t i = 0; i < size * size; ++i) rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    return write_jpeg(size, size, rgb);
}

uint32_t create_test_texture() {
    const uint8_t white[4] = {255, 255, 255, 255};
    return create_texture(1, 1, GL_RGBA, white);
}

uint32_t texture_bound_by(uint32_t list) {
    // Unit 1 is emptied first, so a list that binds nothing there gives 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glCallList(list);
    // Selected again because the list may have switched units.
    glActiveTexture(GL_TEXTURE1);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return static_cast<uint32_t>(bound);
}

StreamTest::StreamTest() {
    world.add_objekt().name = "player";
}

StreamTest::~StreamTest() {
    streamer_.reset();
}

int32_t StreamTest::add_set(const std::string& pfad1, Rgb colour) {
    TTexture& t = world.add_texture();
    t.pfad1 = pfad1;
    t.def = true;
    // Entries count only sets with a pack entry, so an index into entries can be lower than the
    // set's index.
    if (has_pack_entry(pfad1)) entries.push_back(solid_jpeg(colour));
    return static_cast<int32_t>(world.texturen.size()) - 1;
}

TObjekt& StreamTest::add_object(int32_t sector, int32_t texture, bool wall) {
    TObjekt& o = world.add_objekt();
    o.sector = sector;
    o.texture = texture;
    o.wall = wall;
    o.name = "o" + std::to_string(world.objekte.size() - 1);
    max_sector = std::max(max_sector, sector);
    return o;
}

void StreamTest::write_pack() {
    const std::vector<uint8_t> pack = write_texture_pack(entries);
    std::ofstream(dir.file("textures.ums"), std::ios::binary)
        .write(reinterpret_cast<const char*>(pack.data()),
               static_cast<std::streamsize>(pack.size()));
    world.have_texture_pack = true;
}

void StreamTest::compile_lists() {
    for (size_t i = 1; i < world.objekte.size(); ++i) {
        world.objekte[i]->listed = true;
        compile_display_list(orender, *world.objekte[i]);
    }
}

TextureStreamer& StreamTest::streamer(int32_t ob_l) {
    if (!streamer_) {
        // An exclusive end: the player and three objects give 4, so objects 1 to 3 are covered.
        // Later calls ignore the argument.
        world.ob_l = ob_l < 0 ? static_cast<int32_t>(world.objekte.size()) : ob_l;
        streamer_ =
            std::make_unique<TextureStreamer>(world, platform, orender, dir.path(), max_sector);
        streamer_->stream_state = StreamState::idle;  // as start-up leaves it
    }
    return *streamer_;
}

bool StreamTest::wait_hand_over() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (platform.run_pending_calls() == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::vector<int32_t> StreamTest::stream_until_idle(int max_steps) {
    std::vector<int32_t> requested;
    for (int i = 0; i < max_steps; ++i) {
        streamer().Nachlader();
        // A step that uploads one picture and requests the next is still decoding, so the loop
        // goes on.
        if (streamer().stream_state != StreamState::decoding) break;
        requested.push_back(streamer().stream_texture);
        captions.push_back(platform.caption());
        if (!wait_hand_over()) {
            ADD_FAILURE() << "no hand-over for texture " << requested.back();
            break;
        }
    }
    return requested;
}

}  // namespace umo::test
