// Load time and memory of a large game file: about a million triangles in a
// few hundred objects. Prints the time the reader takes, the time of one read
// of the whole file into a buffer sized from its length, and the reader's
// peak memory above the process's baseline next to the file's size.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/file_handle.h"
#include "core/random.h"
#include "scene/game_file.h"
#include "writers/level_writers.h"

namespace {

using umo::Corner;
using umo::Face;

// A grid of n x n quads: (n + 1)^2 points and 2 n^2 triangles.
std::unique_ptr<umo::TObjekt> grid_object(umo::Random& random, int n, int index) {
    auto o = std::make_unique<umo::TObjekt>(random);
    o->name = "Grid" + std::to_string(index);
    o->boden = true;
    o->sector = index % 6;
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            o->punkte.push_back({double(x), 0.01 * ((x * 7 + z * 3) % 11), double(z)});
            o->normals.push_back({0, 1, 0});
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            const int a = z * (n + 1) + x + 1, b = a + 1, c = a + n + 1, d = c + 1;
            o->flache.push_back(Face{Corner{a, 0, 0}, Corner{c, 0, 1000}, Corner{b, 1000, 0}});
            o->flache.push_back(
                Face{Corner{b, 1000, 0}, Corner{c, 0, 1000}, Corner{d, 1000, 1000}});
            o->flachnormals.push_back({0, 1, 0});
            o->flachnormals.push_back({0, 1, 0});
        }
    }
    return o;
}

long status_kib(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

bool reset_peak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return static_cast<bool>(out);
}

template <class F>
double seconds(F f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

// Reads the file in a fresh process, so that the generator's freed memory
// does not hide the load's own peak.
int measure(const std::string& path) {
    const double file_mib = double(std::filesystem::file_size(path)) / (1 << 20);
    const bool peak_ok = reset_peak();
    const long base_kib = status_kib("VmRSS:");
    size_t faces = 0, objects = 0;
    const double load_s = seconds([&] {
        umo::Random random(1);
        const umo::GameFile g = umo::read_game_file(path, random);
        objects = g.objekte.size();
        for (const auto& o : g.objekte) faces += o->flache.size();
    });
    const long peak_kib = status_kib("VmHWM:");

    // The floor for any reader: the bytes in memory, with no decoding.
    size_t read_bytes = 0;
    const double read_s = seconds([&] {
        umo::FileHandle f = umo::FileHandle::open_read(path);
        std::vector<uint8_t> buffer(f.size());
        read_bytes = f.read(buffer.data(), buffer.size());
    });

    std::printf("game file: %zu objects, %zu triangles, %.1f MiB\n", objects, faces, file_mib);
    std::printf("read_game_file: %.3f s\n", load_s);
    std::printf("one sized read of the file: %.3f s (%zu bytes)\n", read_s, read_bytes);
    std::printf("load / sized read: %.2f (goal: at most 1.5)\n", load_s / read_s);
    if (peak_ok) {
        const double peak_mib = double(peak_kib - base_kib) / 1024;
        std::printf(
            "peak memory of the load above baseline: %.1f MiB = %.2f x the file (goal: at most "
            "1.5)\n",
            peak_mib, peak_mib / file_mib);
    } else {
        std::printf("peak memory: not measurable here (/proc/self/clear_refs not writable)\n");
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "measure") return measure(argv[2]);
    const std::string path =
        (std::filesystem::temp_directory_path() / "umo-load-bench.umg").string();
    const int objects = 300, n = 41;  // 300 x 2 x 41^2 = 1 008 600 triangles
    {
        umo::Random random(1);
        umo::GameFile g;
        g.objekte.push_back(std::make_unique<umo::TObjekt>(random));
        for (int i = 1; i < objects; ++i) g.objekte.push_back(grid_object(random, n, i));
        const auto bytes = umo::write_game_file(g);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    const std::string command = std::string(argv[0]) + " measure " + path;
    const int status = std::system(command.c_str());
    std::filesystem::remove(path);
    return status == 0 ? 0 : 1;
}
