#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace umo {

// Tells when the files a level is loaded from (game.umg, textures.ums,
// messages.txt) have been replaced: a new file renamed into place, one
// written over, one removed or one appearing.
class LevelFiles {
  public:
    // Takes the files' present state as the one the level was loaded from.
    explicit LevelFiles(std::string game_dir);

    // Looks at the files again. True once a change has stayed as it is for
    // one look more, so that a file still being written is not read half
    // done; the changed state is then the one the level is loaded from.
    bool replaced();

  private:
    // What a file is: its identity and its contents' size and time.
    struct Stamp {
        bool exists = false;
        uint64_t device = 0, inode = 0;
        int64_t size = 0, modified_ns = 0;
        bool operator==(const Stamp&) const = default;
    };
    using Stamps = std::array<Stamp, 3>;
    Stamps look() const;

    std::string game_dir_;
    Stamps loaded_;
    Stamps pending_;
};

}  // namespace umo
