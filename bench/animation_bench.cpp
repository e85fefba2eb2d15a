// The cost of one animation frame (action) with 50 active animations on
// objects of 1 000 vertices, for mesh and for transform animations. Prints
// figures; not a test.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/animation_action.h"
#include "platform/fake_platform.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace {

using umo::Corner;
using umo::realo;
using umo::TAnimation;
using umo::TObjekt;
using umo::World;

constexpr int kAnimations = 50;
constexpr int kVertices = 1000;
constexpr int kKeys = 5;
// Level objects that no animation names, compared by name all the same.
constexpr int kOtherObjects = 500;
constexpr int kLights = 8;

// A strip of 500 x 2 vertices and its faces, with normals.
void add_mesh(TObjekt& o) {
    const int columns = kVertices / 2;
    for (int z = 0; z < 2; ++z) {
        for (int x = 0; x < columns; ++x) {
            o.addpunkt(x * 0.1, 0, z * 0.1);
            o.normals.push_back({0, 1, 0});
        }
    }
    for (int32_t x = 0; x + 1 < columns; ++x) {
        // Corner numbers count from 1, and the second row of points starts at columns + 1. With
        // 500 columns, x = 0 gives a = 1, b = 2, c = 502 and d = 501, and the quad is split along
        // the a-c diagonal. The loop stops one column early because each quad needs the column to
        // its right.
        const int32_t a = x + 1, b = x + 2, c = columns + x + 2, d = columns + x + 1;
        o.flache.push_back({Corner{a}, Corner{b}, Corner{c}});
        o.flache.push_back({Corner{a}, Corner{c}, Corner{d}});
        o.flachnormals.push_back({0, 1, 0});
        o.flachnormals.push_back({0, 1, 0});
    }
}

// Poses that bend the strip a little more at every key.
std::vector<realo> pose(const TObjekt& o, int key, bool normals) {
    std::vector<realo> out = normals ? o.normals : o.punkte;
    // Key 0 returns the mesh unchanged, and key 4 moves y by up to 0.04. The size stays that of
    // the source list, so every key has one entry per point or normal.
    for (size_t i = 0; i < out.size(); ++i) out[i].y += 0.01 * key * std::sin(0.05 * i);
    return out;
}

void add_animation(World& world, const TObjekt& o, int32_t art) {
    TAnimation& a = world.add_animation();
    a.objekt = o.name;
    a.art = art;
    a.always = true;
    for (int k = 0; k < kKeys; ++k) {
        // Keys run downwards, 1000, 750, 500, 250, 0, and every other list of the animation gets
        // its entry for the same key in the same pass, so index k means one key in all of them.
        a.keys.push_back((kKeys - 1 - k) * 250);
        a.fade.push_back(k % 5);
        a.pos.push_back({k * 0.1, 0, 0, 0, k * 80.0, 0});
        // The poses are copies of the object's mesh, so add_mesh has to run before this function.
        // Transform and mesh data are both filled in whatever art is, so the two measurements hold
        // the same data and differ only in art.
        a.punkte.push_back(pose(o, k, false));
        a.normals.push_back(pose(o, k, true));
        a.fnormals.push_back(o.flachnormals);
    }
}

double ms_per_action(int32_t art) {
    World world;
    umo::FakePlatform platform;
    world.add_objekt().name = "player";
    for (int i = 0; i < kOtherObjects; ++i) world.add_objekt().name = "wall_" + std::to_string(i);
    for (int i = 0; i < kLights; ++i) {
        world.lichter.push_back(std::make_unique<umo::TLicht>());
        world.lichter.back()->name = "light_" + std::to_string(i);
    }
    for (int i = 0; i < kAnimations; ++i) {
        TObjekt& o = world.add_objekt();
        o.name = "animated_" + std::to_string(i);
        add_mesh(o);
        add_animation(world, o, art);
    }
    for (const auto& a : world.animationen) start_now(*a, platform);
    umo::TAnimationAction animationaction(world, platform);

    using clock = std::chrono::steady_clock;
    int frames = 0;
    const auto start = clock::now();
    auto elapsed = clock::duration::zero();
    // Both conditions must be met before the loop ends. Frames of 0.5 ms run for about 600 rounds,
    // while frames of 100 ms still get 10 rounds and take a full second.
    while (frames < 10 || elapsed < std::chrono::milliseconds(300)) {
        // The animations see a fixed step on the fake clock, however long the real frame took;
        // steady_clock only measures the cost.
        platform.advance(16);
        animationaction.action();
        ++frames;
        elapsed = clock::now() - start;
    }
    return std::chrono::duration<double, std::milli>(elapsed).count() / frames;
}

}  // namespace

int main() {
    std::printf("action, %d active mesh animations on objects of %d vertices: %8.3f ms/frame\n",
                kAnimations, kVertices, ms_per_action(2));
    std::printf(
        "action, %d active transform animations on objects of %d vertices: %8.3f ms/frame\n",
        kAnimations, kVertices, ms_per_action(1));
    return 0;
}
