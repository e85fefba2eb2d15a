/*
 * Gives the actor tests their files and a way to measure meshes. The first call for the directory
 * writes all the actors, and later calls and the loaders reuse that result. For volumes, faces are
 * first grouped into connected pieces by a union-find, then each face adds its share to the piece
 * it belongs to.
 */
#include "actors_fixture.h"

#include <filesystem>
#include <map>
#include <tuple>

#include "core/random.h"
#include "demo/actors/demo_actors.h"
#include "support/temp_dir.h"

namespace umo::test {

namespace {

// The actors, written once for all tests of this program and removed when it ends.
struct ActorsDir {
    // Members are initialised in the order they are declared, so dir has to stay above path, which
    // is read from it. The files are written last, once the directory exists.
    ActorsDir() : dir("umo-actors"), path(dir.path().string()) { write_demo_actors(path); }
    TempDir dir;
    std::string path;
};

}  // namespace

const std::string& actors_dir() {
    // Built on the first call and kept until the program exits, so the returned reference stays
    // valid throughout the tests.
    static const ActorsDir actors;
    return actors.path;
}

std::string actors_file(const std::string& relative) {
    return actors_dir() + "/" + relative;
}

TObjekt load_object(const std::string& relative) {
    // A fixed seed, so that loading the same file twice starts from the same random state.
    Random random(1);
    TObjekt o(random);
    o.load(actors_file(relative));
    return o;
}

TAnimation load_animation(const std::string& relative) {
    Random random(1);
    TAnimation a(random);
    a.load(actors_file(relative));
    return a;
}

// The order matters: the material test finds the three zombie skins at places 4 to 6, behind the
// four G materials.
std::vector<std::string> actor_file_names() {
    std::vector<std::string> names;
    for (int n = 1; n <= 8; ++n) names.push_back("data/Objekte/G_" + std::to_string(n) + ".umo");
    names.push_back("data/Objekte/Z_1.umo");
    for (int n = 1; n <= 4; ++n) names.push_back("data/Material/G_" + std::to_string(n) + ".utex");
    for (int n = 1; n <= 3; ++n) names.push_back("data/Material/Z_" + std::to_string(n) + ".utex");
    for (int n = 1; n <= 12; ++n) {
        names.push_back("data/Animationen/G_" + std::to_string(n) + ".anim");
    }
    for (int n = 1; n <= 11; ++n) {
        names.push_back("data/Animationen/Z_" + std::to_string(n) + ".anim");
    }
    return names;
}

namespace {

// Union-find over points; points at the same place are one.
class Pieces {
  public:
    // Places are compared exactly, so points that differ by a rounding error stay apart. A point
    // becomes its own parent before it is joined, since root would otherwise follow the initial 0.
    explicit Pieces(const std::vector<realo>& points) : parent_(points.size()) {
        std::map<std::tuple<double, double, double>, size_t> first;
        for (size_t i = 0; i < points.size(); ++i) {
            parent_[i] = i;
            const auto [it, fresh] = first.try_emplace({points[i].x, points[i].y, points[i].z}, i);
            if (!fresh) join(i, it->second);
        }
    }
    size_t root(size_t i) {
        while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(size_t a, size_t b) { parent_[root(a)] = root(b); }

  private:
    std::vector<size_t> parent_;
};

// The tetrahedron between the origin and the face. The corners (1,0,0), (0,1,0), (0,0,1) give 1/6,
// and swapping two of them gives -1/6. Over a closed surface the sum doesn't depend on where the
// origin lies.
double signed_volume(const realo& a, const realo& b, const realo& c) {
    return (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
            a.z * (b.x * c.y - b.y * c.x)) /
           6.0;
}

}  // namespace

std::vector<double> piece_volumes(const std::vector<realo>& p, const std::vector<Face>& faces) {
    Pieces pieces(p);
    for (const auto& f : faces) {
        pieces.join(size_t(f[0].point - 1), size_t(f[1].point - 1));
        pieces.join(size_t(f[0].point - 1), size_t(f[2].point - 1));
    }
    // Starts only after all the joins, because a join can change a piece's root and would split
    // its sum over two entries.
    std::map<size_t, double> volume;
    for (const auto& f : faces) {
        const auto& a = p[size_t(f[0].point - 1)];
        volume[pieces.root(size_t(f[0].point - 1))] +=
            signed_volume(a, p[size_t(f[1].point - 1)], p[size_t(f[2].point - 1)]);
    }
    std::vector<double> out;
    for (const auto& [piece, v] : volume) out.push_back(v);
    return out;
}

}  // namespace umo::test
