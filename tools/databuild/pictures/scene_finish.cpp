// The finish of a picture whose edges the screen shows against black (an ending's picture
// sliding in, the clash's two panels, the Fates, the six heroes' portraits). An opaque picture
// fades to black toward each such edge only over the part of it the screen shows while it
// slides in or never: what the screen shows at rest keeps its full light to the picture's
// edge, where the screen's own black begins, so no dark band stands inside a picture that
// has stopped. A picture of figures alone gets a soft pool of light behind them that fades
// out before its edges, so each figure stands in a portrait of its own instead of in empty
// black.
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

SceneFinishReach scene_finish_reach(u8 panel, const SceneWindow &rest)
{
    constexpr f32 NO_ROOM = 0.002f;   // less than a texel of a story picture: no fade
    auto reach = [panel](u8 edge, f32 room) {
        return panel & edge && room > NO_ROOM ? std::min(SCENE_FINISH_REACH, room) : 0.0f;
    };
    return {reach(PANEL_LEFT, rest.u0), reach(PANEL_RIGHT, 1.0f - rest.u1), reach(PANEL_TOP, rest.v0),
            reach(PANEL_BOTTOM, 1.0f - rest.v1)};
}

// 1 away from the edges, falling to 0 at an edge over its reach (none where it is 0); u and v
// 0..1 across and down.
static f32 finish_edge_light(const SceneFinishReach &r, f32 u, f32 v)
{
    const f32 reach[4] = {r.left, r.right, r.top, r.bottom}, in[4] = {u, 1.0f - u, v, 1.0f - v};
    f32 k = 1.0f;
    for (int edge = 0; edge < 4; edge++)
        if (reach[edge] > 0.0f)
            k = std::min(k, finish_smooth(0.0f, reach[edge], in[edge]));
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

void scene_panel_finish(std::vector<u8> *rgba, int width, int height, u8 panel, bool clear, const SceneWindow &window,
                        const SceneWindow &rest)
{
    if (panel == PANEL_NONE)
        return;
    // The pool of light fades toward every edge on black (it lights nothing the picture
    // paints); the picture itself only off the part shown at rest.
    const SceneFinishReach glow_reach = scene_finish_reach(panel, SCENE_WHOLE), fade = scene_finish_reach(panel, rest);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            f32 u = (x + 0.5f) / width, v = (y + 0.5f) / height;
            u8 *p = &(*rgba)[(static_cast<size_t>(y) * width + x) * 4];
            if (!clear) {
                f32 k = finish_edge_light(fade, u, v);
                for (int c = 0; c < 3; c++)
                    p[c] = static_cast<u8>(std::lround(p[c] * k));
                continue;
            }
            // The figures over the pool of light: their colour where they are opaque.
            f32 fa = p[3] / 255.0f, ga = finish_glow(window, u, v) * finish_edge_light(glow_reach, u, v);
            f32 a = fa + ga * (1.0f - fa);
            if (a <= 0.0f)
                continue;
            for (int c = 0; c < 3; c++)
                p[c] = static_cast<u8>(std::lround((p[c] * fa + FINISH_GLOW[c] * ga * (1.0f - fa)) / a));
            p[3] = static_cast<u8>(std::lround(a * 255.0f));
        }
}
