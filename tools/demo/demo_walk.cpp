#include "demo_walk.h"

#include <cmath>

#include "level_plan.h"

namespace umo::demo {

namespace {

// Where along the route (x) the walk stops to look round: the courtyard
// twice, then the stairway, the hall, the corridor, the crypt and the
// chamber; and the frames the way there takes beyond running, for the gate
// to open before the crypt.
struct Stop {
    double x;
    int waiting;
};
constexpr Stop kStops[] = {{19, 0}, {9, 0}, {-8, 0}, {-23, 0}, {-36, 0}, {-47, 70}, {-60, 0}};
constexpr double kRunPerFrame = 0.1;  // W with Shift
constexpr int kTurnFrames = 120;      // a full turn, 3 degrees a frame
constexpr int kTurnPixels = 18;       // mouse look: 6 pixels a degree
constexpr int kPitchPixels = 6;
constexpr int kFirstFrames = 10;  // before the first stop, standing

// The cursor as mouse look sees it: it keeps it in a band around the
// screen's centre by moving it to the band's other side; when both
// coordinates are out, only the vertical move stays.
class Cursor {
  public:
    Cursor(int32_t width, int32_t height) : cx_(width / 2), cy_(height / 2), x_(cx_), y_(cy_) {}

    std::string move(int dx, int dy) {
        x_ += dx;
        y_ += dy;
        std::string line = "mouse " + std::to_string(x_) + " " + std::to_string(y_) + "\n";
        const bool y_out = y_ < cy_ - 100 || y_ >= cy_ + 100;
        if (y_out) {
            y_ = y_ < cy_ - 100 ? cy_ + 99 : cy_ - 99;
        } else if (x_ < cx_ - 100) {
            x_ = cx_ + 100;
        } else if (x_ >= cx_ + 99) {
            x_ = cx_ - 99;
        }
        return line;
    }
    std::string centre() const {
        return "mouse " + std::to_string(cx_) + " " + std::to_string(cy_) + "\n";
    }

  private:
    int32_t cx_, cy_, x_, y_;
};

}  // namespace

std::string demo_walk_record(int32_t width, int32_t height) {
    std::string text = "umo-input 1\nseed 11\nscreen " + std::to_string(width) + " " +
                       std::to_string(height) + "\n";
    Cursor cursor(width, height);
    text += cursor.centre();
    int frame = 0;
    auto frame_line = [&](const char* keys) {
        text += "frame " + std::to_string(9000 + 17 * frame) + keys + "\n";
        ++frame;
    };
    for (int f = 0; f < kFirstFrames; ++f) frame_line("");
    double x = plan::kPlayerStart.x;
    for (const Stop& stop : kStops) {
        for (; x > stop.x; x -= kRunPerFrame) frame_line(" W Shift");
        for (int f = 0; f < stop.waiting; ++f) frame_line(" W Shift");
        // Once round, looking up to 20 degrees and down to 20 and back to
        // level, so that the walk goes on along the route.
        for (int f = 0; f < kTurnFrames; ++f) {
            // Quarters: up, back to level, down, back (moving up is negative).
            const int quarter = f * 4 / kTurnFrames;
            const int sign = quarter == 0 || quarter == 3 ? -1 : 1;
            const int dy = f % 3 == 0 ? 0 : sign * kPitchPixels;
            text += cursor.move(kTurnPixels, dy);
            frame_line("");
        }
    }
    return text;
}

}  // namespace umo::demo
