#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/parent_chain.h"
#include "render/view_culling.h"

namespace umo {

class Platform;
struct TObjekt;
struct World;

// The lights that light the scene: the first five of the level's lichter
// (those beyond are not placed; GL_LIGHT7 carries the ambient).
inline constexpr size_t kSceneLights = 5;
// A light of this sektion is not placed (switched off).
inline constexpr int32_t kUnplacedSektion = 9;
// Nothing further from the eye than this is drawn.
inline constexpr double kFarPlane = 3000.0;

// The frame renderer: draws the scene objects from the player's view, then
// sets fog and lights for the next frame and draws the line sets and the HUD.
// The window is the platform's screen size.
class TORender {
  public:
    TORender(World& world, Platform& platform);

    // The object being drawn or compiled; every caller of vollRender sets it.
    TObjekt* ob = nullptr;
    // The message at the top of the HUD and the tick count until which it shows.
    std::string toptext;
    int32_t texttime = 0;
    // The HUD fonts' texture names: the digits, and the glyphs of messages.
    uint32_t font_tex = 0;
    uint32_t font2_tex = 0;
    // The HUD is drawn this many times larger, whole pixels a pixel.
    int32_t hud_scale = 1;

    // Written by checkfog; Licht reads the ambient colour, Draw the fog.
    std::array<uint8_t, 3> ambient_color{255, 255, 255};
    std::array<uint8_t, 3> fog_color{0, 0, 0};
    double fog_start = 2.0;
    double fog_end = 5.0;

    // Leaves out the objects nothing of which can reach the screen; the
    // pictures are the same either way (tests switch it off to compare).
    bool view_culling = true;
    // How many objects the last frame left out.
    size_t left_out() const { return left_out_; }

    // One frame into the back buffer; the caller swaps.
    void Draw();
    // Multiplies o's transform, preceded by its parents', onto the modelview
    // matrix. Parents outside objekte end the chain, and so does a parent met
    // a second time.
    void apply_object_transform(const TObjekt& o);

    // The geometry of ob, immediate or into the display list being compiled.
    void vollRender();
    // Enables and binds the texture slots of ob's texture set.
    void settexture();
    // Told by whoever compiles o's display list, right after, so that the
    // frame knows where the list's triangles lie.
    void list_compiled(const TObjekt& o) { culling_.list_compiled(o); }

    void Licht();
    void checkfog();

    void drawlines();
    void hud();
    // Text from the glyph font at a lower-left corner in HUD pixels.
    void draw_text(int32_t x, int32_t y, const std::string& text);

  private:
    void reset_texture_units();
    void draw_objects();
    void draw_object(TObjekt& o);
    double aspect() const;
    ViewFrustum view_frustum() const;
    double view_scale() const;
    void apply_fog();
    void draw_counters();

    World& world_;
    Platform& platform_;
    ParentChain chain_;  // for apply_object_transform
    ViewCulling culling_;
    size_t left_out_ = 0;
};

}  // namespace umo
