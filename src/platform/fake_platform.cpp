/*
 * Plays the machine from plain members: a test sets keys, clock and cursor, and the program reads
 * them back through the Platform calls. Waits and swaps add no delay of their own and leave counts
 * to check. Frames run only while waiting_for_message_ is false, and calls queued by other threads
 * run after each frame on the thread that drives the loop.
 */
#include "platform/fake_platform.h"

namespace umo {

FakePlatform::FakePlatform(int32_t width, int32_t height) : width_(width), height_(height) {
    for (size_t i = 0; i < printed_.size(); ++i) printed_[i] = static_cast<Key>(i);
}

void FakePlatform::move_mouse(int32_t x, int32_t y) {
    cursor_ = {x, y};
    waiting_for_message_ = false;
    if (mouse_move_) mouse_move_();
}

void FakePlatform::set_printed_letter(Key position, Key letter) {
    printed_.at(static_cast<size_t>(position)) = letter;
}

bool FakePlatform::letter_key_down(Key key) const {
    if (static_cast<size_t>(key) >= printed_.size()) return key_down(key);
    // Several places may print the same letter, so the search covers them all. After
    // set_printed_letter(Key::Q, Key::A), holding either Q's or A's place counts as the letter A.
    for (size_t place = 0; place < printed_.size(); ++place) {
        if (printed_[place] == key && keys_[place]) return true;
    }
    return false;
}

void FakePlatform::swap_buffers() {
    ++swaps;
    if (on_swap) on_swap();
}

void FakePlatform::set_cursor_pos(int32_t x, int32_t y) {
    cursor_ = {x, y};
    cursor_moves.push_back(cursor_);
}

void FakePlatform::message_box(const std::string& caption, const std::string& text) {
    message_boxes.push_back({caption, text});
}

void FakePlatform::close_window() {
    calls_.close();
}

bool FakePlatform::terminating() const {
    return calls_.closed();
}

void FakePlatform::run_frames(int n) {
    for (int i = 0; i < n && idle_ && !terminating() && !waiting_for_message_; ++i) {
        bool done = false;
        idle_(done);
        last_done = done;
        waiting_for_message_ = done;
        run_pending_calls();
    }
}

// Without messages of its own to wait for, the loop ends where the real one
// would wait.
void FakePlatform::run_message_loop() {
    while (idle_ && !terminating() && !waiting_for_message_) run_frames(1);
}

void FakePlatform::wait_with_messages(int32_t ms) {
    // The clock does not move here; a test that needs time to pass can advance it in on_wait.
    // Waits of zero or less are listed but add nothing to the total.
    if (ms > 0) waits_ms += ms;
    waits.push_back(ms);
    if (paint_) paint_();
    if (on_wait) on_wait();
}

int FakePlatform::run_pending_calls() {
    const int ran = calls_.run_pending();
    calls_run += ran;
    return ran;
}

bool FakePlatform::run_on_main_thread(const Handler& call) {
    return calls_.run_and_wait(call, [this] { waiting_for_message_ = false; });
}

}  // namespace umo
