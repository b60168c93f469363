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
PaintCanvas arrow_paint()
{
    const Stroke arrow[] = {{0.15f, 0.15f, 0.85f, 0.85f, 0.04f}, {0.85f, 0.85f, 0.65f, 0.8f, 0.07f},
                            {0.85f, 0.85f, 0.8f, 0.65f, 0.07f},  {0.15f, 0.15f, 0.12f, 0.3f, 0.05f},
                            {0.15f, 0.15f, 0.3f, 0.12f, 0.05f},  {0.22f, 0.22f, 0.19f, 0.37f, 0.05f},
                            {0.22f, 0.22f, 0.37f, 0.19f, 0.05f}};
    PaintCanvas c = black_canvas();
    strokes_draw(c, arrow, static_cast<int>(std::size(arrow)), paint_rgb(230, 240, 255));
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

// Golden strands along the picture, for the Moirai's thread.
PaintCanvas thread_paint()
{
    PaintCanvas c = black_canvas();
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const f32 v = paint_coord(y, c.h), u = paint_coord(x, c.w);
            const f32 f = 0.55f + 0.45f * std::sin((v * 6.0f + u * 2.0f) * 2.0f * PAINT_PI);
            paint_pixel(c, x, y) = {f, 0.8f * f, 0.3f * f, 1};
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
        return paint_meander(paint_rgb(200, 90, 140), paint_rgb(255, 210, 120), 6);
    if (strcmp(name, "fantasmas") == 0)
        return paint_faces(paint_rgb(20, 20, 40), paint_rgb(170, 190, 230), paint_rgb(10, 10, 20), true, 9);
    if (strcmp(name, "fobos") == 0)
        return paint_faces(paint_rgb(40, 5, 5), paint_rgb(220, 60, 40), paint_rgb(20, 0, 0), false, 13);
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
