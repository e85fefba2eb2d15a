// Turns the demo level of a game directory into the variant one end-to-end
// test needs, in place: the player somewhere else, one zombie or none, the
// level's messages silenced, probe messages that show where the player's eye
// is, stations the player can be moved along with keys, and a frame script
// that runs itself.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "core/error.h"
#include "stream_plan.h"
#include "variant_edits.h"

namespace {

using namespace umo;
using namespace umo::e2e;

constexpr const char* kUsage =
    "usage: e2e_level_variant GAME_DIR OPERATION...\n"
    "  player X Z                 the player starts there, eye 1.0 above the floor\n"
    "  no-enemies                 no zombie\n"
    "  enemy X Z HEADING          only the first enemy marker, moved and turned\n"
    "  quiet                      the level's scripts show no messages\n"
    "  runs-itself-twice          the frame script ends by running itself twice\n"
    "  probe X Y Z TEXT           TEXT shows while the eye is within 1.0 of the point\n"
    "  shuttle X,Z X,Z ...        stations, the player at the first: B moves the player\n"
    "                             to the next, C back\n"
    "  plan TRIPS                 print \"station sector caption\" for each arrival of\n"
    "                             TRIPS round trips from the first station, the caption\n"
    "                             being the last texture request there (- for none)\n";

// A cursor over the command line after the program name. Each read consumes a word, so the order
// of the reads in run() is the syntax of an operation.
class Args {
  public:
    Args(int argc, char** argv) : args_(argv + 1, argv + argc) {}
    bool done() const { return next_ >= args_.size(); }
    std::string word() {
        if (done()) throw Error("missing argument");
        return args_[next_++];
    }
    double number() {
        const std::string w = word();
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        // strtod stops at the first character it can't use, so two tests are needed: "abc" fails
        // the first, "1.5x" the second.
        if (end == w.c_str() || *end != '\0') throw Error("not a number: " + w);
        return v;
    }
    // Arguments of the form X,Z up to the next operation.
    std::vector<Spot> spots() {
        std::vector<Spot> out;
        // The list carries no count: the first word without a comma ends it and stays unread for
        // run(). "1,2 3,4 plan 2" gives two spots.
        while (!done() && args_[next_].find(',') != std::string::npos) {
            const std::string w = word();
            const size_t comma = w.find(',');
            out.push_back({std::stod(w.substr(0, comma)), std::stod(w.substr(comma + 1))});
        }
        return out;
    }

  private:
    std::vector<std::string> args_;
    size_t next_ = 0;
};

// The order of arrivals: the first station, then out to the last and back.
std::vector<size_t> route(size_t stations, int trips) {
    // route(3, 1) is 0 1 2 1 0; a second trip adds 1 2 1 0, without repeating the first station.
    std::vector<size_t> order{0};
    for (int t = 0; t < trips; ++t) {
        for (size_t k = 1; k < stations; ++k) order.push_back(k);
        // The test comes before the decrement, so the unsigned k starts at stations - 2 and stops
        // after 0. This needs at least one station, which print_plan() ensures.
        for (size_t k = stations - 1; k-- > 0;) order.push_back(k);
    }
    return order;
}

void print_plan(const Level& level, const std::vector<Spot>& stations, int trips) {
    if (stations.size() < 2) throw Error("plan needs a shuttle of two stations or more");
    const std::vector<size_t> order = route(stations.size(), trips);
    // Sectors are gathered for the whole route first: a caption depends on the stations visited
    // before, and a station without ground throws before a line is printed.
    std::vector<int32_t> sectors;
    for (const size_t k : order) {
        sectors.push_back(sector_under(level.game, stations[k].x, stations[k].z));
        if (sectors.back() < 0) throw Error("station " + std::to_string(k) + " has no ground");
    }
    const std::vector<std::string> captions = settled_captions(level.game, sectors);
    for (size_t i = 0; i < order.size(); ++i) {
        std::cout << order[i] << ' ' << sectors[i] << ' '
                  << (captions[i].empty() ? "-" : captions[i]) << '\n';
    }
}

// Edits pile up in memory in the order given and reach the disk once, at the end, so an unknown
// operation or a missing argument leaves the game directory as it was.
void run(Args& args) {
    Level level = read_level(args.word());
    std::vector<Spot> stations;
    int trips = 0;
    while (!args.done()) {
        const std::string op = args.word();
        if (op == "player") {
            const double x = args.number();
            place_player(level, {x, args.number()});
        } else if (op == "no-enemies") {
            remove_enemies(level);
        } else if (op == "enemy") {
            // Read in a statement of their own, because C++ leaves the evaluation order of
            // function arguments open and the heading must be read last.
            const double x = args.number(), z = args.number();
            keep_one_enemy(level, {x, z}, args.number());
        } else if (op == "quiet") {
            // Blanks the message instructions present so far, so it belongs before probe, whose
            // own message it would remove as well.
            silence_messages(level);
        } else if (op == "runs-itself-twice") {
            run_frame_script_twice(level);
        } else if (op == "probe") {
            const double x = args.number(), y = args.number(), z = args.number();
            add_probe(level, {x, y, z}, args.word());
        } else if (op == "shuttle") {
            stations = args.spots();
            add_shuttle(level, stations);
        } else if (op == "plan") {
            // Only noted here, so plan may stand before shuttle. The fraction is cut off, 2.9
            // giving 2, and a result of 0 or less prints no plan.
            trips = static_cast<int>(args.number());
        } else {
            throw Error("unknown operation: " + op);
        }
    }
    write_level(level);
    if (trips > 0) print_plan(level, stations, trips);
}

}  // namespace

int main(int argc, char** argv) {
    // A directory alone is not enough: at least one operation must follow.
    if (argc < 3) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        Args args(argc, argv);
        run(args);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "e2e_level_variant: " << e.what() << "\n";
        return 1;
    }
}
