#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace umo {

struct World;

// The objects and the lights of each name asked for, as registry indices in
// increasing order, so that an animation finds its targets without comparing
// its target name with every record each frame. A name is looked up in the
// registries once; records appended later are added to the names they carry,
// and everything is looked up afresh when a target found under a name no
// longer carries it and after names_changed.
class TargetIndex {
  public:
    explicit TargetIndex(const World& world);

    // Every object, and every light, named exactly name, in registry order.
    std::span<const int32_t> objekte(const std::string& name);
    std::span<const int32_t> lichter(const std::string& name);

    // To be called after an object or a light is renamed during play. A
    // rename away from a name is noticed on its own (the record found under
    // it no longer carries it); a rename onto a name is not.
    void names_changed() { found_.clear(); }

  private:
    struct Targets {
        std::vector<int32_t> objekte, lichter;
    };

    const Targets& resolve(const std::string& name);
    // Adds the records appended since the last call to the names they carry.
    void catch_up();
    bool still_named(const Targets& t, const std::string& name) const;

    const World& world_;
    // Only the names asked for: a few dozen, however large the level.
    std::unordered_map<std::string, Targets> found_;
    size_t objekt_count_ = 0, licht_count_ = 0;
};

}  // namespace umo
