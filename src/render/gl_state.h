#pragma once

namespace umo {

struct World;

// The fixed GL state of the whole run: clear colour from the level, depth
// test, back-face culling, smooth shading, alpha test, and the projection
// matrix selected for the first frame. The swap interval is the platform's.
void set_gl_state(const World& world);

}  // namespace umo
