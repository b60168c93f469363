// The painting kit's reliefs: the arenas' friezes and panels (the theatre's masks of comedy and
// tragedy, Hades' skulls, the bronze shields of Thebes) and the emblems sewn on banners
// (Athena's owl, a sun, a round shield, a mask). Each motif is a height over its ground; the
// light from the upper left shades its slopes, its hollows darken and it casts its shadow down
// and to the right, so it stands out of the stone or the cloth at the size the fight shows it.
#include "tools/databuild/databuild.h"

#include <algorithm>
#include <cmath>

namespace {

// A motif's height at one point of its own frame (x across, y down, both -1..1 over its box):
// above 0 it stands out of the ground, below 0 it is cut into it; `open` where the motif is cut
// through (a mask's eyes and mouth), showing the ground in its shadow; `gloom` 0..1 how much
// of the light a deep hollow swallows (a skull's sockets).
struct ReliefPoint {
    f32 height;
    bool inside;
    bool open;
    f32 gloom;
};

using ReliefShape = ReliefPoint (*)(f32 x, f32 y, int variant);

struct Relief {
    int w, h;
    std::vector<f32> height;
    std::vector<u8> inside;
    std::vector<f32> gloom;
};

constexpr f32 RELIEF_DEPTH = 9.0f;        // pixels of height at height 1: how steep the slopes look
constexpr f32 RELIEF_SHADOW = 0.55f;      // brightness of the ground in a cast shadow
constexpr f32 RELIEF_REACH = 0.5f;        // a cast shadow's length against the slopes' steepness
const f32 relief_light[3] = {-0.45f, -0.55f, 0.70f};   // toward the upper left, out of the wall

f32 ellipse_dome(f32 x, f32 y, f32 cx, f32 cy, f32 rx, f32 ry)
{
    const f32 dx = (x - cx) / rx, dy = (y - cy) / ry, r = dx * dx + dy * dy;
    return r < 1.0f ? std::sqrt(1.0f - r) : 0.0f;
}

f32 ridge(f32 d, f32 width)
{
    return std::exp(-(d / width) * (d / width));
}

// ---- the masks ---------------------------------------------------------------------------
// A theatre mask: a face dome with arched brows, a nose, cheeks and cut-out eyes and mouth.
// Comedy (variant 0) laughs, eyes narrowed into upturned crescents over raised cheeks and a
// wide grin; tragedy (1) grieves, brows drawn up in the middle, eyes and mouth turned down.
ReliefPoint mask_shape(f32 x, f32 y, int tragedy)
{
    const f32 chin = y > 0.0f ? 1.0f - 0.28f * y * y : 1.0f;
    const f32 face = ellipse_dome(x / chin, y, 0, 0, 0.86f, 1.0f);
    if (face <= 0.0f)
        return {0, false, false, 0};
    const f32 ax = std::fabs(x);
    f32 h = 0.35f + 0.45f * face;
    h += 0.12f * (1.0f - paint_smooth(0.0f, 0.12f, face));   // the rim turns out at the edge
    const f32 brow = tragedy ? -0.32f - 0.2f * paint_clamp(1.0f - ax / 0.55f) : -0.36f - 0.12f * std::cos(ax * 2.6f);
    if (ax > 0.08f && ax < 0.66f)
        h += 0.2f * ridge(y - brow, 0.07f);
    h += 0.28f * ridge(x, 0.07f + 0.08f * paint_clamp(y + 0.2f)) * (y > -0.3f && y < 0.28f ? 1.0f : 0.0f);
    const f32 cheek = tragedy ? 0.1f : 0.22f;
    h += cheek * ellipse_dome(ax, y, 0.44f, tragedy ? 0.22f : 0.14f, 0.22f, 0.2f);
    // Eyes: laughing crescents bowed upward, or grieving slants drooping at the outer corner.
    const f32 ex = ax - 0.33f;
    bool eye;
    if (tragedy) {
        const f32 ey = y + 0.12f - 0.18f * ex;
        eye = (ex / 0.16f) * (ex / 0.16f) + (ey / 0.075f) * (ey / 0.075f) < 1.0f;
    } else {
        const f32 ey = y + 0.12f;
        eye = ey < 0.02f - 1.6f * ex * ex && ey > -0.06f - 0.7f * ex * ex && std::fabs(ex) < 0.17f;
    }
    // Mouth: a grin whose corners rise, or an open mouth whose corners fall.
    const f32 top = tragedy ? 0.44f + 0.4f * x * x : 0.38f - 0.5f * x * x;
    const f32 bottom = tragedy ? 0.66f + 0.08f * x * x : 0.64f - 1.0f * x * x;
    const bool mouth = y > top && y < bottom && ax < (tragedy ? 0.5f : 0.62f);
    if (eye || mouth)
        return {h, true, true, 0};
    // A lip raised round the mouth.
    const f32 near_mouth = std::min(std::fabs(y - top), std::fabs(y - bottom));
    if (ax < 0.6f && y > top - 0.1f && y < bottom + 0.1f)
        h += 0.1f * ridge(near_mouth, 0.05f);
    return {h, true, false, 0};
}

// ---- the skulls ----------------------------------------------------------------------------
// A skull from the front: the cranium's dome, cheekbones, deep eye sockets and a nose hole cut
// into it, the upper teeth in a row and the jaw below them.
ReliefPoint skull_shape(f32 x, f32 y, int)
{
    const f32 ax = std::fabs(x);
    const f32 cranium = ellipse_dome(x, y, 0, -0.22f, 0.84f, 0.74f);
    const f32 face = y > -0.1f ? ellipse_dome(x, y, 0, 0.22f, 0.62f - 0.12f * paint_clamp(y), 0.5f) : 0.0f;
    const f32 jaw = ellipse_dome(x, y, 0, 0.7f, 0.46f, 0.24f);
    const f32 h0 = std::max({0.9f * cranium, 0.7f * face, 0.5f * jaw});
    if (h0 <= 0.0f)
        return {0, false, false, 0};
    f32 h = 0.25f + 0.6f * h0;
    h += 0.18f * ellipse_dome(ax, y, 0.5f, 0.2f, 0.2f, 0.14f);                  // cheekbones
    h -= 0.2f * ellipse_dome(ax, y, 0.74f, -0.02f, 0.14f, 0.22f);                // temples
    const f32 socket = ellipse_dome(ax, y + 0.06f * ax, 0.3f, 0.0f, 0.22f, 0.19f);
    h -= 0.95f * std::sqrt(socket);
    const f32 nose = (y > 0.17f && y < 0.42f && ax < 0.11f * (y - 0.13f) / 0.29f) ? 1.0f : 0.0f;
    h -= 0.6f * nose;
    f32 gloom = std::max(paint_smooth(0.0f, 0.5f, socket), 0.8f * nose);
    // The upper teeth, each rounded, with a groove between them and a bite line below.
    if (y > 0.5f && y < 0.72f && ax < 0.36f) {
        const f32 tooth = std::fmod(x * 7.0f + 7.5f, 1.0f);
        h += 0.06f * std::sin(tooth * PAINT_PI) - 0.2f * (1.0f - paint_smooth(0.0f, 0.12f, std::min(tooth, 1.0f - tooth)));
        h -= 0.3f * ridge(y - 0.66f, 0.025f);
        gloom = std::max(gloom, 0.7f * ridge(y - 0.66f, 0.02f));
    }
    return {h, true, false, gloom};
}

// ---- the shields ---------------------------------------------------------------------------
// The Boeotian shield of Thebes' coins: an oval with a round notch cut into each side, a raised
// rim, the dome between and a boss at the middle.
ReliefPoint shield_shape(f32 x, f32 y, int)
{
    const f32 dome = ellipse_dome(x, y, 0, 0, 0.62f, 0.96f);
    const f32 notch = std::hypot(std::fabs(x) - 0.64f, y);
    if (dome <= 0.0f || notch < 0.26f)
        return {0, false, false, 0};
    const f32 edge = std::min(paint_clamp(dome * 3.0f), paint_clamp((notch - 0.26f) * 6.0f));
    f32 h = 0.3f + 0.45f * dome;
    h += 0.2f * ridge(edge - 0.35f, 0.12f);   // the rim
    h += 0.25f * ellipse_dome(x, y, 0, 0, 0.14f, 0.11f);
    return {h, true, false, 0};
}

// ---- the emblems ---------------------------------------------------------------------------
// Athena's owl from the front: an egg of a body with folded wings, a round head with ear
// tufts, two great eyes in raised rims with dark pupils, a hooked beak, feathered breast.
ReliefPoint owl_shape(f32 x, f32 y, int)
{
    const f32 ax = std::fabs(x);
    const f32 body = ellipse_dome(x, y, 0, 0.22f, 0.55f, 0.72f);
    const f32 head = ellipse_dome(x, y, 0, -0.42f, 0.5f, 0.42f);
    const bool tuft = y < -0.62f && y > -0.98f && ax > 0.22f && ax < 0.5f && (ax - 0.22f) > (-0.62f - y) * 0.55f;
    if (body <= 0.0f && head <= 0.0f && !tuft)
        return {0, false, false, 0};
    f32 h = 0.3f + 0.45f * std::max({body, head, tuft ? 0.3f : 0.0f});
    const f32 wing = std::fabs(ax - 0.34f - 0.1f * y);
    if (y > -0.1f)
        h += 0.15f * ridge(wing, 0.05f) + 0.1f * paint_clamp((ax - 0.34f) * 4.0f);
    const f32 eye = std::hypot(ax - 0.2f, y + 0.44f);
    h += 0.25f * ridge(eye - 0.17f, 0.04f);
    h -= 0.15f * (eye < 0.15f ? 1.0f : 0.0f);
    const f32 pupil = eye < 0.07f ? 1.0f : 0.0f;
    h += 0.2f * ridge(x, 0.05f) * (y > -0.36f && y < -0.18f ? 1.0f : 0.0f);   // the beak
    if (y > 0.0f && y < 0.7f && ax < 0.3f)   // chevrons of breast feathers
        h += 0.05f * std::sin((y * 9.0f - ax * 4.0f) * PAINT_PI);
    return {h, true, false, 0.8f * pupil};
}

// A sun of sixteen rays, long and short by turns, round a domed disc.
ReliefPoint sun_shape(f32 x, f32 y, int)
{
    const f32 r = std::hypot(x, y), a = std::atan2(y, x);
    const f32 disc = ellipse_dome(x, y, 0, 0, 0.32f, 0.32f);
    const f32 sector = a * 16.0f / (2.0f * PAINT_PI) + 16.0f;
    const int ray = static_cast<int>(std::floor(sector + 0.5f));
    const f32 off = std::fabs(sector - ray);   // 0 on the ray's middle, 0.5 between rays
    const f32 reach = ray % 2 ? 0.72f : 0.98f;
    const f32 width = 0.4f * paint_clamp((reach - r) / (reach - 0.3f));
    const bool on_ray = r > 0.28f && r < reach && off < width;
    if (disc <= 0.0f && !on_ray)
        return {0, false, false, 0};
    const f32 h = disc > 0.0f ? 0.4f + 0.5f * disc : 0.35f * (1.0f - off / std::max(width, 0.01f)) + 0.15f;
    return {h, true, false, 0};
}

// A round shield: the dome, a raised rim and a boss.
ReliefPoint round_shield_shape(f32 x, f32 y, int)
{
    const f32 dome = ellipse_dome(x, y, 0, 0, 0.9f, 0.9f);
    if (dome <= 0.0f)
        return {0, false, false, 0};
    f32 h = 0.3f + 0.35f * dome + 0.25f * ridge(dome - 0.2f, 0.12f);
    h += 0.3f * ellipse_dome(x, y, 0, 0, 0.2f, 0.2f);
    return {h, true, false, 0};
}

// A bull's head from the front, as on a bronze mount: a broad brow narrowing to the muzzle,
// eyes under heavy lids, ears out to the sides and horns sweeping out and up.
ReliefPoint bull_shape(f32 x, f32 y, int)
{
    const f32 ax = std::fabs(x);
    const f32 head = ellipse_dome(x, y, 0, 0.05f, 0.5f - 0.18f * y, 0.75f);
    const f32 muzzle = ellipse_dome(x, y, 0, 0.6f, 0.34f, 0.24f);
    const f32 ear = ellipse_dome(ax, y + 0.3f * (ax - 0.6f), 0.66f, -0.32f, 0.2f, 0.09f);
    // The horn: along a curve from the brow out and up to its tip, thinning as it goes.
    f32 horn = 0.0f;
    for (int k = 0; k <= 16; k++) {
        const f32 t = k / 16.0f;
        const f32 hx = 0.38f + 0.55f * t, hy = -0.5f - 0.15f * t - 0.35f * t * t * t;
        const f32 thick = 0.13f * (1.0f - 0.8f * t);
        horn = std::max(horn, ellipse_dome(ax, y, hx, hy, thick, thick));
    }
    const f32 h0 = std::max({head, 0.9f * muzzle, 0.7f * ear, 0.8f * horn});
    if (h0 <= 0.0f)
        return {0, false, false, 0};
    f32 h = 0.3f + 0.5f * h0;
    h += 0.15f * ridge(std::hypot(ax - 0.28f, y + 0.12f) - 0.1f, 0.035f);   // the lids
    const f32 eye = std::hypot(ax - 0.28f, y + 0.12f) < 0.06f ? 1.0f : 0.0f;
    const f32 nostril = ellipse_dome(ax, y, 0.13f, 0.66f, 0.06f, 0.05f) > 0.0f ? 1.0f : 0.0f;
    h -= 0.2f * nostril;
    return {h, true, false, std::max(0.7f * eye, 0.8f * nostril)};
}

// A laurel spray: a stem arching from one end to the other, pairs of leaves along it pointing
// on toward its tip, smaller toward the tip.
ReliefPoint laurel_shape(f32 x, f32 y, int)
{
    constexpr int PAIRS = 7;
    f32 h = 0.0f;
    for (int k = 0; k <= 12 * PAIRS; k++) {   // the stem
        const f32 t = k / (12.0f * PAIRS);
        const f32 sx = -0.9f + 1.8f * t, sy = 0.25f - 0.5f * (1.0f - (2.0f * t - 1.0f) * (2.0f * t - 1.0f));
        h = std::max(h, 0.7f * ellipse_dome(x, y, sx, sy, 0.035f, 0.035f));
    }
    for (int k = 0; k < PAIRS; k++) {
        const f32 t = (k + 0.5f) / PAIRS, size = 1.0f - 0.4f * t;
        const f32 sx = -0.9f + 1.8f * t, sy = 0.25f - 0.5f * (1.0f - (2.0f * t - 1.0f) * (2.0f * t - 1.0f));
        const f32 along = std::atan2(2.0f * (2.0f * t - 1.0f), 1.8f);
        for (int side = -1; side <= 1; side += 2) {
            const f32 a = along + 0.65f * side;
            const f32 dx = x - (sx + 0.16f * size * std::cos(a)), dy = y - (sy + 0.16f * size * std::sin(a));
            const f32 u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
            h = std::max(h, ellipse_dome(u, v, 0, 0, 0.19f * size, 0.08f * size));
        }
    }
    if (h <= 0.0f)
        return {0, false, false, 0};
    return {0.25f + 0.4f * h, true, false, 0};
}

// A coin's flan: a low field inside a raised rim with a ring of beads.
ReliefPoint coin_shape(f32 x, f32 y, int)
{
    const f32 r = std::hypot(x, y);
    if (r >= 0.97f)
        return {0, false, false, 0};
    f32 h = 0.15f + 0.1f * (1.0f - r) + 0.3f * ridge(r - 0.92f, 0.035f);
    const f32 bead = std::cos(std::atan2(y, x) * 36.0f);
    h += 0.12f * ridge(r - 0.84f, 0.025f) * paint_clamp(bead * 3.0f);
    return {h, true, false, 0};
}

// ---- lighting ------------------------------------------------------------------------------

struct Placement {
    f32 cx, cy, rx, ry;   // the motif's box, picture pixels: centre and half sizes
    int variant;
};

// Carves the shape at each placement into the relief, on top of what stands there already
// (an owl on a coin's field).
void relief_carve(Relief &r, ReliefShape shape, const Placement *places, int count)
{
    for (int y = 0; y < r.h; y++)
        for (int x = 0; x < r.w; x++)
            for (int k = 0; k < count; k++) {
                const Placement &p = places[k];
                const ReliefPoint q = shape((x + 0.5f - p.cx) / p.rx, (y + 0.5f - p.cy) / p.ry, p.variant);
                if (!q.inside || q.open)
                    continue;
                const size_t i = static_cast<size_t>(y) * r.w + x;
                r.height[i] += q.height;
                r.inside[i] = 1;
                r.gloom[i] = std::max(r.gloom[i], q.gloom);
            }
}

Relief relief_build(int w, int h, ReliefShape shape, const Placement *places, int count)
{
    const size_t n = static_cast<size_t>(w) * h;
    Relief r{w, h, std::vector<f32>(n, 0.0f), std::vector<u8>(n, 0), std::vector<f32>(n, 0.0f)};
    relief_carve(r, shape, places, count);
    return r;
}

f32 relief_at(const Relief &r, int x, int y)
{
    x = ((x % r.w) + r.w) % r.w;
    y = ((y % r.h) + r.h) % r.h;
    return r.height[static_cast<size_t>(y) * r.w + x];
}

// How much light reaches (x, y): 1 in the open, less where the relief up toward the light
// stands higher than the ray from here climbs.
f32 relief_lit(const Relief &r, int x, int y)
{
    const f32 here = relief_at(r, x, y);
    const f32 along = std::hypot(relief_light[0], relief_light[1]);
    for (int step = 1; step < 24; step++) {
        const int sx = x + static_cast<int>(std::lround(relief_light[0] / along * step));
        const int sy = y + static_cast<int>(std::lround(relief_light[1] / along * step));
        if ((relief_at(r, sx, sy) - here) * RELIEF_DEPTH * RELIEF_REACH > step * relief_light[2] / along)
            return RELIEF_SHADOW;
    }
    return 1.0f;
}

// The relief lit and coloured: the motif in `carved`, its ground in `ground` (both already
// painted with their grain), hollows darkened.
PaintCanvas relief_shade(const Relief &r, const PaintCanvas &ground, const PaintCanvas &carved)
{
    PaintCanvas c = paint_canvas(r.w, r.h, paint_rgb(0, 0, 0));
    for (int y = 0; y < r.h; y++)
        for (int x = 0; x < r.w; x++) {
            const f32 dx = (relief_at(r, x + 1, y) - relief_at(r, x - 1, y)) * RELIEF_DEPTH * 0.5f;
            const f32 dy = (relief_at(r, x, y + 1) - relief_at(r, x, y - 1)) * RELIEF_DEPTH * 0.5f;
            const f32 n = 1.0f / std::sqrt(dx * dx + dy * dy + 1.0f);
            const f32 facing = (-dx * relief_light[0] - dy * relief_light[1] + relief_light[2]) * n;
            f32 light = 0.45f + 0.6f * std::max(0.0f, facing) / relief_light[2];
            // Hollows: lower than their surroundings, they see less of the sky.
            f32 around = 0.0f;
            for (int k = 0; k < 8; k++)
                around += relief_at(r, x + static_cast<int>(std::lround(4 * std::cos(k * PAINT_PI / 4))),
                                    y + static_cast<int>(std::lround(4 * std::sin(k * PAINT_PI / 4))));
            light *= 1.0f - 0.9f * paint_clamp(around / 8.0f - relief_at(r, x, y));
            light *= relief_lit(r, x, y);
            const size_t i = static_cast<size_t>(y) * r.w + x;
            light *= 1.0f - 0.85f * r.gloom[i];
            const PaintColour base = r.inside[i] ? carved.px[i] : ground.px[i];
            // A little shine on the most lit slopes of the carving.
            const f32 shine = r.inside[i] ? 0.35f * std::pow(paint_clamp(facing), 8.0f) : 0.0f;
            c.px[i] = paint_mix(paint_alpha(paint_shade(base, light), 1.0f), paint_rgb(255, 250, 235), shine);
        }
    return c;
}

PaintColour clamped_at(const PaintCanvas &c, int x, int y)
{
    return c.px[static_cast<size_t>(std::clamp(y, 0, c.h - 1)) * c.w + std::clamp(x, 0, c.w - 1)];
}

// The picture drawn at the painter's size, enlarged to w x h with smooth steps between its
// pixels.
PaintCanvas enlarged(const PaintCanvas &small, int w, int h)
{
    PaintCanvas c = paint_canvas(w, h, paint_rgb(0, 0, 0));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const f32 u = (x + 0.5f) * small.w / w - 0.5f, v = (y + 0.5f) * small.h / h - 0.5f;
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const f32 fx = u - x0, fy = v - y0;
            c.px[static_cast<size_t>(y) * w + x] =
                paint_mix(paint_mix(clamped_at(small, x0, y0), clamped_at(small, x0 + 1, y0), fx),
                          paint_mix(clamped_at(small, x0, y0 + 1), clamped_at(small, x0 + 1, y0 + 1), fx), fy);
        }
    return c;
}

// A painter's picture repeated over w x h.
PaintCanvas tiled(PaintCanvas tile, int w, int h)
{
    PaintCanvas c = paint_canvas(w, h, paint_rgb(0, 0, 0));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            c.px[static_cast<size_t>(y) * w + x] = paint_pixel(tile, x, y);
    return c;
}

}  // namespace

// The theatre's frieze: a laughing and a grieving mask side by side, pale stone on red, a pair
// to each repeat of the picture.
PaintCanvas paint_masks_frieze(PaintColour ground, PaintColour stone, int seed)
{
    const Placement masks[] = {{32, 64, 25, 34, 0}, {96, 64, 25, 34, 1}};
    const Relief r = relief_build(PAINT_SIZE, PAINT_SIZE, mask_shape, masks, 2);
    return relief_shade(r, paint_ground(ground, paint_shade(ground, 0.85f), 0.02f, seed),
                        paint_ground(stone, paint_shade(stone, 0.9f), 0.0f, seed + 1));
}

// Hades' frieze: two skulls carved out of the dark stone to each repeat.
PaintCanvas paint_skull_frieze(PaintColour ground, PaintColour bone, int seed)
{
    const Placement skulls[] = {{32, 62, 27, 40, 0}, {96, 62, 27, 40, 0}};
    const Relief r = relief_build(PAINT_SIZE, PAINT_SIZE, skull_shape, skulls, 2);
    return relief_shade(r, paint_blocks(ground, paint_shade(ground, 0.5f), 1, 1, false, 0.0f, seed),
                        paint_ground(bone, paint_shade(bone, 0.8f), 0.03f, seed + 1));
}

// Thebes' wall panels: two bronze Boeotian shields hung on a blue plaster ground. The panel
// shows the picture once across a face 5/3 as wide as tall, so the shields are drawn narrow.
PaintCanvas paint_shield_panel(PaintColour ground, PaintColour bronze, int seed)
{
    constexpr f32 STRETCH = 5.0f / 3.0f;
    const Placement shields[] = {{34, 64, 50 / STRETCH, 50, 0}, {94, 64, 50 / STRETCH, 50, 0}};
    const Relief r = relief_build(PAINT_SIZE, PAINT_SIZE, shield_shape, shields, 2);
    return relief_shade(r, paint_ground(ground, paint_shade(ground, 0.88f), 0.0f, seed), paint_metal(bronze, seed + 1));
}

// The emblem sewn on a banner, its middle a little above the cloth's, in gold thread (the mask
// in the emblem's colour as it is); stripes are woven into the cloth, flat.
void paint_emblem(PaintCanvas &c, Emblem emblem, PaintColour colour)
{
    constexpr f32 BANNER_STRETCH = 2.0f;   // the cloth hangs about twice as long as wide
    if (emblem == EMBLEM_STRIPES) {
        for (int y = 0; y < c.h; y++)
            for (int x = 0; x < c.w; x++)
                if ((x / (c.w / 8)) & 1)
                    paint_blend(c, x, y, colour, 1.0f);
        return;
    }
    ReliefShape shape = emblem == EMBLEM_OWL ? owl_shape : emblem == EMBLEM_RAYS ? sun_shape
                      : emblem == EMBLEM_DISC ? round_shield_shape : emblem == EMBLEM_MASK ? mask_shape : nullptr;
    if (!shape)
        return;
    // How much taller than wide the emblem stands on the hanging cloth.
    const f32 tall = emblem == EMBLEM_OWL ? 1.15f : emblem == EMBLEM_MASK ? 1.3f : 1.0f;
    const f32 half = c.w * (emblem == EMBLEM_MASK ? 0.26f : 0.32f);
    const Placement place = {c.w * 0.5f, c.h * 0.42f, half, half * tall / BANNER_STRETCH, 0};
    const Relief r = relief_build(c.w, c.h, shape, &place, 1);
    const PaintCanvas carved = emblem == EMBLEM_MASK ? paint_ground(colour, paint_shade(colour, 0.9f), 0.0f, 3)
                                                     : paint_metal(colour, 5);
    c = relief_shade(r, c, carved);
}

// The maker's mark: Athena's owl struck in relief on a silver coin, on black; side x side.
PaintCanvas paint_owl_coin(int side)
{
    const f32 middle = PAINT_SIZE * 0.5f;
    const Placement coin = {middle, middle, middle * 0.96f, middle * 0.96f, 0};
    const Placement owl = {middle, middle + 2.0f, middle * 0.5f, middle * 0.58f, 0};
    Relief r = relief_build(PAINT_SIZE, PAINT_SIZE, coin_shape, &coin, 1);
    relief_carve(r, owl_shape, &owl, 1);
    const PaintCanvas small = relief_shade(r, paint_canvas(PAINT_SIZE, PAINT_SIZE, paint_rgb(0, 0, 0)),
                                           paint_metal(paint_rgb(205, 205, 215), 72));
    return enlarged(small, side, side);
}

// The game's mark: a bronze bull's head between two laurel sprays, on black; twice as wide as
// tall, `height` tall.
PaintCanvas paint_bull_mark(int height)
{
    const int w = 2 * PAINT_SIZE, h = PAINT_SIZE;
    const Placement bull = {w * 0.5f, h * 0.53f, h * 0.46f, h * 0.46f, 0};
    const Placement sprays[] = {{w * 0.2f, h * 0.55f, h * 0.4f, h * 0.45f, 0}, {w * 0.8f, h * 0.55f, h * 0.4f, h * 0.45f, 0}};
    Relief r = relief_build(w, h, bull_shape, &bull, 1);
    relief_carve(r, laurel_shape, sprays, 2);
    const PaintCanvas small = relief_shade(r, paint_canvas(w, h, paint_rgb(0, 0, 0)),
                                           tiled(paint_metal(paint_rgb(200, 145, 75), 73), w, h));
    return enlarged(small, 2 * height, height);
}
