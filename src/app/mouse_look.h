#pragma once

#include <cstdint>

namespace umo {

class Platform;
struct TObjekt;
struct World;

// Mouse look and the weapon's sway. The cursor is kept in a band around the
// screen centre by wrapping it to the opposite side; every mouse move turns the
// look angles by the distance travelled and writes them into the player's
// rotation, the camera and the walking direction.
class MouseLook {
  public:
    MouseLook(World& world, Platform& platform);

    // Horizontal look angle in degrees, never wrapped.
    float yaw = 110.0f;
    // Vertical look angle in degrees, kept within -80..80 by every step.
    float pitch = -90.0f;
    // yaw as of the last mouse move; cleared by every sway step.
    float sway_yaw = 0;
    float sway_prev_yaw = 0;
    // Cursor position after the last step, in screen pixels.
    int32_t last_mouse_x = 0;
    int32_t last_mouse_y = 0;
    // Times the default turn per pixel the cursor travels; inverted, moving
    // the mouse up looks down. Neither changes the start view.
    double mouse_scale = 1.0;
    bool invert_y = false;

    // Start-up's last word on the cursor: puts it at the screen centre. The
    // first step then measures from the corner of a 1920 x 1080 screen
    // centred on this one, so that it turns to the view a level's author saw
    // on that screen (yaw 270, pitch 0) whatever the size of this one.
    void put_cursor_at_centre();
    // After put_cursor_at_centre: a start view of its own instead of the
    // level's (angles in degrees, pitch within -80..80), which the first step
    // keeps.
    void look_from(float start_yaw, float start_pitch);
    // One mouse-look step; nothing while the game is not running.
    void FormMouseMove();
    // One sway step of the frame. part9 is the weapon's pivot that sways
    // (null without a weapon: then only the bookkeeping runs).
    void sway_weapon(TObjekt* part9);

  private:
    void turn(int32_t x, int32_t y);
    void face_player();
    void keep_in_band(int32_t x, int32_t y);

    World& world_;
    Platform& platform_;
    // The part of the next step's distance that is the start view, not the
    // mouse's travel: the scale and inversion leave it alone.
    int64_t start_dx_ = 0, start_dy_ = 0;
};

}  // namespace umo
