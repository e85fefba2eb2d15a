#include "platform/fake_platform.h"

namespace umo {

FakePlatform::FakePlatform(int32_t width, int32_t height) : width_(width), height_(height) {}

void FakePlatform::move_mouse(int32_t x, int32_t y) {
    cursor_ = {x, y};
    if (mouse_move_) mouse_move_();
}

void FakePlatform::set_cursor_pos(int32_t x, int32_t y) {
    cursor_ = {x, y};
    cursor_moves.push_back(cursor_);
}

void FakePlatform::message_box(const std::string& caption, const std::string& text) {
    message_boxes.push_back({caption, text});
}

void FakePlatform::close_window() { calls_.close(); }

bool FakePlatform::terminating() const { return calls_.closed(); }

void FakePlatform::run_frames(int n) {
    for (int i = 0; i < n && idle_ && !terminating(); ++i) {
        bool done = false;
        idle_(done);
        last_done = done;
        run_pending_calls();
    }
}

void FakePlatform::run_message_loop() {
    while (idle_ && !terminating()) run_frames(1);
}

void FakePlatform::wait_with_messages(int32_t ms) {
    if (ms > 0) waits_ms += ms;
    if (paint_) paint_();
    if (on_wait) on_wait();
}

int FakePlatform::run_pending_calls() { return calls_.run_pending(); }

bool FakePlatform::run_on_main_thread(const Handler& call) { return calls_.run_and_wait(call, {}); }

}  // namespace umo
