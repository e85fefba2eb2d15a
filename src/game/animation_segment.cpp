/*
 * Finds the two neighbouring keys around a frame and how far playback has moved between them, with
 * find_segment passing its linear fraction through ease.
 */
#include "game/animation_action.h"
#include "scene/animation.h"

namespace umo {

bool find_segment(const TAnimation& a, int32_t frame, AnimationSegment& out) {
    const std::vector<int32_t>& keys = a.keys;
    if (keys.size() < 2) return false;
    // The greatest key whose time lies after frame; 0 when none does.
    size_t b = 0;
    for (size_t c = 0; c < keys.size(); ++c) {
        if (keys[c] > frame) b = c;
    }
    if (b + 1 >= keys.size()) return false;
    const int64_t span = static_cast<int64_t>(keys[b]) - keys[b + 1];
    // With keys 100, 40, 0 and frame 70, b is 0 and t is 30 / 60 = 0.5.
    const double t = span > 0 ? static_cast<double>(static_cast<int64_t>(frame) - keys[b + 1]) /
                                    static_cast<double>(span)
                              : 1.0;
    const int32_t fade = b < a.fade.size() ? a.fade[b] : 0;
    out = {b, b + 1, ease(fade, t)};
    return true;
}

double ease(int32_t fade, double t) {
    switch (fade) {
        case 1:
            return t * t;
        case 3:
            return 1 - (1 - t) * (1 - t);
        // Both halves give 0.5 at t = 0.5, so the curve does not jump.
        case 4: {
            if (t <= 0.5) return (2 * t) * (2 * t) / 2;
            const double r = 2 * (1 - t);
            return 1 - r * r / 2;
        }
        default:
            return t;
    }
}

}  // namespace umo
