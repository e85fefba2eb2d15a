#pragma once

#include <string>

#include "check/check_report.h"
#include "scene/game_file.h"

namespace umo {

// Edits that work but cannot show: a light an animation drives (its edited
// colour or place is overwritten while the animation runs), lights beyond
// those the renderer applies, and object files in data/Objekte that nothing
// reads (the runtime reads only the weapon's and the zombie's from there).
void check_edits_that_cannot_show(const GameFile& g, const std::string& dir, CheckReport& report);

}  // namespace umo
