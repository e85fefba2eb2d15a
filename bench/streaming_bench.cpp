// Sector texture streaming: for packs of 50 and 500 pictures of 512 x 512,
// the time from request to upload for a texture near the start and one near
// the end of the pack, and the main thread's time for the upload step
// (texture creation plus the rebuild of display lists). Then the upload's
// main-thread time in sectors of growing size where one object uses the
// streamed set: it should not grow with the sector. Last, the step with
// nothing to stream in levels of growing size: it should not grow at all.

#include <GL/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/texture_streamer.h"
#include "platform/fake_platform.h"
#include "render/display_list.h"
#include "render/gl_texture.h"
#include "render/orender.h"
#include "render/texture_loader.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "writers/image_writers.h"

namespace {

using namespace umo;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int32_t kSide = 512;
constexpr int kRuns = 7;
constexpr int kSceneryObjects = 20;
constexpr int kSceneryTriangles = 200;
constexpr int32_t kFarSector = 1000;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A picture with gradients and some grain, so that it compresses like a
// photographed texture rather than a flat colour.
std::vector<uint8_t> texture_jpeg(int variant) {
    std::vector<uint8_t> rgb(static_cast<size_t>(kSide) * kSide * 3);
    uint32_t grain = 777u + static_cast<uint32_t>(variant);
    for (int32_t y = 0; y < kSide; ++y) {
        for (int32_t x = 0; x < kSide; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int g = static_cast<int>(grain >> 28);
            uint8_t* p = &rgb[(static_cast<size_t>(y) * kSide + x) * 3];
            p[0] = static_cast<uint8_t>((x / 2 + variant * 40 + g) & 0xff);
            p[1] = static_cast<uint8_t>((y / 2 + g) & 0xff);
            p[2] = static_cast<uint8_t>(((x + y) / 4 + g) & 0xff);
        }
    }
    return write_jpeg(kSide, kSide, rgb, 90);
}

using test::TempDir;

// A strip of triangles standing for one object of the sector being textured.
void add_strip(TObjekt& o, int triangles) {
    for (int i = 0; i <= triangles + 1; ++i) o.addpunkt(i * 0.1, (i % 2) * 0.1, 0);
    for (int32_t i = 1; i <= triangles; ++i) {
        o.flache.push_back(Face{Corner{i, 0, 0}, Corner{i + 1, 1000, 0}, Corner{i + 2, 0, 1000}});
    }
}

struct Scenery {
    int objects = 0;
    int triangles = 0;  // per object
};

struct Timing {
    double request_to_upload_ms = 0;
    double main_thread_ms = 0;
};

class Bench {
  public:
    // entries streamed sets, each used by one object of a far sector whose
    // mesh has streamed_triangles; scenery in sector 0 with a set of its own.
    Bench(int entries, const std::vector<std::vector<uint8_t>>& pictures, Scenery scenery,
          int streamed_triangles = 0) {
        world_.add_objekt().name = "player";
        std::vector<std::vector<uint8_t>> pack_entries;
        for (int i = 0; i < entries; ++i) {
            TTexture& t = world_.add_texture();
            t.def = true;
            t.pfad1 = "t" + std::to_string(i) + ".jpg";
            pack_entries.push_back(pictures[static_cast<size_t>(i) % pictures.size()]);
            TObjekt& o = world_.add_objekt();
            o.texture = i;
            o.sector = kFarSector;
            o.name = "o" + std::to_string(i);
            add_strip(o, streamed_triangles);
        }
        // Loaded from its own file: never streamed, but its objects share the
        // sector with every streamed set's object.
        TTexture& disk = world_.add_texture();
        disk.pfad1 = "scenery.tga";
        for (int i = 0; i < scenery.objects; ++i) {
            TObjekt& o = world_.add_objekt();
            o.texture = static_cast<int32_t>(world_.texturen.size()) - 1;
            o.name = "scenery" + std::to_string(i);
            add_strip(o, scenery.triangles);
        }
        for (size_t i = 1; i < world_.objekte.size(); ++i) {
            world_.objekte[i]->listed = true;
            compile_display_list(orender_, *world_.objekte[i]);
        }
        world_.have_texture_pack = true;

        const std::vector<uint8_t> pack = write_texture_pack(pack_entries);
        std::ofstream(dir_.file("textures.ums"), std::ios::binary)
            .write(reinterpret_cast<const char*>(pack.data()),
                   static_cast<std::streamsize>(pack.size()));
        pack_bytes_ = pack.size();
        world_.ob_l = static_cast<int32_t>(world_.objekte.size());
        streamer_ =
            std::make_unique<TextureStreamer>(world_, platform_, orender_, dir_.path(), kFarSector);
        streamer_->stream_state = StreamState::idle;
    }

    size_t pack_bytes() const { return pack_bytes_; }

    // The texture creation on its own, and what recompiling every list of
    // the sector would add to it.
    void report_parts() {
        std::vector<double> create, rebuild;
        const std::vector<uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 4, 128);
        for (int run = 0; run < kRuns; ++run) {
            Clock::time_point t = Clock::now();
            const GlTexture texture(create_texture(kSide, kSide, GL_RGBA, pixels.data()));
            glFinish();
            create.push_back(ms_since(t));
            t = Clock::now();
            for (auto& o : world_.objekte) {
                if (o->sector == 0 && o->list != 0) rebuild_display_list(orender_, *o);
            }
            glFinish();
            rebuild.push_back(ms_since(t));
        }
        std::printf(
            "  parts: create_texture %5.2f ms; recompiling all the sector's lists %5.2f ms\n",
            median(create), median(rebuild));
    }

    // Brings texture set k into the player's sector, streams it and sends it
    // away again (the release pass deletes it).
    Timing stream(int k) {
        TObjekt& o = *world_.objekte[static_cast<size_t>(k) + 1];
        o.sector = 0;
        world_.objekt_flagged(k + 1);
        Timing timing;
        const Clock::time_point requested = Clock::now();
        streamer_->Nachlader();
        if (streamer_->stream_state != StreamState::decoding)
            throw std::runtime_error("no request started");
        // What the message loop does after each idle call.
        while (platform_.run_pending_calls() == 0) std::this_thread::yield();
        const Clock::time_point upload = Clock::now();
        streamer_->Nachlader();
        timing.main_thread_ms = ms_since(upload);
        timing.request_to_upload_ms = ms_since(requested);
        if (!world_.texturen[static_cast<size_t>(k)]->active) throw std::runtime_error("no upload");
        o.sector = kFarSector;
        world_.objekt_flagged(k + 1);
        streamer_->Nachlader();
        return timing;
    }

  private:
    FakePlatform platform_;
    World world_;
    TORender orender_{world_, platform_};
    TempDir dir_;
    size_t pack_bytes_ = 0;
    std::unique_ptr<TextureStreamer> streamer_;
};

Timing median_timing(int k, Bench& bench) {
    std::vector<double> total, main_thread;
    for (int run = 0; run < kRuns; ++run) {
        const Timing t = bench.stream(k);
        total.push_back(t.request_to_upload_ms);
        main_thread.push_back(t.main_thread_ms);
    }
    return Timing{median(total), median(main_thread)};
}

void report(const char* where, int k, Bench& bench) {
    const Timing t = median_timing(k, bench);
    std::printf("  %-10s (set %3d): request to upload %7.2f ms, main thread per upload %6.2f ms\n",
                where, k, t.request_to_upload_ms, t.main_thread_ms);
}

void report_sector(Scenery scenery, const std::vector<std::vector<uint8_t>>& pictures) {
    Bench bench(4, pictures, scenery, kSceneryTriangles);
    const Timing t = median_timing(1, bench);
    std::printf("  %7d triangles in %4d objects: main thread per upload %7.2f ms\n",
                scenery.objects * scenery.triangles + kSceneryTriangles, scenery.objects + 1,
                t.main_thread_ms);
}

void report_sector_sizes(const std::vector<std::vector<uint8_t>>& pictures) {
    std::printf("upload in a sector of growing size, the set used by one object of %d triangles:\n",
                kSceneryTriangles);
    // More objects, and then the same few objects with more triangles each.
    for (const int objects : {10, 100, 1000}) report_sector({objects, 400}, pictures);
    for (const int triangles : {4000, 40000}) report_sector({10, triangles}, pictures);
}

// A level of objects level objects over 100 sectors, a pack set for each
// sector; the sets of the player's window are streamed in and no other is,
// so that the step finds nothing to do.
double idle_step_ms(int objects) {
    constexpr int kSectors = 100;
    FakePlatform platform;
    World world;
    TORender orender(world, platform);
    world.add_objekt().name = "player";
    for (int s = 0; s < kSectors; ++s) {
        TTexture& t = world.add_texture();
        t.pfad1 = "t" + std::to_string(s) + ".jpg";
    }
    for (int i = 0; i < objects; ++i) {
        TObjekt& o = world.add_objekt();
        o.sector = i % kSectors;
        o.texture = o.sector;
        o.name = "o" + std::to_string(i);
    }
    world.current_sector = 50;
    for (int s = 48; s <= 52; ++s) world.texturen[static_cast<size_t>(s)]->active = true;
    world.have_texture_pack = true;
    world.ob_l = static_cast<int32_t>(world.objekte.size());
    const TempDir dir;
    TextureStreamer streamer(world, platform, orender, dir.path(), kSectors - 1);
    streamer.stream_state = StreamState::idle;
    streamer.Nachlader();
    if (streamer.stream_state != StreamState::idle)
        throw std::runtime_error("the idle step started a request");
    int steps = 0;
    const Clock::time_point start = Clock::now();
    while (steps < 20 || ms_since(start) < 300) {
        streamer.Nachlader();
        ++steps;
    }
    return ms_since(start) / steps;
}

void report_idle_steps() {
    std::printf("streaming step with nothing to stream (the sector unchanged):\n");
    for (const int objects : {5000, 20000, 50000}) {
        std::printf("  %6d objects: %10.6f ms per step\n", objects, idle_step_ms(objects));
    }
}

}  // namespace

int main() {
    umo::test::GlTestContext gl(64, 64);
    std::vector<std::vector<uint8_t>> pictures;
    for (int v = 0; v < 4; ++v) pictures.push_back(texture_jpeg(v));
    std::printf(
        "streaming: %d x %d JPEG entries of about %zu bytes; %d objects of %d triangles "
        "share each upload's sector; median of %d runs\n",
        kSide, kSide, pictures[0].size(), kSceneryObjects, kSceneryTriangles, kRuns);
    for (const int entries : {50, 500}) {
        Bench bench(entries, pictures, Scenery{kSceneryObjects, kSceneryTriangles});
        std::printf("pack of %d textures (%.1f MB):\n", entries,
                    static_cast<double>(bench.pack_bytes()) / 1e6);
        report("near start", 1, bench);
        report("near end", entries - 2, bench);
        bench.report_parts();
    }
    report_sector_sizes(pictures);
    report_idle_steps();
    return 0;
}
