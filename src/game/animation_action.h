#pragma once

#include <cstddef>
#include <cstdint>

#include "game/target_index.h"

namespace umo {

class Platform;
struct TAnimation;
struct TLicht;
struct TObjekt;
struct World;

// The stretch of an animation that a frame falls into: from key `earlier` to
// key `later` (indices into the per-key arrays), at the eased fraction t.
struct AnimationSegment {
    size_t later = 0;
    size_t earlier = 0;
    double t = 0;
};

// The segment that holds `frame` for key times in descending order ending
// with 0. False when there is none: fewer than two keys, or a frame before the
// earliest key (a pass that has not begun). A segment whose key times do not
// fall shows its later key.
bool find_segment(const TAnimation& a, int32_t frame, AnimationSegment& out);

// The eased fraction of a segment: 1 squares, 3 eases out, 4 eases in and
// out, any other value is linear.
double ease(int32_t fade, double t);

// What one segment writes. Each writes only the lists that both keys fill for
// the whole target; the rest is left as it is.
void apply_transform(const TAnimation& a, const AnimationSegment& s, TObjekt& o);
void apply_mesh(const TAnimation& a, const AnimationSegment& s, TObjekt& o);
void apply_light(const TAnimation& a, const AnimationSegment& s, TLicht& l);

// Key-frame playback by the millisecond clock: advances every active animation
// and writes its pose into the objects and lights it names.
class TAnimationAction {
  public:
    TAnimationAction(World& world, Platform& platform);

    // Advances and applies every animation of animationen, in registry order,
    // so a later one wins where two write the same thing.
    void action();
    // Advances game_animationen[x] and applies only its mesh to the objects it
    // names; an index outside the registry does nothing.
    void vrask_action(int32_t x);
    // To be called after an object or a light is renamed during play; a
    // registry that grows is noticed without it.
    void names_changed() { targets_.names_changed(); }

  private:
    // Advances a's pass by the clock; false when the animation does not play.
    bool advance(TAnimation& a) const;

    World& world_;
    Platform& platform_;
    TargetIndex targets_;
};

}  // namespace umo
