// The projectiles' pictures, three animation frames per throw, painted bright on black since
// the game adds them over the scene: Odysseus's arrow, Hippolyte's sun beam, Polyphemus's
// stomp bursting out of the ground, Medusa's gaze, the Sphinx's sand whirl, Ares's spear and his pillar of
// fire; and the stone skin of a fighter Medusa has petrified. Travelling toward +x a picture
// is drawn as painted, so each throw points to the right.
#include "tools/databuild/figures/character_figures.h"
#include "tools/databuild/databuild.h"

#include <cmath>
#include <cstring>
#include <string>

constexpr int PROJECTILE_PICTURE_SIZE = 128;
constexpr int PROJECTILE_JPEG_QUALITY = 90;

// A picture in the making: colour added on black.
struct Glow {
    int size;
    std::vector<f32> rgb;   // size x size x 3, rows from the top
};

static Glow glow_canvas()
{
    const int n = PROJECTILE_PICTURE_SIZE;
    return {n, std::vector<f32>(static_cast<size_t>(n) * n * 3, 0.0f)};
}

static void glow_add(Glow &g, int x, int y, const f32 colour[3], f32 k)
{
    if (x < 0 || y < 0 || x >= g.size || y >= g.size || k <= 0.0f)
        return;
    f32 *p = &g.rgb[(static_cast<size_t>(y) * g.size + x) * 3];
    for (int c = 0; c < 3; c++)
        p[c] += colour[c] * k;
}

// Distance from (px, py) to the segment a-b, all in picture units 0..1.
static f32 segment_distance(f32 px, f32 py, f32 ax, f32 ay, f32 bx, f32 by)
{
    const f32 dx = bx - ax, dy = by - ay;
    f32 t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const f32 ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// A glowing line from a to b: full within half its width, fading over `soft` beyond.
static void glow_line(Glow &g, f32 ax, f32 ay, f32 bx, f32 by, f32 width, f32 soft, const f32 colour[3])
{
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 d = segment_distance(paint_coord(x, g.size), paint_coord(y, g.size), ax, ay, bx, by);
            glow_add(g, x, y, colour, 1.0f - paint_smooth(width / 2.0f, width / 2.0f + soft, d));
        }
}

static void glow_disc(Glow &g, f32 cx, f32 cy, f32 radius, f32 soft, const f32 colour[3])
{
    glow_line(g, cx, cy, cx + 1e-4f, cy, 2.0f * radius, soft, colour);
}

// A filled triangle (an arrow or spear head), hard-edged.
static void glow_triangle(Glow &g, const f32 corner[3][2], const f32 colour[3])
{
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 px = paint_coord(x, g.size), py = paint_coord(y, g.size);
            int positive = 0;
            for (int e = 0; e < 3; e++) {
                const f32 *a = corner[e], *b = corner[(e + 1) % 3];
                positive += (b[0] - a[0]) * (py - a[1]) - (b[1] - a[1]) * (px - a[0]) > 0.0f;
            }
            if (positive == 0 || positive == 3)
                glow_add(g, x, y, colour, 1.0f);
        }
}

// Motion streaks trailing to the left of x_end, shifting with the frame.
static void glow_streaks(Glow &g, f32 x_end, f32 y, f32 spread, int frame, const f32 colour[3])
{
    for (int s = 0; s < 5; s++) {
        const f32 dy = spread * (s - 2) / 2.0f;
        const f32 start = 0.05f + 0.07f * ((s * 3 + frame * 2) % 5);
        glow_line(g, start, y + dy, x_end, y + dy * 0.5f, 0.006f, 0.01f, colour);
    }
}

// Odysseus's arrow: a bronze head, a pale shaft, fletching, blue-white streaks behind.
static Glow odysseus_arrow(int frame)
{
    static const f32 shaft[3] = {0.85f, 0.8f, 0.7f}, head[3] = {1.0f, 0.8f, 0.45f};
    static const f32 feather[3] = {0.7f, 0.75f, 1.0f}, streak[3] = {0.25f, 0.3f, 0.6f};
    Glow g = glow_canvas();
    glow_streaks(g, 0.25f, 0.5f, 0.16f, frame, streak);
    glow_line(g, 0.22f, 0.5f, 0.8f, 0.5f, 0.03f, 0.02f, shaft);
    const f32 tip[3][2] = {{0.78f, 0.42f}, {0.95f, 0.5f}, {0.78f, 0.58f}};
    glow_triangle(g, tip, head);
    glow_line(g, 0.22f, 0.5f, 0.14f, 0.40f, 0.025f, 0.01f, feather);
    glow_line(g, 0.22f, 0.5f, 0.14f, 0.60f, 0.025f, 0.01f, feather);
    glow_line(g, 0.30f, 0.5f, 0.22f, 0.40f, 0.025f, 0.01f, feather);
    glow_line(g, 0.30f, 0.5f, 0.22f, 0.60f, 0.025f, 0.01f, feather);
    return g;
}

// Hippolyte's sun beam: a white-hot core along the middle in a golden band whose light ripples
// along it like heat, glints of sunlight sparkling on it and drifting from frame to frame.
static Glow hippolyte_beam(int frame)
{
    static const f32 core[3] = {1.0f, 1.0f, 0.9f}, band[3] = {0.9f, 0.65f, 0.15f}, ripple[3] = {0.7f, 0.45f, 0.1f};
    Glow g = glow_canvas();
    glow_line(g, 0.05f, 0.5f, 0.95f, 0.5f, 0.22f, 0.12f, band);
    glow_line(g, 0.02f, 0.5f, 0.98f, 0.5f, 0.06f, 0.04f, core);
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 u = paint_coord(x, g.size), v = paint_coord(y, g.size);
            const f32 heat = paint_fractal(u * 2.0f - 0.25f * frame, v, 4, 3, 23);
            const f32 fade = std::exp(-std::pow((v - 0.5f) / 0.2f, 2.0f)) * paint_smooth(0.0f, 0.1f, u) * paint_smooth(1.0f, 0.9f, u);
            glow_add(g, x, y, ripple, 0.8f * paint_smooth(0.45f, 0.8f, heat) * fade);
        }
    for (int k = 0; k < 5; k++) {
        const f32 x = 0.12f + 0.17f * k + 0.05f * ((k + frame) % 3), y = 0.5f + 0.12f * (paint_hash(k, frame, 29) - 0.5f);
        const f32 arm = 0.025f + 0.02f * paint_hash(k, frame, 31);
        glow_line(g, x - arm, y, x + arm, y, 0.006f, 0.01f, core);
        glow_line(g, x, y - arm, x, y + arm, 0.006f, 0.01f, core);
    }
    glow_disc(g, 0.92f, 0.5f, 0.06f, 0.08f, core);
    return g;
}

// Polyphemus's stomp bursts out of the ground: a crack glowing at the foot, a plume of dust
// lit from above and red-hot rocks flung up out of it, each glowing brightest on its upper
// side and trailing dust below (added over a bright arena, glowing rock keeps its colour where
// a grey one would turn to a white puff); it rises higher from frame to frame. The fight shows the picture twice as tall as
// wide, so the rocks are painted half as tall as they are wide.
static Glow polyphemus_wave(int frame)
{
    static const f32 dust[3] = {0.55f, 0.4f, 0.24f}, lit_rock[3] = {1.0f, 0.5f, 0.15f}, crack[3] = {1.0f, 0.55f, 0.15f};
    Glow g = glow_canvas();
    const f32 top = 0.55f - 0.17f * frame;   // how high the plume has climbed
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 u = paint_coord(x, g.size), v = paint_coord(y, g.size);
            const f32 rise = paint_clamp((0.94f - v) / (0.94f - top));   // 0 at the ground, 1 at the top
            const f32 half = 0.12f + 0.3f * rise * rise;                  // the plume fans out as it climbs
            const f32 side = std::fabs(u - 0.5f) / half;
            if (v > 0.95f || side > 1.2f)
                continue;
            const f32 billow = paint_fractal(u * 1.5f, v * 0.8f + 0.1f * frame, 4, 4, 41 + frame);
            const f32 body = paint_clamp(1.2f - side) * paint_smooth(top - 0.2f, top + 0.12f, v + 0.12f * billow);
            const f32 light = 0.45f + 0.55f * paint_clamp(billow * 1.4f - 0.2f) * (1.0f - 0.5f * rise * (u - 0.5f));
            glow_add(g, x, y, dust, body * light * (0.5f + 0.5f * billow));
        }
    // The crack along the ground, brightest under the stamp.
    for (int x = 0; x < g.size; x++) {
        const f32 u = paint_coord(x, g.size);
        const f32 jag = 0.93f + 0.05f * (paint_fractal(u, 0.5f, 8, 3, 47) - 0.5f);
        const f32 k = 1.0f - paint_smooth(0.1f, 0.48f, std::fabs(u - 0.5f));
        for (int y = 0; y < g.size; y++) {
            const f32 d = std::fabs(paint_coord(y, g.size) - jag);
            glow_add(g, x, y, crack, k * (1.0f - paint_smooth(0.004f, 0.02f, d)));
        }
    }
    for (int k = 0; k < 9; k++) {
        const f32 spread = (paint_hash(k, 1, 43) - 0.5f) * 0.75f;
        const f32 climb = (0.3f + 0.55f * paint_hash(k, 2, 43)) * (0.45f + 0.3f * frame);
        const f32 cx = 0.5f + spread * (0.6f + 0.2f * frame), cy = 0.92f - climb;
        const f32 rx = 0.035f + 0.035f * paint_hash(k, 3, 43), ry = rx * 0.5f;
        for (int y = 0; y < g.size; y++)
            for (int x = 0; x < g.size; x++) {
                const f32 dx = (paint_coord(x, g.size) - cx) / rx, dy = (paint_coord(y, g.size) - cy) / ry;
                const f32 a = std::atan2(dy, dx);
                const f32 edge = 1.0f + 0.25f * std::sin(a * 3.0f + k) + 0.12f * std::sin(a * 7.0f + 2 * k);
                const f32 r = std::sqrt(dx * dx + dy * dy) / edge;
                if (r < 1.0f) {
                    // Lit from above: the upper left of each rock bright, its underside dim.
                    const f32 lit = paint_clamp(0.55f - 0.45f * (dx + 2.0f * dy) / 2.2f) * (1.0f - 0.4f * r * r);
                    glow_add(g, x, y, lit_rock, 0.3f + 0.8f * lit);
                } else if (dy > 0.0f && std::fabs(dx) < 0.8f && dy < 6.0f) {
                    glow_add(g, x, y, dust, 0.25f * (1.0f - dy / 6.0f) * (1.0f - std::fabs(dx) / 0.8f));
                }
            }
    }
    return g;
}

// Medusa's gaze: two serpents of green light twining round a pale beam, their heads at its
// front with burning eyes, their bodies round and scaled; they writhe from frame to frame.
// The fight shows the picture twice as wide as tall, so the serpents are painted half as wide.
constexpr f32 GAZE_HEAD = 0.84f;   // where the heads lie across the picture

static f32 serpent_middle(f32 u, int serpent, int frame)
{
    const f32 swell = paint_clamp((u - 0.08f) / (GAZE_HEAD - 0.08f));
    return 0.5f + 0.17f * swell * std::sin((u * 3.2f - frame / 3.0f) * 2.0f * PAINT_PI + serpent * PAINT_PI);
}

static Glow medusa_gaze(int frame)
{
    static const f32 beam[3] = {0.55f, 0.95f, 0.7f}, haze[3] = {0.05f, 0.3f, 0.12f};
    static const f32 scale[3] = {0.45f, 0.9f, 0.3f}, eye[3] = {1.0f, 0.95f, 0.4f};
    Glow g = glow_canvas();
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 u = paint_coord(x, g.size), v = paint_coord(y, g.size);
            const f32 along = paint_clamp((u - 0.04f) / (GAZE_HEAD + 0.1f - 0.04f));
            const f32 flicker = 0.75f + 0.25f * paint_fractal(u * 2.0f + 0.33f * frame, v, 4, 3, 51);
            const f32 core = std::exp(-std::pow((v - 0.5f) / (0.015f + 0.05f * along), 2.0f));
            glow_add(g, x, y, beam, core * along * flicker * (u < GAZE_HEAD + 0.1f ? 1.0f : 0.0f));
            glow_add(g, x, y, haze, std::exp(-std::pow((v - 0.5f) / 0.22f, 2.0f)) * along * flicker);
            for (int s = 0; s < 2; s++) {
                if (u > GAZE_HEAD || u < 0.04f)
                    continue;
                const f32 width = 0.012f + 0.045f * paint_clamp((u - 0.04f) / 0.5f);
                const f32 across = (v - serpent_middle(u, s, frame)) / width;
                if (std::fabs(across) >= 1.0f)
                    continue;
                // A round body lit along its upper side, scales banding it.
                const f32 round = std::sqrt(1.0f - across * across) * (0.7f - 0.3f * across);
                const f32 scales = 0.7f + 0.3f * std::cos((u * 60.0f + across * 2.0f) * PAINT_PI);
                glow_add(g, x, y, scale, round * scales * 1.2f);
            }
            for (int s = 0; s < 2; s++) {
                const f32 middle = serpent_middle(GAZE_HEAD, s, frame);
                // A wedge of a head narrowing to the snout, the eye on its upper side.
                const f32 hx = (u - GAZE_HEAD - 0.035f) / 0.05f, hy = (v - middle) / (0.045f * (1.25f - 0.55f * hx));
                const f32 head = hx * hx + hy * hy;
                if (head < 1.0f)
                    glow_add(g, x, y, scale, 1.3f * (1.0f - 0.6f * head) * (0.7f - 0.3f * hy));
                const f32 ex = (u - GAZE_HEAD - 0.045f) / 0.012f, ey = (v - middle + 0.018f) / 0.016f;
                glow_add(g, x, y, eye, 1.5f * (1.0f - paint_smooth(0.5f, 1.0f, std::sqrt(ex * ex + ey * ey))));
            }
        }
    return g;
}

// The Sphinx's sand whirl: an orange spiral about a hot centre, turning frame by frame.
static Glow sphinx_whirl(int frame)
{
    static const f32 sand[3] = {1.0f, 0.55f, 0.1f}, heart[3] = {1.0f, 0.9f, 0.6f};
    Glow g = glow_canvas();
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 u = paint_coord(x, g.size) - 0.5f, v = paint_coord(y, g.size) - 0.5f;
            const f32 d = std::sqrt(u * u + v * v);
            if (d > 0.45f)
                continue;
            const f32 turn = std::atan2(v, u) + d * 14.0f - frame * 2.1f;
            const f32 arm = 0.5f + 0.5f * std::cos(3.0f * turn);
            glow_add(g, x, y, sand, arm * arm * (1.0f - d / 0.45f) * 1.3f);
        }
    glow_disc(g, 0.5f, 0.5f, 0.05f, 0.07f, heart);
    return g;
}

// Ares's thrown spear: an iron head, a dark shaft, a trail of red fire.
static Glow ares_spear(int frame)
{
    static const f32 shaft[3] = {0.6f, 0.45f, 0.3f}, head[3] = {0.9f, 0.9f, 0.95f}, fire[3] = {0.8f, 0.15f, 0.05f};
    Glow g = glow_canvas();
    glow_streaks(g, 0.45f, 0.5f, 0.1f, frame, fire);
    glow_line(g, 0.05f, 0.5f, 0.45f, 0.5f, 0.08f, 0.1f, fire);
    glow_line(g, 0.1f, 0.5f, 0.82f, 0.5f, 0.025f, 0.015f, shaft);
    const f32 tip[3][2] = {{0.8f, 0.45f}, {0.98f, 0.5f}, {0.8f, 0.55f}};
    glow_triangle(g, tip, head);
    return g;
}

// Ares's pillar of fire rising from the ground, its tongues changing each frame.
static Glow ares_pillar(int frame)
{
    static const f32 core[3] = {1.0f, 0.85f, 0.4f}, flame[3] = {0.9f, 0.25f, 0.05f};
    Glow g = glow_canvas();
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 u = paint_coord(x, g.size), v = paint_coord(y, g.size);
            const f32 lick = paint_noise(u * 4.0f, v * 3.0f + frame * 0.7f, 64, 31);
            const f32 width = 0.1f + 0.25f * v + 0.1f * lick;
            const f32 side = std::fabs(u - 0.5f) / width;
            if (side >= 1.0f)
                continue;
            const f32 k = (1.0f - side) * (0.3f + 0.7f * v);
            glow_add(g, x, y, flame, 1.4f * k);
            glow_add(g, x, y, core, side < 0.35f ? k : 0.0f);
        }
    return g;
}

// Grey stone with darker veins and cracks: the petrified fighter's skin.
static Glow stone_skin()
{
    Glow g = glow_canvas();
    for (int y = 0; y < g.size; y++)
        for (int x = 0; x < g.size; x++) {
            const f32 u = paint_coord(x, g.size), v = paint_coord(y, g.size);
            const f32 grain = paint_fractal(u, v, 8, 4, 77);
            const f32 vein = std::fabs(paint_fractal(u * 0.7f, v * 0.7f, 4, 3, 91) - 0.5f);
            f32 grey = 0.42f + 0.25f * grain - (vein < 0.02f ? 0.2f : 0.0f) + 0.06f * paint_hash(x, y, 5);
            const f32 colour[3] = {grey, grey, grey * 0.95f};
            glow_add(g, x, y, colour, 1.0f);
        }
    return g;
}

static Bytes glow_jpeg(const Glow &g)
{
    std::vector<u8> rgba(static_cast<size_t>(g.size) * g.size * 4, 255);
    for (size_t i = 0; i < static_cast<size_t>(g.size) * g.size; i++)
        for (int c = 0; c < 3; c++)
            rgba[4 * i + c] = static_cast<u8>(255.0f * paint_clamp(g.rgb[3 * i + c]));
    Bytes out;
    jpeg_write(out, g.size, g.size, rgba.data(), PROJECTILE_JPEG_QUALITY);
    return out;
}

// Each throw's painter by the picture's name ("proyectiles/odiseo12.jpg": Odysseus, frame 2).
struct ProjectilePainter {
    const char *stem;            // the name without its set and frame digits
    int set;                     // first digit of the name
    Glow (*paint)(int frame);    // frame 0..2
};
static const ProjectilePainter projectile_painters[] = {
    {"odiseo", 1, odysseus_arrow},   {"hipolita", 1, hippolyte_beam}, {"polifemo", 1, polyphemus_wave},
    {"medusa", 1, medusa_gaze},      {"esfinge", 1, sphinx_whirl},    {"ares", 1, ares_spear},
    {"ares", 2, ares_pillar},
};

Bytes projectile_picture(const char *entry)
{
    std::string name = entry;
    const size_t slash = name.rfind('/');
    name = name.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = name.rfind('.');
    name = name.substr(0, dot);
    if (name == "medusa21")
        return glow_jpeg(stone_skin());
    if (name.size() < 3)
        return glow_jpeg(odysseus_arrow(0));
    const std::string stem = name.substr(0, name.size() - 2);
    const int set = name[name.size() - 2] - '0';
    const int frame = name[name.size() - 1] - '1';
    for (const ProjectilePainter &painter : projectile_painters)
        if (stem == painter.stem && set == painter.set)
            return glow_jpeg(painter.paint(frame < 0 || frame > 2 ? 0 : frame));
    return glow_jpeg(odysseus_arrow(0));
}
