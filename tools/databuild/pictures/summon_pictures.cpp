// The pictures of the summons' effects, on black since the fight adds them over the darkened
// scene: arrows, sun beams and rings, rock, lightning, clouds, water and spray, the hurricane
// and its smoke, the girdle, the ghosts, the masks of fear and the golden thread. The gods,
// the hoplites and the Furies are renders of figures (summon_scenes.cpp).
#include "tools/databuild/figures/character_figures.h"

#include "tools/databuild/databuild.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// A stroke of a sign, in picture units (0..1 across and down).
struct Stroke {
    f32 x0, y0, x1, y1, width;
};

// ---- drawing helpers -----------------------------------------------------------------------
// A thick line with soft edges, added in colour.
void stroke_draw(PaintCanvas &c, const Stroke &s, PaintColour colour, f32 ox = 0, f32 oy = 0, f32 scale = 1)
{
    const f32 x0 = (ox + s.x0 * scale) * c.w, y0 = (oy + s.y0 * scale) * c.h;
    const f32 x1 = (ox + s.x1 * scale) * c.w, y1 = (oy + s.y1 * scale) * c.h;
    const f32 half = s.width * scale * c.w * 0.5f + 0.5f;
    const f32 dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            f32 t = length2 > 0 ? ((x + 0.5f - x0) * dx + (y + 0.5f - y0) * dy) / length2 : 0;
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            const f32 ex = x + 0.5f - (x0 + t * dx), ey = y + 0.5f - (y0 + t * dy);
            const f32 d = std::sqrt(ex * ex + ey * ey);
            if (d < half + 1.0f)
                paint_blend(c, x, y, colour, paint_clamp(half + 0.5f - d));
        }
}

void strokes_draw(PaintCanvas &c, const Stroke *strokes, int count, PaintColour colour, f32 ox = 0, f32 oy = 0,
                  f32 scale = 1)
{
    for (int i = 0; i < count; i++)
        stroke_draw(c, strokes[i], colour, ox, oy, scale);
}

PaintCanvas black_canvas()
{
    return paint_canvas(PAINT_SIZE, PAINT_SIZE, paint_rgb(0, 0, 0));
}

// ---- the effects' pictures -----------------------------------------------------------------
// Artemis' arrow in flight, drawn along the volley's path as the fight draws it for a summoner
// facing +x: from the fletching at the top left down to the head at the bottom right. A
// bronze head, a wooden shaft, and pale feathers spreading back from the nock.
constexpr int ARROW_FEATHERS = 10;
constexpr f32 ARROW_BARBS = 0.68f, ARROW_TIP = 0.92f, ARROW_HEAD_HALF = 0.075f;   // along the diagonal

PaintCanvas arrow_paint()
{
    const PaintColour shaft = paint_rgb(205, 170, 120), feather = paint_rgb(225, 235, 255);
    const PaintColour bronze = paint_rgb(255, 200, 110), edge = paint_rgb(255, 240, 200);
    const Stroke body[] = {{0.12f, 0.12f, 0.72f, 0.72f, 0.035f}};
    PaintCanvas c = black_canvas();
    // Two vanes swept back from the shaft, the feathers laid close so they read as one blade.
    for (int k = 0; k < ARROW_FEATHERS; k++) {
        const f32 t = 0.13f + 0.017f * k, reach = 0.1f - 0.004f * k;
        const PaintColour tint = paint_shade(feather, 0.65f + 0.35f * k / ARROW_FEATHERS);
        stroke_draw(c, {t, t, t - reach, t, 0.02f}, tint);
        stroke_draw(c, {t, t, t, t - reach, 0.02f}, tint);
    }
    strokes_draw(c, body, static_cast<int>(std::size(body)), shaft);
    // The head, laid in strokes across the shaft that shorten to nothing at the point.
    for (f32 t = ARROW_BARBS; t < ARROW_TIP; t += 0.004f) {
        const f32 across = ARROW_HEAD_HALF * (ARROW_TIP - t) / (ARROW_TIP - ARROW_BARBS) * 0.70710678f;
        stroke_draw(c, {t - across, t + across, t + across, t - across, 0.012f},
                    paint_mix(bronze, edge, paint_clamp(1.0f - across * 40.0f)));
    }
    return c;
}

// A shaft of light brightest at its middle, across the picture's width.
PaintCanvas beam_paint()
{
    PaintCanvas c = black_canvas();
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 d = std::fabs(paint_coord(x, c.w) - 0.5f) * 2.0f;
            const f32 f = paint_clamp(1.0f - d) * (0.85f + 0.15f * paint_noise(0.1f, paint_coord(y, c.h), 8, 3));
            paint_pixel(c, x, y) = {f, f * f * 0.9f + 0.1f * f, f * f * f * 0.6f, 1};
        }
    return c;
}

PaintCanvas ring_paint(PaintColour colour)
{
    PaintCanvas c = black_canvas();
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 dx = paint_coord(x, c.w) - 0.5f, dy = paint_coord(y, c.h) - 0.5f;
            const f32 r = std::sqrt(dx * dx + dy * dy);
            const f32 f = paint_clamp(1.0f - std::fabs(r - 0.38f) * 12.0f) + 0.3f * paint_clamp(1.0f - r * 2.6f);
            paint_pixel(c, x, y) = {colour.r * f, colour.g * f, colour.b * f, 1};
        }
    return c;
}

// Twisting streaks round the middle: the hurricane's wall.
PaintCanvas swirl_paint(PaintColour colour, int seed)
{
    PaintCanvas c = black_canvas();
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 u = paint_coord(x, c.w), v = paint_coord(y, c.h);
            const f32 n = paint_fractal(u + 0.3f * v, v * 0.25f, 8, 3, seed);
            const f32 f = 0.25f + 0.75f * paint_smooth(0.35f, 0.75f, n);
            paint_pixel(c, x, y) = {colour.r * f, colour.g * f, colour.b * f, 1};
        }
    return c;
}

// A soft round puff whose alpha follows its density.
PaintCanvas smoke_paint()
{
    PaintCanvas c = black_canvas();
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 dx = paint_coord(x, c.w) - 0.5f, dy = paint_coord(y, c.h) - 0.5f;
            const f32 n = paint_fractal(paint_coord(x, c.w), paint_coord(y, c.h), 4, 3, 11);
            const f32 f = paint_clamp(1.0f - std::sqrt(dx * dx + dy * dy) * 2.2f) * (0.6f + 0.4f * n);
            paint_pixel(c, x, y) = {0.75f * f, 0.7f * f, 0.8f * f, f};
        }
    return c;
}

// The Moirai's thread wears this picture round and along its length: spun gold, its strands
// twisting round it in lighter and deeper gold, lit all along, so that added over the fight
// it reads as one unbroken thread, never as dashes.
PaintCanvas thread_paint()
{
    const PaintColour deep = paint_rgb(200, 130, 40), bright = paint_rgb(255, 235, 160);
    PaintCanvas c = black_canvas();
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 u = paint_coord(x, c.w), v = paint_coord(y, c.h);
            const f32 twist = 0.5f + 0.5f * std::sin((v * 10.0f + u * 3.0f) * 2.0f * PAINT_PI);
            const f32 fibre = paint_fractal(u, v * 4.0f, 8, 3, 61);
            paint_pixel(c, x, y) = paint_mix(deep, bright, 0.25f + 0.5f * twist * twist + 0.25f * fibre);
        }
    return c;
}

// Aphrodite's girdle is a ring of beads round the victim, each bead wearing this picture
// round it from pole to pole: a rose of deep pink petals edged in gold, lit across its middle
// and dark at its poles, so that added over the fight each bead reads as a round pearl of rose
// light. Added light can only brighten, so the colours are deep: pale ones turn white over a
// bright arena.
PaintCanvas girdle_paint()
{
    const PaintColour petal = paint_rgb(220, 30, 90), heart = paint_rgb(255, 120, 160), gold = paint_rgb(230, 150, 20);
    constexpr int PETALS = 5;
    PaintCanvas c = black_canvas();
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 u = paint_coord(x, c.w), v = paint_coord(y, c.h);
            const f32 round = std::pow(std::sin(v * PAINT_PI), 0.8f);
            // Petals overlapping round the bead, each curling up into a gold edge.
            const f32 around = u * PETALS + 0.5f * std::sin(v * 3.0f * PAINT_PI);
            const f32 turn = around - std::floor(around);
            const f32 cup = std::sin(turn * PAINT_PI);
            PaintColour p = paint_mix(petal, heart, 0.5f * cup * (1.0f - std::fabs(v - 0.5f) * 2.0f));
            p = paint_mix(p, gold, 1.0f - paint_smooth(0.0f, 0.1f, std::min(turn, 1.0f - turn)));
            // A small highlight on the upper side, where the scene's light would catch a bead.
            const f32 shine = std::exp(-std::pow((v - 0.3f) / 0.04f, 2.0f)) * 0.35f;
            paint_pixel(c, x, y) = paint_mix(paint_shade(p, round), paint_rgb(255, 235, 240), shine * round);
        }
    return c;
}

constexpr int SPIRIT_PICTURE_SIDE = 256;   // the curse's and the ghosts' pictures, drawn large

// 1 inside an ellipse (radii rx, ry round cx, cy), 0 outside, softened over `soft` of its size.
f32 ellipse_in(f32 x, f32 y, f32 cx, f32 cy, f32 rx, f32 ry, f32 soft)
{
    const f32 dx = (x - cx) / rx, dy = (y - cy) / ry;
    return 1.0f - paint_smooth(1.0f - soft, 1.0f + soft, std::sqrt(dx * dx + dy * dy));
}

// ---- Hades' ghosts -------------------------------------------------------------------------
// The picture scrolls up and round the cone, so it repeats on both axes and each ghost leads
// with its face toward the picture's top left, its tail trailing away down to the right.
struct Ghost {
    f32 u, v;       // the face's middle
    f32 size;       // the face's half width, picture units
    f32 sway;       // the tail's wave
};
const Ghost ghosts[] = {
    {0.22f, 0.12f, 0.09f, 0.0f},  {0.74f, 0.20f, 0.08f, 1.7f},  {0.47f, 0.42f, 0.095f, 3.1f},
    {0.96f, 0.55f, 0.075f, 4.4f}, {0.14f, 0.58f, 0.07f, 2.3f},  {0.68f, 0.80f, 0.085f, 5.2f},
    {0.36f, 0.86f, 0.065f, 0.9f}, {0.90f, 0.96f, 0.06f, 3.8f},
};
constexpr f32 GHOST_TRAIL = 4.0f;   // the tail's length in face widths

// The light of one ghost at (x, y) in its own frame: `along` runs from the face back down the
// tail, `across` over it, both in face widths. Returns the pale body's brightness, 0 outside.
f32 ghost_light(f32 along, f32 across, f32 sway)
{
    // The tail: narrowing and fading, waving as it streams.
    const f32 t = along / GHOST_TRAIL;
    f32 tail = 0.0f;
    if (t > 0.0f && t < 1.0f) {
        const f32 middle = 0.35f * std::sin(t * 7.0f + sway) * t;
        const f32 half = 0.95f * std::pow(1.0f - t, 0.7f);
        tail = (1.0f - paint_smooth(half * 0.5f, half, std::fabs(across - middle))) * (1.0f - t) * 0.75f;
    }
    // The head, shaded as a ball lit from above the face.
    const f32 head = ellipse_in(across, along, 0, 0, 1.0f, 1.2f, 0.15f);
    const f32 nx = across, ny = along / 1.2f, lit = paint_clamp(0.55f - 0.45f * ny - 0.2f * nx);
    const f32 body = std::max(tail, head * (0.45f + 0.55f * lit));
    // Hollow eyes and a wailing mouth.
    const f32 hollow = std::max({ellipse_in(across, along + 0.08f * across, -0.36f, -0.18f, 0.26f, 0.34f, 0.3f),
                                 ellipse_in(across, along - 0.08f * across, 0.36f, -0.18f, 0.26f, 0.34f, 0.3f),
                                 ellipse_in(across, along, 0.0f, 0.58f, 0.22f, 0.4f, 0.3f)});
    return body * (1.0f - 0.9f * hollow * head);
}

PaintCanvas ghosts_paint()
{
    const PaintColour pale = paint_rgb(215, 235, 255), cold = paint_rgb(90, 120, 200);
    PaintCanvas c = paint_canvas(SPIRIT_PICTURE_SIDE, SPIRIT_PICTURE_SIDE, paint_rgb(0, 0, 0));
    const f32 diagonal = 0.70710678f;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 u = paint_coord(x, c.w), v = paint_coord(y, c.h);
            // A faint cold mist swirling between them keeps the cone in view.
            f32 light = 0.35f * paint_fractal(u + v, v * 0.5f, 4, 3, 21);
            for (const Ghost &g : ghosts)
                for (int wy = -1; wy <= 1; wy++)
                    for (int wx = -1; wx <= 1; wx++) {
                        const f32 dx = u + wx - g.u, dy = v + wy - g.v;
                        const f32 along = (dx + dy) * diagonal / g.size, across = (dx - dy) * diagonal / g.size;
                        if (along > -1.5f && along < GHOST_TRAIL + 0.5f && std::fabs(across) < 2.0f)
                            light = std::max(light, ghost_light(along, across, g.sway));
                    }
            paint_pixel(c, x, y) = paint_shade(paint_mix(cold, pale, light), light);
        }
    return c;
}

// ---- Phobos and Deimos ---------------------------------------------------------------------
// The curse's masks wrap this picture round each head: a face at a quarter of the way round
// (Deimos, a snarl of bared teeth) and at three quarters (Phobos, toward the victim's front at
// rest, a screaming mouth of fangs), under a crown of dark flame. Face units: the face's half
// width across, its half height down, as the mask's roundness stretches them.
struct FearFace {
    f32 u;              // the face's middle, round the head
    bool screaming;     // Phobos' open mouth, else Deimos' snarl
};
const FearFace fear_faces[] = {{0.25f, false}, {0.75f, true}};
constexpr f32 FEAR_FACE_HALF_U = 0.2f, FEAR_FACE_HALF_V = 0.36f, FEAR_FACE_MIDDLE_V = 0.5f;
// The horns' patch, under the chin where the mask's round shows little of it: from blood red
// at the root (its top) to pale bone at the tip (its bottom). The mask lays its horns on it.
constexpr f32 FEAR_HORN_U0 = 0.0f, FEAR_HORN_U1 = 0.12f, FEAR_HORN_V0 = 0.9f, FEAR_HORN_V1 = 1.0f;

// Brightness of a face's skin at (x, y): lit from above, the brow knotted down into a V over
// the nose, the cheeks hollow, snarl lines from the nose to the mouth's corners.
f32 fear_skin(f32 x, f32 y)
{
    const f32 ax = std::fabs(x);
    const f32 shape = ellipse_in(x, y * (y > 0 ? 1.0f + 0.3f * y : 1.0f), 0, 0, 1.0f, 1.0f, 0.06f);
    f32 light = 0.55f - 0.3f * y + 0.2f * (1.0f - x * x);
    const f32 brow = -0.42f + 0.22f * ax, brow_span = 1.0f - paint_smooth(0.6f, 0.85f, ax);   // the knotted brow
    light += 0.45f * brow_span * (1.0f - paint_smooth(0.0f, 0.09f, std::fabs(y - brow + 0.05f)));  // its ridge
    light -= 0.55f * brow_span * (1.0f - paint_smooth(0.0f, 0.07f, std::fabs(y - brow - 0.07f)));  // its shadow
    light -= 0.4f * ellipse_in(ax, y, 0.62f, 0.3f, 0.22f, 0.28f, 0.6f);                 // hollow cheeks
    light += 0.25f * ellipse_in(x, y, 0, 0.02f, 0.1f, 0.28f, 0.5f);                    // the nose
    light -= 0.7f * ellipse_in(ax, y, 0.1f, 0.26f, 0.07f, 0.045f, 0.4f);               // flared nostrils
    for (int k = -1; k <= 1; k += 2) {
        light -= 0.4f * ellipse_in(x, y, 0.07f * k, -0.58f, 0.025f, 0.16f, 0.5f);       // furrows
        const f32 crease = std::fabs((x - 0.2f * k) * k - 0.35f * (y - 0.25f));            // nose to mouth
        light -= 0.45f * (1.0f - paint_smooth(0.0f, 0.04f, crease)) * (y > 0.25f && y < 0.6f ? 1.0f : 0.0f);
    }
    return shape * paint_clamp(light);
}

// The eyes: deep hollows slanting down to the nose under the brow, a burning point in each.
// Returns (hollow, ember).
void fear_eyes(f32 x, f32 y, f32 *hollow, f32 *ember)
{
    const f32 ax = std::fabs(x), slant = y - 0.25f * (0.36f - ax);
    *hollow = ellipse_in(ax, slant, 0.36f, -0.18f, 0.24f, 0.14f, 0.3f);
    *ember = ellipse_in(ax, y, 0.34f, -0.17f, 0.07f, 0.055f, 0.5f);
}

// The mouth: Phobos screams, long fangs from both jaws; Deimos snarls, a row of bared teeth
// between drawn-back lips. Returns (dark, teeth).
void fear_mouth(f32 x, f32 y, bool screaming, f32 *dark, f32 *teeth)
{
    const f32 open = screaming ? 0.25f : 0.11f, middle = screaming ? 0.64f : 0.58f;
    const f32 wide = screaming ? 0.4f : 0.55f;
    *dark = ellipse_in(x, y - (screaming ? 0.0f : 0.12f * x * x), 0, middle, wide, open, 0.15f);
    const f32 from_top = (y - (middle - open)) / (2.0f * open);
    f32 t = 0;
    if (screaming) {
        // Four fangs, two from each jaw, narrowing to points.
        for (int k = -1; k <= 1; k += 2) {
            const f32 upper = paint_clamp(1.0f - from_top * 2.2f), lower = paint_clamp(from_top * 2.2f - 1.2f);
            t = std::max(t, (std::fabs(x - 0.22f * k) < 0.06f * upper ? 1.0f : 0.0f));
            t = std::max(t, (std::fabs(x - 0.12f * k) < 0.05f * lower ? 1.0f : 0.0f));
        }
    } else {
        const f32 row = std::fmod(x * 9.0f + 9.0f, 1.0f);
        t = row > 0.18f && row < 0.82f && std::fabs(from_top - 0.5f) > 0.08f && from_top > 0.05f && from_top < 0.95f
                ? 1.0f
                : 0.0f;
    }
    *teeth = t * *dark;
}

PaintCanvas fear_paint()
{
    const PaintColour skin = paint_rgb(255, 120, 80), ember = paint_rgb(255, 235, 140);
    const PaintColour flame = paint_rgb(170, 30, 10), bone = paint_rgb(240, 220, 190);
    PaintCanvas c = paint_canvas(SPIRIT_PICTURE_SIDE, SPIRIT_PICTURE_SIDE, paint_rgb(0, 0, 0));
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 u = paint_coord(x, c.w), v = paint_coord(y, c.h);
            // Dark flame licking up round the heads.
            const f32 lick = paint_fractal(u * 2.0f, v + 0.25f * u, 8, 3, 33);
            PaintColour out = paint_shade(flame, paint_clamp((lick - 0.35f) * 1.2f) * (1.0f - v) * 0.8f);
            if (u >= FEAR_HORN_U0 && u < FEAR_HORN_U1 && v >= FEAR_HORN_V0) {
                paint_pixel(c, x, y) = paint_mix(flame, bone, (v - FEAR_HORN_V0) / (FEAR_HORN_V1 - FEAR_HORN_V0));
                continue;
            }
            for (const FearFace &f : fear_faces) {
                const f32 fx = (u - f.u) / FEAR_FACE_HALF_U, fy = (v - FEAR_FACE_MIDDLE_V) / FEAR_FACE_HALF_V;
                if (std::fabs(fx) > 1.3f || std::fabs(fy) > 1.4f)
                    continue;
                f32 hollow, burn, dark, teeth;
                fear_eyes(fx, fy, &hollow, &burn);
                fear_mouth(fx, fy, f.screaming, &dark, &teeth);
                const f32 lit = fear_skin(fx, fy) * (1.0f - 0.95f * std::max(hollow, dark));
                if (lit <= 0.0f && burn <= 0.0f && teeth <= 0.0f)
                    continue;
                out = paint_mix(out, paint_shade(skin, 0.2f + 1.1f * lit), paint_clamp(lit * 4.0f));
                out = paint_mix(out, ember, burn);
                out = paint_mix(out, paint_shade(bone, 0.6f + 0.4f * (1.0f - std::fabs(fx))), teeth);
            }
            paint_pixel(c, x, y) = out;
        }
    return c;
}

PaintCanvas effect_paint(const char *name)
{
    if (strcmp(name, "flecha1") == 0)
        return arrow_paint();
    if (strcmp(name, "solarbeam") == 0)
        return beam_paint();
    if (strcmp(name, "beamhit") == 0)
        return ring_paint(paint_rgb(255, 210, 90));
    if (strcmp(name, "shockwave") == 0)
        return ring_paint(paint_rgb(200, 160, 100));
    if (strcmp(name, "gaia") == 0)
        return paint_cracks(paint_rgb(120, 95, 60), paint_rgb(90, 160, 60), 0.02f, 5);
    if (strcmp(name, "electro1") == 0 || strcmp(name, "electro2") == 0)
        return paint_cracks(paint_rgb(40, 60, 160), paint_rgb(200, 230, 255), 0.04f, name[7]);
    if (strcmp(name, "electric_joint") == 0)
        return paint_glow(paint_rgb(170, 210, 255));
    if (strcmp(name, "nubes") == 0 || strcmp(name, "nubes2") == 0)
        return paint_mist(paint_rgb(150, 150, 175), name[5]);
    if (strcmp(name, "wave1") == 0)
        return paint_water(paint_rgb(20, 70, 140), paint_rgb(120, 190, 240), 3);
    if (strcmp(name, "wave2") == 0)
        return paint_mist(paint_rgb(200, 230, 255), 7);
    if (strcmp(name, "wave3") == 0)
        return paint_glow(paint_rgb(190, 225, 255));
    if (strcmp(name, "huracan") == 0 || strcmp(name, "huracan2") == 0)
        return swirl_paint(name[7] ? paint_rgb(150, 120, 200) : paint_rgb(110, 110, 140), name[7] ? 4 : 2);
    if (strcmp(name, "humo") == 0)
        return smoke_paint();
    if (strcmp(name, "cinturon") == 0)
        return girdle_paint();
    if (strcmp(name, "fantasmas") == 0)
        return ghosts_paint();
    if (strcmp(name, "fobos") == 0)
        return fear_paint();
    if (strcmp(name, "hilo") == 0)
        return thread_paint();
    if (strcmp(name, "hilo_destello") == 0)
        return paint_glow(paint_rgb(255, 240, 190));
    return PaintCanvas{};
}

// "divine/soldado1.jpg" gives "soldado1".
std::string entry_stem(const char *entry)
{
    std::string name = entry;
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

bool summon_picture_paint(const char *entry, std::vector<u8> *rgba, int *size)
{
    PaintCanvas c = effect_paint(entry_stem(entry).c_str());
    if (c.w == 0)
        return false;
    *rgba = paint_bytes(c);
    *size = c.w;
    return true;
}
