/*
 * Paints masonry by handing paint a function from a point (u, v) to a colour. Walls and tiles go
 * through lay_blocks, which finds the block under the point, then vary, which tints the stone by
 * the block's id, and last block_shade, which adds bevel and mortar. Cobbles and flagstones use
 * irregular cells instead, and concrete uses noise alone. Each picture has its own fixed seeds,
 * and whole-number counts of rows, blocks and cells let the edges meet when it repeats.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "demo/noise.h"
#include "demo/textures.h"

namespace umo::demo {

namespace {

constexpr int32_t kSize = 256;

// Where a point falls in a wall of blocks laid in rows: which block, and how
// far (in repeats) it lies from the block's edges.
struct BlockHit {
    uint32_t id = 0;
    double left = 0, right = 0, top = 0, bottom = 0;
    // All four distances are fractions of the whole picture, not of the block, so they can be
    // compared directly.
    double edge() const { return std::min({left, right, top, bottom}); }
};

// How the rows of blocks are shifted against each other.
enum class Bond { aligned, half, random };

// rows rows of per_row blocks whose widths vary by irregular (0 = even).
BlockHit lay_blocks(double u, double v, int32_t rows, int32_t per_row, double irregular, Bond bond,
                    uint32_t seed) {
    const double y = wrap01(v) * rows;
    const auto row = static_cast<int32_t>(std::floor(y));
    std::vector<double> widths(static_cast<size_t>(per_row));
    double total = 0;
    for (int32_t k = 0; k < per_row; ++k) {
        // With irregular at 0.8 the raw widths run from 0.6 to 1.4. Dividing by total later makes
        // each row fill exactly one repeat. irregular must stay below 2, or a width could reach
        // zero.
        widths[k] = 1 + irregular * (hash01(k, row, seed) - 0.5);
        total += widths[k];
    }
    // Half bond moves odd rows by half a block, 0.125 for four per row. It needs an even number of
    // rows, or the last and first rows of neighbouring repeats would line up.
    const double phase = bond == Bond::aligned ? 0.0
                         : bond == Bond::half  ? (row % 2) * 0.5 / per_row
                                               : hash01(row, 99, seed);
    // Wrapping after the shift lets a block cut by the picture's edge carry on at the opposite
    // side.
    double x = wrap01(u - phase), at = 0;
    BlockHit hit;
    for (int32_t k = 0; k < per_row; ++k) {
        const double w = widths[k] / total;
        // The last block takes whatever is left, so rounding in the summed widths cannot leave the
        // hit empty.
        if (x < at + w || k + 1 == per_row) {
            hit.id = hash32(k, row, seed + 5u);
            hit.left = x - at;
            hit.right = at + w - x;
            break;
        }
        at += w;
    }
    // y counts rows, so dividing by rows turns the distance into repeats, the unit of left and
    // right.
    hit.top = (y - row) / rows;
    hit.bottom = (row + 1 - y) / rows;
    return hit;
}

// Shading of a block face: a soft bevel lit from above, dark mortar in the
// joints; mortar is the joint's half width in repeats.
Rgb block_shade(const BlockHit& h, Rgb stone, Rgb mortar_colour, double mortar, double bevel) {
    const double e = h.edge();
    // Each neighbour gives up mortar on its own side, so a joint is twice that wide: 0.008 makes
    // about 4 of 256 pixels.
    if (e < mortar) return mortar_colour;
    const double in = smoothstep(mortar, mortar + bevel, e);
    // The top is tested first, so it wins in a corner, and the sides stay neutral. The factor
    // fades as in reaches 1: halfway up the top bevel, 1.12 has become 1.06.
    const double lit = h.top < mortar + bevel ? 1.12 : (h.bottom < mortar + bevel ? 0.78 : 1.0);
    return mix(mortar_colour, stone * (in + (1 - in) * lit), 0.35 + 0.65 * in);
}

Rgb vary(Rgb c, uint32_t id, double amount) {
    // The low byte of id sets brightness and the next one warmth, which moves red and blue in
    // opposite directions. An amount of 0.4 gives a brightness of 0.8 to 1.2 and a shift of up to
    // 0.1 either way.
    const double k = 1 + amount * ((id & 0xFF) / 255.0 - 0.5);
    const double warm = amount * 0.5 * (((id >> 8) & 0xFF) / 255.0 - 0.5);
    return {c.r * (k + warm), c.g * k, c.b * (k - warm)};
}

}  // namespace

Canvas paint_cobbles() {
    return paint(kSize, kSize, [](double u, double v) {
        const CellHit c = tiled_cells(u, v, 7, 11u);
        // The gap between the nearest and second nearest distances falls to zero on the border of
        // two cells, so small values mark the joint.
        const double gap = c.f2 - c.f1;
        const double grain = tiled_fbm(u, v, 8, 4, 12u);
        const Rgb stone = vary({0.50, 0.47, 0.43}, c.id, 0.45) * (0.8 + 0.4 * grain);
        const Rgb joint{0.18, 0.16, 0.13};
        const double round = smoothstep(0.0, 0.05, gap);
        return mix(joint, stone * (0.75 + 0.25 * round), smoothstep(0.006, 0.016, gap));
    });
}

Canvas paint_stone_wall() {
    return paint(kSize, kSize, [](double u, double v) {
        const BlockHit b = lay_blocks(u, v, 4, 3, 0.8, Bond::random, 21u);
        const double grain = tiled_fbm(u, v, 8, 5, 22u);
        // Only the peaks of the fine noise, above 0.6, count as pits; the rest of the face is
        // untouched.
        const double pits = smoothstep(0.6, 0.8, tiled_fbm(u, v, 32, 2, 23u));
        const Rgb stone = vary({0.58, 0.54, 0.47}, b.id, 0.35) * (0.78 + 0.4 * grain - 0.08 * pits);
        return block_shade(b, stone, {0.25, 0.23, 0.20}, 0.008, 0.03);
    });
}

Canvas paint_bricks() {
    return paint(kSize, kSize, [](double u, double v) {
        const BlockHit b = lay_blocks(u, v, 8, 4, 0.0, Bond::half, 31u);
        const double grain = tiled_fbm(u, v, 16, 4, 32u);
        const double soot = tiled_fbm(u, v, 4, 3, 33u);
        const Rgb brick = vary({0.58, 0.27, 0.18}, b.id, 0.4) * (0.8 + 0.35 * grain) *
                          (1.05 - 0.35 * smoothstep(0.5, 0.8, soot));
        return block_shade(b, brick, {0.55, 0.52, 0.47}, 0.009, 0.02);
    });
}

Canvas paint_floor_tiles() {
    return paint(kSize, kSize, [](double u, double v) {
        const BlockHit b = lay_blocks(u, v, 4, 4, 0.0, Bond::aligned, 0u);
        // The same 4 by 4 grid as lay_blocks makes with even, aligned blocks, so colour changes
        // fall on the joints. Change both counts together and keep them even, or the chequer
        // breaks at the repeat.
        const auto col = static_cast<int32_t>(std::floor(wrap01(u) * 4));
        const auto row = static_cast<int32_t>(std::floor(wrap01(v) * 4));
        const bool dark = (col + row) % 2 == 1;
        const double wear = tiled_fbm(u, v, 8, 5, 42u);
        const Rgb tile =
            (dark ? Rgb{0.50, 0.30, 0.22} : Rgb{0.68, 0.62, 0.50}) * (0.8 + 0.35 * wear);
        BlockHit straight = b;
        // block_shade does not read id, so the new one only steers the tint in vary.
        straight.id = hash32(col, row, 43u);
        return block_shade(straight, vary(tile, straight.id, 0.15), {0.22, 0.20, 0.18}, 0.008,
                           0.015);
    });
}

Canvas paint_crypt_stone() {
    return paint(kSize, kSize, [](double u, double v) {
        const BlockHit b = lay_blocks(u, v, 3, 2, 0.6, Bond::random, 51u);
        const double grain = tiled_fbm(u, v, 8, 5, 52u);
        const double moss = tiled_fbm(u, v, 4, 4, 53u);
        Rgb stone = vary({0.40, 0.40, 0.37}, b.id, 0.3) * (0.75 + 0.45 * grain);
        // Moss gathers in the joints and low on the blocks.
        const double damp = smoothstep(0.55, 0.75, moss) * (1 - smoothstep(0.0, 0.08, b.edge()));
        // Applied before block_shade, which still paints plain mortar within 0.009 of an edge; the
        // green shows on the rim of the stone beyond that.
        stone = mix(stone, Rgb{0.20, 0.30, 0.12}, damp * 0.8);
        return block_shade(b, stone, {0.12, 0.13, 0.10}, 0.009, 0.03);
    });
}

Canvas paint_flagstones() {
    return paint(kSize, kSize, [](double u, double v) {
        const CellHit c = tiled_cells(u, v, 4, 61u);
        const double gap = c.f2 - c.f1;
        const double grain = tiled_fbm(u, v, 8, 5, 62u);
        const Rgb stone = vary({0.42, 0.40, 0.36}, c.id, 0.35) * (0.75 + 0.45 * grain);
        return mix(Rgb{0.13, 0.12, 0.10}, stone, smoothstep(0.008, 0.02, gap));
    });
}

Canvas paint_marble() {
    return paint(kSize, kSize, [](double u, double v) {
        const BlockHit b = lay_blocks(u, v, 2, 2, 0.0, Bond::half, 71u);
        // Veins: where a turbulent stripe pattern crosses zero, thin and dark.
        const double turb = tiled_fbm(u, v, 3, 5, 72u);
        // u + v grows by one whole turn across a repeat in either direction, so the diagonal
        // stripes meet at the edges.
        const double stripe = std::sin((u + v + 1.6 * turb) * 2 * 3.14159265358979);
        // The factor 9 makes veins narrow: a stripe value of 0 gives 1, 0.1 gives about 0.44 and
        // 0.3 almost nothing.
        const double dark = std::exp(-std::pow(stripe * 9, 2));
        const double clouds = tiled_fbm(u, v, 4, 4, 73u);
        const Rgb base = vary({0.76, 0.76, 0.74}, b.id, 0.1) * (0.88 + 0.2 * clouds);
        const Rgb stone = mix(base, Rgb{0.38, 0.40, 0.44}, dark * 0.7);
        return block_shade(b, stone, {0.45, 0.44, 0.40}, 0.004, 0.01);
    });
}

Canvas paint_concrete() {
    return paint(kSize, kSize, [](double u, double v) {
        const double mottle = tiled_fbm(u, v, 4, 6, 81u);
        const double pores = smoothstep(0.8, 0.9, tiled_noise(u, v, 64, 82u));
        const double streak = tiled_fbm(u * 4, v, 4, 2, 83u);   // long and thin: downward runs
        const double seam = std::abs(wrap01(v * 2) - 0.5) * 2;  // form-work joints
        Rgb c = Rgb{0.52, 0.52, 0.50} * (0.8 + 0.35 * mottle - 0.12 * pores);
        c = c * (1 - 0.15 * smoothstep(0.5, 0.8, streak));
        // seam is 1 at v = 0 and 0.5 and 0 midway between. The darkening starts at 0.96, about 2.6
        // pixels from each joint, and reaches 35%.
        return c * (1 - 0.35 * smoothstep(0.96, 0.99, seam));
    });
}

}  // namespace umo::demo
