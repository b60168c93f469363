// The finish of a picture whose edges the screen shows against black (the clash's two
// panels, the Fates, the six heroes' portraits): one style for the whole story, a soft
// vignette. An opaque picture fades to black toward each such edge, so it ends as a panel
// painted on the dark and never as a raw cut; a picture of figures alone gets a soft pool of
// light behind them that fades out before its edges, so each figure stands in a portrait of
// its own instead of in empty black.
#include "tools/databuild/pictures/scene_render.h"

#include <algorithm>
#include <cmath>

constexpr f32 FINISH_GLOW_ALPHA = 0.55f;    // the pool of light at its middle
constexpr f32 FINISH_GLOW_INNER = 0.45f;    // ... full out to this part of its radius
constexpr u8 FINISH_GLOW[3] = {70, 64, 84}; // a dusky violet, the Fates' and the heroes' dark

static f32 finish_smooth(f32 e0, f32 e1, f32 x)
{
    f32 t = std::min(1.0f, std::max(0.0f, (x - e0) / (e1 - e0)));
    return t * t * (3.0f - 2.0f * t);
}

// 1 away from the named edges, falling to 0 at them; u and v 0..1 across and down.
static f32 finish_edge_light(u8 panel, f32 u, f32 v)
{
    f32 k = 1.0f;
    if (panel & PANEL_LEFT)
        k = std::min(k, finish_smooth(0.0f, SCENE_FINISH_REACH, u));
    if (panel & PANEL_RIGHT)
        k = std::min(k, finish_smooth(0.0f, SCENE_FINISH_REACH, 1.0f - u));
    if (panel & PANEL_TOP)
        k = std::min(k, finish_smooth(0.0f, SCENE_FINISH_REACH, v));
    if (panel & PANEL_BOTTOM)
        k = std::min(k, finish_smooth(0.0f, SCENE_FINISH_REACH, 1.0f - v));
    return k;
}

// The pool of light's alpha at u, v: an ellipse filling the window, soft at its rim.
static f32 finish_glow(const SceneWindow &w, f32 u, f32 v)
{
    f32 du = (u - (w.u0 + w.u1) * 0.5f) / ((w.u1 - w.u0) * 0.5f);
    f32 dv = (v - (w.v0 + w.v1) * 0.5f) / ((w.v1 - w.v0) * 0.5f);
    f32 r = std::sqrt(du * du + dv * dv);
    return FINISH_GLOW_ALPHA * (1.0f - finish_smooth(FINISH_GLOW_INNER, 1.0f, r));
}

void scene_panel_finish(std::vector<u8> *rgba, int width, int height, u8 panel, bool clear, const SceneWindow &window)
{
    if (panel == PANEL_NONE)
        return;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            f32 u = (x + 0.5f) / width, v = (y + 0.5f) / height;
            u8 *p = &(*rgba)[(static_cast<size_t>(y) * width + x) * 4];
            if (!clear) {
                f32 k = finish_edge_light(panel, u, v);
                for (int c = 0; c < 3; c++)
                    p[c] = static_cast<u8>(std::lround(p[c] * k));
                continue;
            }
            // The figures over the pool of light: their colour where they are opaque.
            f32 fa = p[3] / 255.0f, ga = finish_glow(window, u, v) * finish_edge_light(panel, u, v);
            f32 a = fa + ga * (1.0f - fa);
            if (a <= 0.0f)
                continue;
            for (int c = 0; c < 3; c++)
                p[c] = static_cast<u8>(std::lround((p[c] * fa + FINISH_GLOW[c] * ga * (1.0f - fa)) / a));
            p[3] = static_cast<u8>(std::lround(a * 255.0f));
        }
}
