#pragma once

#include <cstdint>

namespace umo {

class Platform;
class TAnimationAction;
class TORender;
class TVrask;
struct TAnimation;
struct TObjekt;
struct World;

// The zombies' behaviour: noticing the player, turning and walking up,
// striking, and playing each state's animation on the zombie with its own timing.
class TKI {
  public:
    TKI(World& world, Platform& platform, TORender& orender, TVrask& vrask,
        TAnimationAction& animationaction);

    // Once per frame while life > 0: check_zombie, then anim_controlcenter.
    void Ki();
    // Distances, noticing, turning and stepping for every zombie.
    void check_zombie();
    // Each zombie's state animation and the state changes its end brings.
    void anim_controlcenter();

    // For the zombie objekte[x]: noticing, turning toward the player, one step.
    void realize(int32_t x);
    void drehenemy(int32_t x);
    void moveEnemy(int32_t x);

  private:
    // The five blocks of anim_controlcenter, by state.
    void play_walking(TObjekt& z, int32_t now);
    void play_dying(TObjekt& z, int32_t now);
    void play_startled(TObjekt& z, int32_t x, int32_t now);
    void play_attacking(TObjekt& z, int32_t now);
    void play_knocked_back(TObjekt& z, int32_t x, int32_t now);
    void stagger(TObjekt& z, int32_t now);

    // Animation k of the zombie set played on z: from its start (z's
    // startframe := now) or continued at z's own time.
    void begin(TObjekt& z, int32_t k, int32_t now, bool apply = true);
    void carry_on(TObjekt& z, int32_t k);
    TAnimation& animation(int32_t k) const;
    // L(k): the length of one pass of animation k.
    int32_t length(int32_t k) const;

    World& world_;
    Platform& platform_;
    TORender& orender_;
    TVrask& vrask_;
    TAnimationAction& animationaction_;
};

}  // namespace umo
