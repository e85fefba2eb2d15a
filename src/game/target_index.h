#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace umo {

struct World;

// The objects and the lights of each name, as registry indices in increasing
// order, so that an animation finds its targets without comparing its target
// name with every record each frame. Made again when a registry grows, when a
// target found under a name no longer carries it, and after names_changed.
class TargetIndex {
  public:
    explicit TargetIndex(const World& world);

    // Every object, and every light, named exactly name, in registry order.
    std::span<const int32_t> objekte(const std::string& name);
    std::span<const int32_t> lichter(const std::string& name);

    // To be called after an object or a light is renamed during play. A
    // rename away from a name is noticed on its own (the record found under
    // it no longer carries it); a rename onto a name is not.
    void names_changed() { stale_ = true; }

  private:
    using ByName = std::unordered_map<std::string, std::vector<int32_t>>;

    void refresh();
    template <class Registry>
    std::span<const int32_t> find(const Registry& registry, const ByName& by_name,
                                  const std::string& name);

    const World& world_;
    bool stale_ = true;
    size_t objekt_count_ = 0, licht_count_ = 0;
    ByName objekte_, lichter_;
};

}  // namespace umo
