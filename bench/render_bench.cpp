// The frame renderer at 1920 x 1080 on the software rasterizer: frames per
// second of Draw for generated levels of 10 000, 100 000 and 500 000
// triangles, every object listed and none listed, next to a bare loop that
// sends the same display lists or the same immediate-mode triangles without
// the renderer; the time buildlist takes; and the JPEG loader's decode rate
// next to libjpeg's own on the same picture.

#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs size_t and FILE

#include "platform/fake_platform.h"
#include "render/build_lists.h"
#include "render/gl_state.h"
#include "render/image/jpeg_decoder.h"
#include "render/orender.h"
#include "render/texture_loader.h"
#include "scene/world.h"
#include "support/gl_test_context.h"
#include "writers/image_writers.h"

namespace {

using namespace umo;
using Clock = std::chrono::steady_clock;

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
// make_patch adds 10 x 10 x 2 = 200 faces, and make_level divides by this figure to count objects,
// so the two must change together.
constexpr int kTrianglesPerObject = 200;  // a 10 x 10 patch of quads
// Other work on the machine shares the rasterizer's threads: each figure is
// the best of several short trials, alternating between the two loops.
constexpr int kTrials = 5;
// A trial goes on until both this time and kTrialFrames are reached, so a slow level still gets
// two whole frames.
constexpr double kTrialSeconds = 0.4;
constexpr int kTrialFrames = 2;

double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// A gently curved patch of 10 x 10 quads, one face normal each.
void make_patch(TObjekt& o) {
    constexpr int n = 10;
    for (int y = 0; y <= n; ++y) {
        for (int x = 0; x <= n; ++x) {
            // u and v run from -0.5 to 0.5, so the patch is one unit wide around its origin; z
            // falls from 0 in the middle to -0.3 * 0.5 = -0.15 at the corners.
            const double u = x / double(n) - 0.5, v = y / double(n) - 0.5;
            o.punkte.push_back({u, v, -0.3 * (u * u + v * v)});
        }
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Corners count points from 1, with n + 1 = 11 points to a row: the first quad has a =
            // 1, b = 2, c = 12, d = 13.
            const int32_t a = y * (n + 1) + x + 1, b = a + 1, c = a + n + 1, d = c + 1;
            // Texture coordinates are whole thousandths: the last column runs from 900 to 1000,
            // which bare_frame divides down to 0.9 and 1.0.
            const int32_t s0 = x * 100, s1 = s0 + 100, t0 = y * 100, t1 = t0 + 100;
            o.flache.push_back({Corner{a, s0, t0}, Corner{b, s1, t0}, Corner{d, s1, t1}});
            o.flache.push_back({Corner{a, s0, t0}, Corner{d, s1, t1}, Corner{c, s0, t1}});
            o.flachnormals.push_back({0, 0, 1});
            o.flachnormals.push_back({0, 0, 1});
        }
    }
}

// Objects on a grid in front of the camera, lit, textured and fogged.
void make_level(World& world, int triangles, bool listed) {
    // The same World serves every level, because the renderer was built on it in main; whatever
    // the last level left must go before the new one is added.
    world.objekte.clear();
    world.texturen.clear();
    world.lichter.clear();
    world.foggers.clear();
    // Object 0 gets no mesh; the patches start at index 1, where bare_frame starts too.
    world.add_objekt();
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 % 251);
    TTexture& t = world.add_texture();
    t.def = true;
    t.tex[0] = create_texture(64, 64, GL_RGBA, rgba.data());
    const int objects = triangles / kTrianglesPerObject;
    // Rounded up so that the square holds every object: 10 000 triangles make 50 objects, and the
    // root 7.07 becomes a side of 8.
    const int side = static_cast<int>(std::ceil(std::sqrt(objects)));
    for (int i = 0; i < objects; ++i) {
        TObjekt& o = world.add_objekt();
        make_patch(o);
        o.texture = 0;
        o.listed = listed;
        // The grid moves back as it grows, which keeps it inside bare_frame's view: with side 50
        // it lies 60 units away, where the view reaches 30 units up and down and the grid about
        // 18.
        o.pos = {
            (i % side - side / 2.0) * 1.2, (i / side - side / 2.0) * 0.7, -10.0 - side, 0, 0, 0};
    }
    world.lichter.push_back(std::make_unique<TLicht>());
    world.lichter[0]->sektion = 0;
    world.lichter[0]->pos = {0, 5, 5, 0, 0, -1};
    for (const double z : {0.0, -40.0}) {
        world.foggers.push_back(std::make_unique<TFogger>(world.random));
        world.foggers.back()->pos = {0, 0, z};
        world.foggers.back()->start = 5;
        world.foggers.back()->ende = 300;
    }
}

// Runs frame repeatedly for one trial and returns its rate, timed from before the first call until
// after the last has finished drawing.
template <class Frame>
double trial_fps(Frame frame) {
    int frames = 0;
    const Clock::time_point start = Clock::now();
    do {
        frame();
        // GL calls may return before their drawing is done; waiting here charges each frame's
        // rasterizing to the loop that sent it.
        glFinish();
        ++frames;
    } while (frames < kTrialFrames || seconds_since(start) < kTrialSeconds);
    return frames / seconds_since(start);
}

// Best frames per second of a and b over alternating trials.
template <class A, class B>
std::pair<double, double> best_fps(A a, B b) {
    // One untimed run of each keeps first-use costs out of the trials, and the glFinish after them
    // leaves no work pending when the first clock starts.
    a();
    b();
    glFinish();
    double best_a = 0, best_b = 0;
    for (int i = 0; i < kTrials; ++i) {
        best_a = std::max(best_a, trial_fps(a));
        best_b = std::max(best_b, trial_fps(b));
    }
    return {best_a, best_b};
}

// What Draw sends for the objects, without the renderer: the same
// transforms, lists or triangles, none of its state changes per object.
void bare_frame(const World& world, bool listed) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The product with 0.1 comes first, so the aspect ratio is not cut to an integer: the half
    // width is 0.1778 against a half height of 0.1.
    glFrustum(-0.1 * kWidth / kHeight, 0.1 * kWidth / kHeight, -0.1, 0.1, 0.2, 3000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Only the unlisted path sets lighting and texture here; the listed path draws with the state
    // already in the context and whatever its lists set.
    if (!listed) {
        glEnable(GL_LIGHTING);
        glActiveTexture(GL_TEXTURE1);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, world.texturen[0]->tex[0]);
    }
    for (size_t i = 1; i < world.objekte.size(); ++i) {
        const TObjekt& o = *world.objekte[i];
        glPushMatrix();
        glTranslatef(float(o.pos[0]), float(o.pos[1]), float(o.pos[2]));
        if (listed) {
            glCallList(o.list);
        } else {
            for (size_t f = 0; f < o.flache.size(); ++f) {
                glBegin(GL_TRIANGLES);
                // Normals run parallel to the faces, one each; GL keeps the current normal, so a
                // single call serves all three corners.
                const realo& n = o.flachnormals[f];
                glNormal3f(float(n.x), float(n.y), float(n.z));
                for (const Corner& c : o.flache[f]) {
                    const float s = c.s / 1000.0f, t = c.t / 1000.0f;
                    glMultiTexCoord2f(GL_TEXTURE1, s, t);
                    glMultiTexCoord2f(GL_TEXTURE2, s, t);
                    glMultiTexCoord2f(GL_TEXTURE3, s, t);
                    const realo& p = o.punkte[static_cast<size_t>(c.point) - 1];
                    glVertex3f(float(p.x), float(p.y), float(p.z));
                }
                glEnd();
            }
        }
        glPopMatrix();
    }
}

// Measures one size twice, first listed and then unlisted, with a fresh level each time. The GL
// names are freed at the end of each round, while the world still holds them.
void bench_level(World& world, TORender& orender, int triangles) {
    for (const bool listed : {true, false}) {
        make_level(world, triangles, listed);
        set_gl_state(world);
        double build_ms = 0;
        if (listed) {
            const Clock::time_point t = Clock::now();
            buildlist(world, orender);
            // Makes the build time include any work that GL has queued but not yet done.
            glFinish();
            build_ms = seconds_since(t) * 1000;
        }
        const auto [draw, bare] =
            best_fps([&] { orender.Draw(); }, [&] { bare_frame(world, listed); });
        // The ratio is Draw's rate over the bare loop's: 0.800 means that Draw reaches 80 % of the
        // bare frame rate.
        std::printf("%7d triangles, %-8s  Draw %7.2f fps   bare loop %7.2f fps   ratio %5.3f",
                    triangles, listed ? "listed" : "unlisted", draw, bare, draw / bare);
        if (listed) std::printf("   buildlist %8.1f ms", build_ms);
        std::printf("\n");
        for (const auto& o : world.objekte) {
            if (o->list != 0) glDeleteLists(o->list, 1);
        }
        glDeleteTextures(1, &world.texturen[0]->tex[0]);
    }
}

// libjpeg alone: the same picture decoded to R, G, B rows, top row first.
void libjpeg_decode(std::span<const uint8_t> data, std::vector<uint8_t>& out) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before the decompressor is created. libjpeg's standard
    // one ends the process on a fatal error, so the calls below have no failure path.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header sets a default output colour space, so this choice has to come after it
    // and before decompression starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = size_t{info.output_width} * 3;
    out.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the row pointer moves down one stride
        // per pass, 2048 * 3 = 6144 bytes for the benchmark's picture.
        JSAMPROW row = out.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

void bench_jpeg() {
    constexpr int32_t side = 2048;
    std::vector<uint8_t> rgb(size_t{side} * side * 3);
    // The fixed seed gives the same grain, and so the same picture, on every run.
    std::mt19937 grain(7);
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            uint8_t* p = &rgb[(static_cast<size_t>(y) * side + x) * 3];
            const int g = static_cast<int>(grain() % 24);
            // Red and green wrap around: at x = 2047 with g = 23 the sum is 255 + 23 = 278, stored
            // as 22. Blue peaks at 4094 / 16 = 255 and never wraps.
            p[0] = static_cast<uint8_t>((x / 8 + g) & 0xff);
            p[1] = static_cast<uint8_t>((y / 8 + g) & 0xff);
            p[2] = static_cast<uint8_t>(((x + y) / 16) & 0xff);
        }
    }
    const std::vector<uint8_t> jpeg = write_jpeg(side, side, rgb, 90);
    const double megapixels = side * double(side) / 1e6;
    std::vector<uint8_t> scratch;
    auto seconds = [](auto decode) {
        const Clock::time_point start = Clock::now();
        decode();
        return seconds_since(start);
    };
    double ours = 0, theirs = 0;
    for (int i = 0; i < kTrials * 2; ++i) {
        // The smallest time gives the highest rate: 4.19 megapixels in 0.05 s are about 84 MP/s.
        // Storing the pixels in scratch is part of the timed call.
        ours = std::max(ours, megapixels / seconds([&] { scratch = decode_jpeg(jpeg).pixels; }));
        theirs = std::max(theirs, megapixels / seconds([&] { libjpeg_decode(jpeg, scratch); }));
    }
    std::printf("JPEG %d x %d (%zu bytes): loader %.1f MP/s   libjpeg %.1f MP/s   ratio %.3f\n",
                side, side, jpeg.size(), ours, theirs, ours / theirs);
}

}  // namespace

int main() {
    // The context comes first because the texture, list and drawing calls below need a current
    // one; being declared first, it is also destroyed last.
    test::GlTestContext gl(kWidth, kHeight);
    FakePlatform platform(kWidth, kHeight);
    World world;
    TORender orender(world, platform);
    std::printf("renderer at %d x %d, %s\n", kWidth, kHeight,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Each size is a multiple of 200, giving 50, 500 and 2500 objects; any remainder would be
    // dropped by make_level's division and the printed count would be too high.
    for (const int triangles : {10000, 100000, 500000}) {
        bench_level(world, orender, triangles);
    }
    bench_jpeg();
    return 0;
}
