#pragma once

namespace umo {

class Platform;
class TVrask;
struct TObjekt;
struct World;

// Keyboard control: walking with inertia in the direction the player faces.
// Keys are polled once per frame; whether a step is allowed is decided by the
// physics afterwards in the same frame.
class TTasten {
  public:
    // Walking only, for a level without the game module.
    TTasten(World& world, Platform& platform);
    // Walking and the game module's keys.
    TTasten(World& world, Platform& platform, TVrask& vrask);

    // Speed factors of W, A, D and S, between 0 and 1.0; they grow by 1.2 per
    // frame while the key is held and shrink by as much after it is let go.
    double speed_forward = 0;
    double speed_left = 0;
    double speed_right = 0;
    double speed_back = 0;

    // One frame of keyboard control.
    void OTasten();

  private:
    // Sine and cosine of the player's heading.
    struct Direction {
        double s = 0, c = 1;
    };
    // The walking keys down in this frame.
    struct Held {
        bool left = false, right = false, forward = false, back = false;
        bool any() const { return left || right || forward || back; }
    };

    Direction direction(const TObjekt& player) const;
    Held press_walking_keys();
    double step_length() const;
    void walk(TObjekt* player, const Held& held, double step);
    // The game module's keys: fire, reload and kick.
    void weapon_keys();
    void kick_key();
    // The weapon leans into sideways steps.
    void tilt_weapon(const Held& held);

    World& world_;
    Platform& platform_;
    TVrask* const vrask_;  // null: walking only
};

}  // namespace umo
