#pragma once

#include <functional>
#include <string>

#include "core/file_output.h"

#include "platform/forwarding_platform.h"
#include "platform/input_record.h"

namespace umo {

// Passes everything through to the platform beneath and writes down the input
// the program sees, so that a replay reaches the same state: per frame the
// clock and the keys, held as they were when the frame began; per mouse move
// the cursor its handler saw; the clock readings of start-up. Mouse moves are
// written from the moment the frame handler is installed (start-up ignores
// them).
class RecordingPlatform : public ForwardingPlatform {
  public:
    // Writes the header into a new file beside path and puts it in place of
    // what stood there at once (failing with its name), so that even a run
    // stopped during start-up leaves a record; the lines follow as they come.
    // The header carries input, the options that change what the input does.
    RecordingPlatform(Platform& inner, const std::string& path, uint32_t seed,
                      const InputOptions& input = {});

    uint32_t seed() const { return seed_; }

    // After every frame whose number is a multiple of every, writes the
    // checkpoint take() gives (its frame number set here); every 0 writes none.
    void record_checkpoints(int64_t every, std::function<Checkpoint()> take);

    CursorPos cursor_pos() const override;
    void set_cursor_pos(int32_t x, int32_t y) override;
    bool key_down(Key key) const override;
    bool letter_key_down(Key key) const override;
    uint32_t ticks() const override;
    void set_mouse_move_handler(Handler handler) override;
    void set_idle_handler(IdleHandler handler) override;

  private:
    void frame(const IdleHandler& handler, bool& done);
    void mouse_move(const Handler& handler);
    void write(const InputEvent& event) const;
    void write_line(const std::string& line) const;

    const std::string path_;
    const uint32_t seed_;
    mutable FileOutput out_;
    mutable bool write_failed_ = false;

    int64_t checkpoint_every_ = 0;
    std::function<Checkpoint()> take_checkpoint_;
    int64_t frames_ = 0;

    // With binds a control's key is not what the scripts test: the mouse
    // buttons are written down apart, as the scripts see them.
    const bool buttons_apart_;
    bool playing_ = false;
    bool in_frame_ = false;
    bool in_mouse_move_ = false;
    uint32_t frame_tick_ = 0;
    KeySet frame_keys_;
    KeySet frame_letters_;
    // The cursor as the mouse-move handler sees it: what it read, then where
    // it put it.
    CursorPos cursor_;
};

}  // namespace umo
