/*
 * Finds animations in a game file that would not play, or not fully, and reports them as errors or
 * warnings. Each animation is checked on its own: first that its target name exists, then that its
 * keys can play, then that the lists it uses fit the keys. The first two steps end the check when
 * they fail, because nothing would move and later messages would only add noise. Which lists are
 * looked at depends on art and on whether the name belongs to objects, lights or both.
 */
#include "check/animation_checks.h"

#include <algorithm>
#include <cctype>

namespace umo {

namespace {

std::string lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for letters outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Targets {
    size_t objects = 0;
    size_t lights = 0;
    std::string near_miss;  // a record whose name differs in letter case only
};

// Counts every exact match, since several records may share a name, and keeps the first near miss,
// objects before lights. For the target "door", an object "Door" at index 3 gives: objekte[3] is
// "Door".
Targets targets_of(const GameFile& g, const std::string& name) {
    Targets t;
    const std::string folded = lower(name);
    for (size_t i = 0; i < g.objekte.size(); ++i) {
        if (g.objekte[i]->name == name)
            ++t.objects;
        else if (t.near_miss.empty() && lower(g.objekte[i]->name) == folded)
            t.near_miss = "objekte[" + std::to_string(i) + "] is \"" + g.objekte[i]->name + "\"";
    }
    for (size_t i = 0; i < g.lichter.size(); ++i) {
        if (g.lichter[i]->name == name)
            ++t.lights;
        else if (t.near_miss.empty() && lower(g.lichter[i]->name) == folded)
            t.near_miss = "lichter[" + std::to_string(i) + "] is \"" + g.lichter[i]->name + "\"";
    }
    return t;
}

class AnimationCheck {
  public:
    // Keeps references to the game file, the level name and the report, so all three must outlive
    // the check; k must be a valid index.
    AnimationCheck(const GameFile& g, size_t k, const std::string& level, CheckReport& report)
        : g_(g),
          a_(*g.animationen[k]),
          what_("animationen[" + std::to_string(k) + "] \"" + a_.name + "\""),
          level_(level),
          report_(report) {}

    void run() {
        const Targets t = targets_of(g_, a_.objekt);
        if (t.objects == 0 && t.lights == 0) {
            error("objekt \"" + a_.objekt + "\" names no object and no light (names are exact" +
                  (t.near_miss.empty() ? "" : ": " + t.near_miss) + "): it moves nothing");
            return;
        }
        if (!keys_play()) return;
        // This is an error even when a light has the same name, because the object still would not
        // move.
        if (t.objects > 0 && a_.art != 1 && a_.art != 2) {
            error("art " + std::to_string(a_.art) + " moves no object, only lights: objekt \"" +
                  a_.objekt + "\" is an object; 1 moves its pos, 2 its mesh");
        }
        if (t.objects > 0 && a_.art == 1) per_key("pos", a_.pos.size());
        if (t.objects > 0 && a_.art == 2) {
            per_key("punkte", a_.punkte.size());
            mesh_poses();
        }
        // An object with art 1 has had pos compared already; the condition keeps the same message
        // from being reported twice. For such an object an empty pos is an error.
        if (t.lights > 0 && !(t.objects > 0 && a_.art == 1)) {
            // A light is driven by the lists it has; an empty one leaves it alone.
            if (!a_.pos.empty()) per_key("pos", a_.pos.size());
        }
        if (t.lights > 0 && !a_.color.empty()) per_key("color", a_.color.size());
    }

  private:
    void error(const std::string& why) { report_.error(level_, what_, why); }
    void warning(const std::string& why) { report_.warning(level_, what_, why); }

    std::string key(size_t i) const {
        return "keys[" + std::to_string(i) + "] " + std::to_string(a_.keys[i]);
    }

    // Playback finds a frame's segment among keys that fall from the length
    // of a pass (keys[0]) to 0; false when it never finds one.
    bool keys_play() {
        const auto& keys = a_.keys;
        if (keys.size() < 2) {
            error("it has " + std::to_string(keys.size()) + (keys.size() == 1 ? " key" : " keys") +
                  ": at least two are needed, and nothing moves");
            return false;
        }
        if (keys[0] <= 0) {
            error(key(0) +
                  " is the length of one pass: every pass is over at once and nothing "
                  "moves; the keys must fall from the length to 0");
            return false;
        }
        // Bad pairs are reported one by one and the check goes on: keys 1000, 400, 600, 0 give one
        // error, for keys[1] and keys[2].
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            if (keys[i] < keys[i + 1]) {
                error(key(i) + " is below " + key(i + 1) +
                      ": the keys must fall, and between these two the pose jumps");
            } else if (keys[i] == keys[i + 1]) {
                warning(key(i) + " equals " + key(i + 1) + ": the pose jumps to key " +
                        std::to_string(i) + " there");
            }
        }
        // The last key belongs to the start of a pass: with keys 1000, 500, 200 no segment covers
        // the first 200 ms.
        if (keys.back() > 0) {
            warning("the last key is " + std::to_string(keys.back()) + ", not 0: for the first " +
                    std::to_string(keys.back()) + " ms of each pass nothing moves");
        }
        // True even after errors between two keys, as the other segments still play and their
        // lists are worth checking.
        return true;
    }

    // Too few entries lose movement and are an error; too many are merely unused and get a
    // warning. With 3 keys and 2 entries, the message says that the keys from keys[2] on do not
    // play.
    void per_key(const char* list, size_t n) {
        const size_t keys = a_.keys.size();
        if (n < keys) {
            error(std::string(list) + " has " + std::to_string(n) + " entries for " +
                  std::to_string(keys) + " keys: " +
                  (n == 0 ? std::string("nothing moves")
                          : "the keys from keys[" + std::to_string(n) + "] on do not play"));
        } else if (n > keys) {
            warning(std::string(list) + " has " + std::to_string(n) + " entries for " +
                    std::to_string(keys) + " keys: those after the keys are never used");
        }
    }

    // Each pose must cover the whole target mesh, or that key leaves it as it is.
    void mesh_poses() {
        // Among objects sharing the name, the largest mesh sets the measure: with 8 and 12 points,
        // a pose of 10 is an error. A pose with more points than the mesh passes.
        size_t points = 0;
        for (const auto& o : g_.objekte) {
            if (o->name == a_.objekt) points = std::max(points, o->punkte.size());
        }
        for (size_t i = 0; i < a_.punkte.size(); ++i) {
            if (a_.punkte[i].size() >= points) continue;
            error("punkte[" + std::to_string(i) + "] holds " + std::to_string(a_.punkte[i].size()) +
                  " points where objekt \"" + a_.objekt + "\" has " + std::to_string(points) +
                  ": the segments with this key do not play");
        }
    }

    const GameFile& g_;
    const TAnimation& a_;
    // Built from a_.name, so it must stay declared after a_: members are initialised in the order
    // of declaration.
    std::string what_;
    const std::string& level_;
    CheckReport& report_;
};

}  // namespace

void check_animations(const GameFile& g, const std::string& level, CheckReport& report) {
    for (size_t k = 0; k < g.animationen.size(); ++k) AnimationCheck(g, k, level, report).run();
}

}  // namespace umo
