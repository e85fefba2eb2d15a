#include "demo/level_animations.h"

#include "demo/level_plan.h"
#include "demo/props.h"

namespace umo::demo {

namespace {

// Key times run from the animation's length down to 0; key i holds the pose
// at keys[i], and fade[i] eases the segment that ends at key i.
constexpr int32_t kLinear = 0;
constexpr int32_t kEaseIn = 1;
constexpr int32_t kEaseOut = 3;
constexpr int32_t kEaseInOut = 4;

std::unique_ptr<TAnimation> animation(LevelBuilder& b, const std::string& name,
                                      const std::string& target, std::vector<int32_t> keys,
                                      int32_t fade) {
    auto a = std::make_unique<TAnimation>(b.random());
    a->name = name;
    a->objekt = target;
    a->keys = std::move(keys);
    a->fade.assign(a->keys.size(), fade);
    return a;
}

using Pose = std::array<double, 6>;

Pose pose_of(const TObjekt& o, double rx, double ry, double rz) {
    return {o.pos[0], o.pos[1], o.pos[2], rx, ry, rz};
}

// A light animation: the light keeps its place and direction, only its colour moves.
void light_keys(TAnimation& a, const TLicht& l, const std::vector<Color4>& colours) {
    a.color = colours;
    a.pos.assign(colours.size(), l.pos);
}

void add_banner_wave(LevelBuilder& b) {
    auto a = animation(b, "Banner.Wehen", "Banner", {2400, 1800, 1200, 600, 0}, kLinear);
    a->art = 2;
    a->always = true;
    for (const int32_t t : a->keys) {
        const Mesh m = banner_mesh((t % 2400) / 2400.0);  // the last pose is the first
        a->punkte.push_back(m.punkte);
        a->fnormals.push_back(m.flachnormals);
        a->normals.push_back(m.normals);
    }
    b.add_animation(std::move(a));
}

void add_torch_flicker(LevelBuilder& b) {
    auto a = animation(b, "Fackel.Flackern", "Fackel",
                       {1600, 1400, 1150, 950, 800, 550, 400, 200, 0}, kLinear);
    a->always = true;
    light_keys(*a, *b.game().lichter[static_cast<size_t>(b.light("Fackel"))],
               {{200, 115, 50, 255},
                {230, 140, 60, 255},
                {170, 90, 40, 255},
                {215, 125, 55, 255},
                {150, 80, 35, 255},
                {235, 150, 70, 255},
                {190, 105, 45, 255},
                {225, 135, 60, 255},
                {200, 115, 50, 255}});
    b.add_animation(std::move(a));
}

void add_lamp_sway(LevelBuilder& b, const std::string& lamp, double phase_sign) {
    auto a = animation(b, lamp + ".Schwingen", lamp, {3200, 1600, 0}, kEaseInOut);
    a->always = true;
    const TObjekt& o = b.objekt(b.object(lamp));
    const double rx = 2.5 * phase_sign, rz = -1.8 * phase_sign;
    a->pos = {pose_of(o, rx, 0, rz), pose_of(o, -rx, 0, -rz), pose_of(o, rx, 0, rz)};
    b.add_animation(std::move(a));
}

void add_bell_swing(LevelBuilder& b) {
    auto a =
        animation(b, "Glocke.Laeuten", "Glocke", {2400, 2000, 1500, 1000, 600, 250, 0}, kEaseInOut);
    const TObjekt& o = b.objekt(b.object("Glocke"));
    for (const double rx : {0.0, 4.0, -8.0, 14.0, -20.0, 26.0, 0.0}) {
        a->pos.push_back(pose_of(o, rx, 0, 0));
    }
    b.add_animation(std::move(a));
}

// One pass forward and it stays open: ping-pong without repeat ends with the
// backward flag set, which the script's "forwards" condition then refuses.
void add_gate(LevelBuilder& b) {
    auto a = animation(b, "Tor.Oeffnen", "Tor", {1600, 0}, kEaseOut);
    a->pingpong = true;
    const TObjekt& o = b.objekt(b.object("Tor"));
    a->pos = {pose_of(o, 0, -95, 0), pose_of(o, 0, 0, 0)};
    b.add_animation(std::move(a));
}

void add_light_events(LevelBuilder& b) {
    const TLicht& spot = *b.game().lichter[static_cast<size_t>(b.light("Halle.Spot"))];
    auto flare = animation(b, "Halle.Aufleuchten", "Halle.Spot", {1500, 300, 0}, kEaseIn);
    flare->pingpong = true;
    light_keys(*flare, spot, {{255, 232, 195, 255}, {120, 100, 80, 255}, {50, 45, 40, 255}});
    b.add_animation(std::move(flare));

    // The pulse comes first in the registry: while the awakening runs it wins
    // (the later animation is applied last), then the pulse carries on.
    const TLicht& crystal = *b.game().lichter[static_cast<size_t>(b.light("Kammer.Kristall"))];
    auto pulse = animation(b, "Kristall.Puls", "Kammer.Kristall", {2000, 1000, 0}, kEaseInOut);
    light_keys(*pulse, crystal, {{70, 190, 115, 255}, {130, 255, 180, 255}, {70, 190, 115, 255}});
    b.add_animation(std::move(pulse));
    auto wake = animation(b, "Kristall.Erwachen", "Kammer.Kristall", {700, 0}, kEaseIn);
    wake->pingpong = true;
    light_keys(*wake, crystal, {{130, 255, 180, 255}, {30, 80, 50, 255}});
    b.add_animation(std::move(wake));
}

void add_clock(LevelBuilder& b) {
    auto a = animation(b, "Uhr", "Uhr", {plan::kAmbientLoopMs, 0}, kLinear);
    const TLicht& clock = *b.game().lichter[static_cast<size_t>(b.light("Uhr"))];
    light_keys(*a, clock, {clock.color, clock.color});
    b.add_animation(std::move(a));
}

}  // namespace

void add_level_animations(LevelBuilder& b) {
    add_banner_wave(b);
    add_torch_flicker(b);
    add_lamp_sway(b, "Lampe.1", 1);
    add_lamp_sway(b, "Lampe.2", -1);
    add_bell_swing(b);
    add_gate(b);
    add_light_events(b);
    add_clock(b);
}

}  // namespace umo::demo
