#include "app/mouse_look.h"

#include "game/weapon_pose.h"
#include "platform/platform.h"
#include "scene/world.h"

namespace umo {

namespace {

// Six pixels of cursor travel turn the view by one degree.
constexpr double kPixelsPerDegree = 6.0;
constexpr float kPitchLimit = 80.0f;
// The screen the levels' start views were made on.
constexpr int32_t kAuthorScreenW = 1920;
constexpr int32_t kAuthorScreenH = 1080;

}  // namespace

MouseLook::MouseLook(World& world, Platform& platform) : world_(world), platform_(platform) {}

// Turns by the cursor's travel since the last step. The start view's part of
// it counts as it is; the rest by the scale, upside down when inverted. With
// neither, the sum is the whole distance, exactly.
void MouseLook::turn(int32_t x, int32_t y) {
    const int64_t dx = static_cast<int64_t>(x) - last_mouse_x;
    const int64_t dy = static_cast<int64_t>(y) - last_mouse_y;
    const double scale_y = invert_y ? -mouse_scale : mouse_scale;
    const double px =
        static_cast<double>(start_dx_) + static_cast<double>(dx - start_dx_) * mouse_scale;
    const double py =
        static_cast<double>(start_dy_) + static_cast<double>(dy - start_dy_) * scale_y;
    start_dx_ = 0;
    start_dy_ = 0;
    yaw = static_cast<float>(yaw + px / kPixelsPerDegree);
    pitch = static_cast<float>(pitch + py / kPixelsPerDegree);
}

// Wraps the cursor to the opposite side of the band around the centre. Each
// test looks at the position read before any move, so when both coordinates
// are out the vertical move (keeping the old x) is the one that stays.
void MouseLook::keep_in_band(int32_t x, int32_t y) {
    const int64_t cx = world_.screen_w / 2;
    const int64_t cy = world_.screen_h / 2;
    const auto at = [](int64_t v) { return static_cast<int32_t>(v); };
    if (x < cx - 100) platform_.set_cursor_pos(at(cx + 100), y);
    if (x >= cx + 99) platform_.set_cursor_pos(at(cx - 99), y);
    if (y < cy - 100) platform_.set_cursor_pos(x, at(cy + 99));
    if (y >= cy + 100) platform_.set_cursor_pos(x, at(cy - 99));
}

void MouseLook::put_cursor_at_centre() {
    const int32_t cx = world_.screen_w / 2;
    const int32_t cy = world_.screen_h / 2;
    platform_.set_cursor_pos(cx, cy);
    last_mouse_x = cx - kAuthorScreenW / 2;
    last_mouse_y = cy - kAuthorScreenH / 2;
    start_dx_ = kAuthorScreenW / 2;
    start_dy_ = kAuthorScreenH / 2;
}

void MouseLook::look_from(float start_yaw, float start_pitch) {
    yaw = start_yaw;
    pitch = start_pitch;
    last_mouse_x = world_.screen_w / 2;
    last_mouse_y = world_.screen_h / 2;
    start_dx_ = 0;
    start_dy_ = 0;
    face_player();
}

void MouseLook::face_player() {
    if (TObjekt* player = world_.objekt_at(0)) {
        player->pos[3] = -static_cast<double>(pitch);
        player->pos[4] = -static_cast<double>(yaw);
    }
}

void MouseLook::FormMouseMove() {
    if (!world_.game_running) return;
    const CursorPos seen = platform_.cursor_pos();
    turn(seen.x, seen.y);
    last_mouse_x = seen.x;
    last_mouse_y = seen.y;
    keep_in_band(seen.x, seen.y);
    // The jump of the band is not movement: measure the next step from where
    // the cursor is now.
    const CursorPos now = platform_.cursor_pos();
    last_mouse_x = now.x;
    last_mouse_y = now.y;
    if (pitch > kPitchLimit) pitch = kPitchLimit;
    if (pitch < -kPitchLimit) pitch = -kPitchLimit;
    sway_yaw = yaw;
    face_player();
}

void MouseLook::sway_weapon(TObjekt* part9) {
    const float d = sway_yaw - sway_prev_yaw;
    sway_prev_yaw = sway_yaw;
    sway_yaw = 0;
    if (part9 == nullptr) return;
    sway_after_turn(*part9, d, platform_.key_down(Key::Ctrl));
}

}  // namespace umo
