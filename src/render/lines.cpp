/*
 * Draws the world's line strips as unlit, untextured GL segments, each strip with its own width
 * and colour and its pairs of point indices looked up in its own points.
 */
#include <GL/gl.h>

#include "render/orender.h"
#include "scene/world.h"

namespace umo {

namespace {

void vertex(const realo& p) {
    glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

bool in_points(int32_t index, const std::vector<realo>& punkte) {
    return index >= 0 && static_cast<size_t>(index) < punkte.size();
}

}  // namespace

void TORender::drawlines() {
    // With lighting on, GL would ignore glColor. Neither switch is turned back on here, so later
    // drawing must enable what it needs.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    for (const auto& strip : world_.lines) {
        const TLine& l = *strip;
        // GL forbids changing the width between glBegin and glEnd, hence one block per strip.
        glLineWidth(static_cast<float>(l.dicke));
        glColor3f(l.color[0] / 255.0f, l.color[1] / 255.0f, l.color[2] / 255.0f);
        glBegin(GL_LINES);
        for (const auto& [a, b] : l.lines) {
            // A pair naming a point the strip does not have is left out whole.
            if (!in_points(a, l.punkte) || !in_points(b, l.punkte)) continue;
            vertex(l.punkte[static_cast<size_t>(a)]);
            vertex(l.punkte[static_cast<size_t>(b)]);
        }
        glEnd();
    }
}

}  // namespace umo
