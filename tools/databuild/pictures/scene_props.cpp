// The scene pictures' props (thrones, altars, columns, a ship, trees, clouds, the sun...) as
// small models made with the mesh writer's shapes over a few painted pictures, loaded into
// the offscreen context as figures so that the game's model drawing lights and draws them
// beside the cast.
#include "tools/databuild/pictures/scene_render.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

// The props' pictures, by texture index.
enum PropTexture : u16 {
    PROP_TEX_MARBLE,
    PROP_TEX_GOLD,
    PROP_TEX_WOOD,
    PROP_TEX_LEAVES,
    PROP_TEX_CLOUD,
    PROP_TEX_FLAME,
    PROP_TEX_STONE,
    PROP_TEX_COUNT
};
// The sea has no fire: its own picture takes the flame's skin. So do the sparks' heat.
constexpr u16 PROP_TEX_WATER = PROP_TEX_FLAME, PROP_TEX_SPARK = PROP_TEX_FLAME;
static const char *const PROP_WATER_PICTURE = "scene/water.tga";
static const char *const PROP_SPARK_PICTURE = "scene/spark.tga";
static_assert(PROP_TEX_COUNT <= FIGURE_RENDER_SKINS, "the props' pictures fit one figure's skins");

static const char *const PROP_SKELETON = "scene/prop.esq";

static std::string prop_texture_entry(int index)
{
    return "scene/prop" + std::to_string(index) + ".tga";
}

static std::string prop_model_entry(int prop)
{
    return "scene/prop" + std::to_string(prop) + ".emd";
}

static PaintCanvas prop_texture_paint(int index)
{
    switch (index) {
    case PROP_TEX_MARBLE: return paint_flutes(paint_rgb(226, 220, 205), 8, 3);
    case PROP_TEX_GOLD: return paint_metal(paint_rgb(176, 132, 52), 5);
    case PROP_TEX_WOOD: return paint_planks(paint_rgb(120, 80, 45), 4, 7);
    case PROP_TEX_LEAVES: return paint_leaves(paint_rgb(110, 150, 60), paint_rgb(40, 80, 30), 11);
    case PROP_TEX_CLOUD: return paint_ground(paint_rgb(250, 250, 252), paint_rgb(212, 218, 232), 0.2f, 13);
    case PROP_TEX_FLAME: return paint_flame(paint_rgb(255, 235, 150), paint_rgb(230, 90, 20), 17);
    default: return paint_ground(paint_rgb(128, 120, 108), paint_rgb(88, 82, 76), 0.5f, 19);
    }
}

static EmdSurface prop_surface(u16 texture)
{
    return EmdSurface{0, 0, 0, texture, 0};
}

// Unlit and seen from both sides, alpha-tested: fire.
static EmdSurface prop_fire()
{
    return EmdSurface{2, 1, 2, PROP_TEX_FLAME, 0};
}

// Unlit: what shines of itself (the sun, the moon).
static EmdSurface prop_glowing(u16 texture)
{
    return EmdSurface{2, 0, 0, texture, 0};
}

// A flame: two crossed upright cones of fire.
static void prop_flame(EmdModel &m, MeshPoint base, f32 size)
{
    emd_add_limb(m, 0, prop_fire(), base, {base.x, base.y, base.z + size * 1.6f}, size * 0.5f, 0.0f, 6);
}

// A column standing on the ground: base, fluted shaft, capital.
static void prop_column(EmdModel &m, f32 x, f32 y, f32 height, f32 radius)
{
    emd_add_box(m, 0, prop_surface(PROP_TEX_MARBLE), {x, y, radius * 0.3f}, {radius * 1.4f, radius * 1.4f, radius * 0.3f});
    emd_add_limb(m, 0, prop_surface(PROP_TEX_MARBLE), {x, y, radius * 0.6f}, {x, y, height - radius * 0.6f}, radius,
                 radius * 0.85f, 12);
    emd_add_box(m, 0, prop_surface(PROP_TEX_MARBLE), {x, y, height - radius * 0.3f}, {radius * 1.5f, radius * 1.5f, radius * 0.3f});
}

// The gable over a temple front: a triangular prism along x at depth y0..y1.
static void prop_pediment(EmdModel &m, f32 half, f32 y0, f32 y1, f32 z0, f32 z1)
{
    EmdSurface s = prop_surface(PROP_TEX_MARBLE);
    s.two_sided = 1;
    int f = emd_add_vertex(m, 0, {-half, y0, z0}), g = emd_add_vertex(m, 0, {half, y0, z0});
    int h = emd_add_vertex(m, 0, {0, y0, z1});
    int b = emd_add_vertex(m, 0, {-half, y1, z0}), c = emd_add_vertex(m, 0, {half, y1, z0});
    int d = emd_add_vertex(m, 0, {0, y1, z1});
    const f32 uv[6] = {0, 1, 1, 1, 0.5f, 0};
    emd_add_triangle(m, s, f, g, h, uv);
    emd_add_quad(m, s, g, c, d, h);
    emd_add_quad(m, s, b, f, h, d);
}

// Built for a 20-unit figure seated on it with its feet on the dais: the seat under its
// thighs, the back behind its shoulders, the armrests outside its elbows.
static void prop_throne(EmdModel &m)
{
    constexpr f32 D = SCENE_THRONE_DAIS;
    EmdSurface gold = prop_surface(PROP_TEX_GOLD);
    emd_add_box(m, 0, prop_surface(PROP_TEX_MARBLE), {0, -1, D * 0.5f}, {9, 8.5f, D * 0.5f});   // the dais
    emd_add_box(m, 0, gold, {0, 1, D + 2.5f}, {5.6f, 4.2f, 0.5f});                             // the seat
    emd_add_box(m, 0, gold, {0, 2, D + 1.0f}, {5.0f, 3.0f, 1.0f});                             // under it
    emd_add_box(m, 0, gold, {0, 5.9f, D + 9.0f}, {5.6f, 0.8f, 9.0f});                          // the back
    for (int side = -1; side <= 1; side += 2) {
        emd_add_box(m, 0, gold, {side * 6.4f, 0.5f, D + 6.2f}, {0.8f, 4.5f, 0.5f});           // the armrests
        emd_add_limb(m, 0, gold, {side * 6.4f, -3.4f, D}, {side * 6.4f, -3.4f, D + 6.0f}, 0.7f, 0.7f, 6);
        emd_add_box(m, 0, gold, {side * 6.4f, 3.2f, D + 3.0f}, {0.8f, 2.6f, 3.0f});
        emd_add_ball(m, 0, gold, {side * 5.2f, 5.9f, D + 18.6f}, {1.4f, 1.4f, 1.4f}, 4, 6);
    }
}

static void prop_altar(EmdModel &m, bool burning)
{
    emd_add_box(m, 0, prop_surface(PROP_TEX_MARBLE), {0, 0, 4}, {5, 4, 4});
    emd_add_box(m, 0, prop_surface(PROP_TEX_MARBLE), {0, 0, 8.5f}, {6, 5, 0.6f});
    if (burning)
        prop_flame(m, {0, 0, 9}, 4);
    else
        emd_add_ball(m, 0, prop_surface(PROP_TEX_STONE), {0, 0, 9.1f}, {3.0f, 2.5f, 0.5f}, 3, 8);   // cold ash
}

static void prop_anvil(EmdModel &m)
{
    emd_add_limb(m, 0, prop_surface(PROP_TEX_WOOD), {0, 0, 0}, {0, 0, 5}, 3.2f, 3.0f, 8);          // the stump
    emd_add_box(m, 0, prop_surface(PROP_TEX_STONE), {0, 0, 6}, {2, 1.6f, 1});
    emd_add_box(m, 0, prop_surface(PROP_TEX_STONE), {0.8f, 0, 7.8f}, {4, 2, 0.8f});                // its face
    emd_add_limb(m, 0, prop_surface(PROP_TEX_STONE), {4.8f, 0, 7.8f}, {8, 0, 7.8f}, 1.2f, 0.1f, 6);  // its horn
}

static void prop_temple(EmdModel &m)
{
    constexpr f32 HALF = 30, HEIGHT = 30;
    emd_add_box(m, 0, prop_surface(PROP_TEX_MARBLE), {0, 6, 1.5f}, {HALF + 4, 10, 1.5f});
    emd_add_box(m, 0, prop_surface(PROP_TEX_STONE), {0, 12, HEIGHT * 0.5f}, {HALF - 3, 1, HEIGHT * 0.5f});   // the wall behind
    for (int k = 0; k < 6; k++) {
        f32 x = -HALF + 3 + (2 * HALF - 6) * k / 5.0f;
        prop_column(m, x, 0, HEIGHT + 3, 2.2f);
    }
    emd_add_box(m, 0, prop_surface(PROP_TEX_MARBLE), {0, 6, HEIGHT + 5}, {HALF + 2, 8, 2});
    prop_pediment(m, HALF + 2, -2, 14, HEIGHT + 7, HEIGHT + 16);
}

static void prop_brazier(EmdModel &m)
{
    for (int k = 0; k < 3; k++) {
        f32 a = 2.0944f * k;
        emd_add_limb(m, 0, prop_surface(PROP_TEX_GOLD), {std::cos(a) * 3, std::sin(a) * 3, 0}, {0, 0, 10}, 0.35f, 0.35f, 5);
    }
    emd_add_ball(m, 0, prop_surface(PROP_TEX_GOLD), {0, 0, 11}, {3.5f, 3.5f, 1.6f}, 5, 10);
    prop_flame(m, {0, 0, 11.5f}, 3);
}

// A marble figure on its plinth, one arm raised.
static void prop_statue(EmdModel &m)
{
    EmdSurface s = prop_surface(PROP_TEX_MARBLE);
    emd_add_box(m, 0, s, {0, 0, 4}, {4, 4, 4});
    emd_add_limb(m, 0, s, {-1, 0, 8}, {-1, 0, 17}, 1.1f, 1.3f, 8);
    emd_add_limb(m, 0, s, {1, 0, 8}, {1, 0, 17}, 1.1f, 1.3f, 8);
    emd_add_limb(m, 0, s, {0, 0, 17}, {0, 0, 24}, 2.4f, 2.8f, 8);
    emd_add_ball(m, 0, s, {0, 0, 26.5f}, {1.5f, 1.5f, 1.9f}, 5, 8);
    emd_add_limb(m, 0, s, {2.8f, 0, 23.5f}, {4.5f, 0, 30}, 0.8f, 0.6f, 6);
    emd_add_limb(m, 0, s, {-2.8f, 0, 23.5f}, {-3.4f, 0, 17}, 0.8f, 0.6f, 6);
}

// A ship along x, its prow at +x: the hull, the mast and a square sail, a row of oars.
static void prop_ship(EmdModel &m)
{
    emd_add_ball(m, 0, prop_surface(PROP_TEX_WOOD), {0, 0, 2}, {26, 6, 5}, 6, 14);
    emd_add_box(m, 0, prop_surface(PROP_TEX_WOOD), {0, 0, 6.2f}, {22, 4.5f, 1});                      // the deck
    emd_add_limb(m, 0, prop_surface(PROP_TEX_WOOD), {24, 0, 4}, {30, 0, 12}, 1.2f, 0.5f, 6);          // the prow
    emd_add_limb(m, 0, prop_surface(PROP_TEX_WOOD), {-2, 0, 5}, {-2, 0, 34}, 0.7f, 0.5f, 6);         // the mast
    emd_add_box(m, 0, prop_surface(PROP_TEX_CLOUD), {-2, -0.9f, 22}, {11, 0.3f, 9});                  // the sail
    for (int k = 0; k < 6; k++)
        emd_add_limb(m, 0, prop_surface(PROP_TEX_WOOD), {-14.0f + 5.5f * k, -5, 5}, {-16.0f + 5.5f * k, -14, -1},
                     0.35f, 0.35f, 4);
}

static void prop_tree(EmdModel &m)
{
    emd_add_limb(m, 0, prop_surface(PROP_TEX_WOOD), {0, 0, 0}, {0.8f, 0, 22}, 2.2f, 1.2f, 8);
    const f32 crowns[][4] = {{0, 0, 26, 9}, {-5, 1, 22, 6.5f}, {5.5f, -1, 23, 6.5f}, {1, 2, 32, 6}};
    for (const auto &c : crowns)
        emd_add_ball(m, 0, prop_surface(PROP_TEX_LEAVES), {c[0], c[1], c[2]}, {c[3], c[3] * 0.9f, c[3] * 0.8f}, 6, 10);
}

static void prop_rock(EmdModel &m)
{
    emd_add_ball(m, 0, prop_surface(PROP_TEX_STONE), {0, 0, 3}, {7, 6, 5}, 5, 9);
    emd_add_ball(m, 0, prop_surface(PROP_TEX_STONE), {4, 2, 2}, {4, 4, 3}, 4, 7);
}

// A clump of reeds about 14 high round its origin: thin blades leaning out from the middle,
// strewn by a fixed sequence so every build grows the same clump, a brown head on the tallest.
static void prop_reeds(EmdModel &m)
{
    constexpr int BLADES = 18;
    for (int k = 0; k < BLADES; k++) {
        f32 turn = k * 2.39996f, out = 0.4f + 2.6f * ((k * 7) % BLADES) / BLADES;
        f32 height = 9.0f + 6.0f * ((k * 5) % BLADES) / BLADES, lean = 0.15f + 0.2f * ((k * 11) % BLADES) / BLADES;
        MeshPoint foot = {std::cos(turn) * out, std::sin(turn) * out * 0.6f, 0.0f};
        MeshPoint tip = {foot.x * (1.0f + lean * 3.0f), foot.y * (1.0f + lean * 3.0f), height};
        emd_add_limb(m, 0, prop_surface(PROP_TEX_LEAVES), foot, tip, 0.28f, 0.04f, 4);
        if (k % 4 == 0)
            emd_add_limb(m, 0, prop_surface(PROP_TEX_WOOD), {tip.x * 0.97f, tip.y * 0.97f, height * 0.8f},
                         {tip.x * 0.99f, tip.y * 0.99f, height * 0.93f}, 0.35f, 0.3f, 5);
    }
}
static void prop_cloud(EmdModel &m)
{
    const f32 puffs[][4] = {{0, 0, 0, 7}, {-8, 1, -1, 5}, {8, 1, -1, 5.5f}, {-3, 2, 3, 5}, {4, 2, 3.5f, 4.5f}};
    for (const auto &p : puffs)
        emd_add_ball(m, 0, prop_surface(PROP_TEX_CLOUD), {p[0], p[1], p[2]}, {p[3] * 1.2f, p[3], p[3] * 0.8f}, 6, 10);
}

// A level thread of life along x, 10 long, glowing gold, thick enough to show at the screen's
// size wherever a Fate holds it (a scale of 1 is a thread as long as a forearm and a hand).
static void prop_thread(EmdModel &m)
{
    emd_add_limb(m, 0, prop_glowing(PROP_TEX_GOLD), {-5, 0, 0}, {5, 0, 0}, 0.4f, 0.4f, 6);
}

// The sea: a wide plane of water from its shore line (the prop's place) back to the horizon.
static void prop_water(EmdModel &m)
{
    emd_add_floor(m, 0, prop_surface(PROP_TEX_WATER), {0, 250, 0}, 500, 250, 10);
}

// A round step of stone with a marble lip, its top at the origin.
static void prop_plinth(EmdModel &m)
{
    emd_add_limb(m, 0, prop_surface(PROP_TEX_STONE), {0, 0, -2.4f}, {0, 0, -0.5f}, 7.4f, 7.0f, 16);
    emd_add_limb(m, 0, prop_surface(PROP_TEX_MARBLE), {0, 0, -0.6f}, {0, 0, 0}, 7.0f, 6.8f, 16);
}

// A spark's heat along its streak, opaque all through (a see-through texel would be a hole
// in the picture): down the picture from a red-orange tail, through orange and yellow, to a
// white-hot head, hottest along its middle.
static PaintCanvas prop_spark_paint()
{
    const PaintColour tail = paint_rgb(220, 70, 12), orange = paint_rgb(255, 140, 30), yellow = paint_rgb(255, 222, 96),
                      hot = paint_rgb(255, 252, 236);
    PaintCanvas c = paint_canvas(PAINT_SIZE, PAINT_SIZE, hot);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            f32 s = paint_coord(x, c.w), t = paint_coord(y, c.h);
            PaintColour p = t < 0.5f ? paint_mix(tail, orange, t / 0.5f)
                            : t < 0.8f ? paint_mix(orange, yellow, (t - 0.5f) / 0.3f)
                                       : paint_mix(yellow, hot, (t - 0.8f) / 0.2f);
            f32 core = 1.0f - std::fabs(s - 0.5f) * 2.0f;
            paint_pixel(c, x, y) = paint_mix(p, hot, core * core * t * 0.6f);
        }
    return c;
}

// One spark: a streak from its tail to its head, as two flat kites crossed along it (so it
// shows from any side), widest just behind the head and narrowing to a point at the tail.
static void prop_spark(EmdModel &m, MeshPoint tail, MeshPoint head, f32 half_width)
{
    EmdSurface s = prop_glowing(PROP_TEX_SPARK);
    s.two_sided = 1;
    f32 d[3] = {head.x - tail.x, head.y - tail.y, head.z - tail.z};
    f32 length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (f32 &v : d)
        v /= length;
    // Across the streak: level and square to it, then square to both.
    f32 a[3] = {d[1], -d[0], 0.0f}, al = std::sqrt(a[0] * a[0] + a[1] * a[1]);
    if (al < 0.01f)
        a[0] = 1.0f, a[1] = 0.0f, al = 1.0f;
    for (f32 &v : a)
        v /= al;
    const f32 b[3] = {d[1] * a[2] - d[2] * a[1], d[2] * a[0] - d[0] * a[2], d[0] * a[1] - d[1] * a[0]};
    constexpr f32 WIDEST = 0.9f;   // of the way from the tail
    // The picture's rows from just inside its top (the tail) to just inside its foot (the
    // head), so the filtering never wraps the head's white onto the tail's point.
    constexpr f32 V_TAIL = 0.04f, V_HEAD = 0.96f, V_WIDEST = V_TAIL + (V_HEAD - V_TAIL) * WIDEST;
    MeshPoint widest = {tail.x + (head.x - tail.x) * WIDEST, tail.y + (head.y - tail.y) * WIDEST,
                        tail.z + (head.z - tail.z) * WIDEST};
    const f32 *const crossed[2] = {a, b};
    for (const f32 *across : crossed) {
        int t = emd_add_vertex(m, 0, tail), h = emd_add_vertex(m, 0, head);
        int l = emd_add_vertex(m, 0, {widest.x - across[0] * half_width, widest.y - across[1] * half_width,
                                      widest.z - across[2] * half_width});
        int r = emd_add_vertex(m, 0, {widest.x + across[0] * half_width, widest.y + across[1] * half_width,
                                      widest.z + across[2] * half_width});
        const f32 back[6] = {0.5f, V_TAIL, 1.0f, V_WIDEST, 0.0f, V_WIDEST}, front[6] = {0.0f, V_WIDEST, 1.0f, V_WIDEST, 0.5f, V_HEAD};
        emd_add_triangle(m, s, t, r, l, back);
        emd_add_triangle(m, s, l, r, h, front);
    }
}

// Sparks flung up and out from the origin in a fan, each a short glowing streak trailing back
// toward where it flew from, spread by a fixed sequence so every build throws the same ones.
static void prop_sparks(EmdModel &m)
{
    constexpr int SPARKS = 28;
    for (int k = 0; k < SPARKS; k++) {
        f32 turn = k * 2.39996f, rise = 0.25f + 0.75f * ((k * 7) % SPARKS) / SPARKS;
        f32 out = 2.0f + 9.0f * ((k * 11) % SPARKS) / SPARKS, length = 1.8f + 1.8f * ((k * 5) % SPARKS) / SPARKS;
        MeshPoint at = {std::cos(turn) * out, std::sin(turn) * out * 0.5f, rise * 14.0f};
        f32 reach = std::sqrt(at.x * at.x + at.y * at.y + at.z * at.z), back = length / reach;
        prop_spark(m, {at.x * (1.0f - back), at.y * (1.0f - back), at.z * (1.0f - back)}, at, 0.16f);
    }
}

// Stars on an upright sheet 200 wide and 100 high, its foot at the origin: small glowing
// diamonds, a few larger, strewn by a fixed sequence so every build shows the same sky.
static void prop_stars(EmdModel &m)
{
    constexpr int STARS = 320;
    u32 seed = 12345;
    for (int k = 0; k < STARS; k++) {
        seed = seed * 1103515245u + 12345u;
        f32 x = static_cast<f32>(seed >> 16 & 0x7fff) / 32767.0f * 200.0f - 100.0f;
        seed = seed * 1103515245u + 12345u;
        f32 z = static_cast<f32>(seed >> 16 & 0x7fff) / 32767.0f * 100.0f;
        f32 size = k % 11 == 0 ? 0.9f : 0.4f;
        emd_add_ball(m, 0, prop_glowing(k % 5 == 0 ? PROP_TEX_GOLD : PROP_TEX_CLOUD), {x, 0, z}, {size, size * 0.3f, size}, 2, 4);
    }
}

// Broad marble steps, each 3 deep and STEP_RISE high, rising away from the viewer to a landing
// 12 deep at STEP_LANDING_HEIGHT (what stands on the landing stands that high).
static void prop_steps(EmdModel &m)
{
    // Marble and grey stone in turn, so each step's edge shows in a flat light.
    for (int k = 0; k < STEP_COUNT; k++)
        emd_add_box(m, 0, prop_surface(k % 2 ? PROP_TEX_STONE : PROP_TEX_MARBLE),
                    {0, STEP_DEPTH * (k + 0.5f), STEP_RISE * 0.5f * (k + 1)}, {9, STEP_DEPTH * 0.5f, STEP_RISE * 0.5f * (k + 1)});
    emd_add_box(m, 0, prop_surface(STEP_COUNT % 2 ? PROP_TEX_STONE : PROP_TEX_MARBLE),
                {0, STEP_DEPTH * STEP_COUNT + 6.0f, STEP_LANDING_HEIGHT * 0.5f}, {9, 6.0f, STEP_LANDING_HEIGHT * 0.5f});
}

static EmdModel prop_model(int prop)
{
    EmdModel m;
    m.name = prop_model_entry(prop);
    switch (prop) {
    case PROP_THRONE: prop_throne(m); break;
    case PROP_ALTAR: prop_altar(m, true); break;
    case PROP_COLD_ALTAR: prop_altar(m, false); break;
    case PROP_ANVIL: prop_anvil(m); break;
    case PROP_COLUMN: prop_column(m, 0, 0, 32, 2.2f); break;
    case PROP_TEMPLE: prop_temple(m); break;
    case PROP_BRAZIER: prop_brazier(m); break;
    case PROP_STATUE: prop_statue(m); break;
    case PROP_SHIP: prop_ship(m); break;
    case PROP_TREE: prop_tree(m); break;
    case PROP_ROCK: prop_rock(m); break;
    case PROP_CLOUD: prop_cloud(m); break;
    case PROP_SUN: emd_add_ball(m, 0, prop_glowing(PROP_TEX_GOLD), {0, 0, 0}, {6, 6, 6}, 8, 12); break;
    case PROP_MOON: emd_add_ball(m, 0, prop_glowing(PROP_TEX_CLOUD), {0, 0, 0}, {5, 5, 5}, 8, 12); break;
    case PROP_THREAD: prop_thread(m); break;
    case PROP_WATER: prop_water(m); break;
    case PROP_PLINTH: prop_plinth(m); break;
    case PROP_SPARKS: prop_sparks(m); break;
    case PROP_STARS: prop_stars(m); break;
    case PROP_STEPS: prop_steps(m); break;
    case PROP_REEDS: prop_reeds(m); break;
    default: break;
    }
    return m;
}

// The kit's entries: every prop's model, the one-bone skeleton they share, the pictures.
static const std::vector<ZipEntry> &prop_entries()
{
    static std::vector<ZipEntry> entries;
    if (!entries.empty())
        return entries;
    EsqSkeleton skeleton;
    esq_add_bone(skeleton, -1, {0, 0, 0});
    entries.push_back({PROP_SKELETON, esq_encode(skeleton)});
    for (int prop = PROP_NONE + 1; prop < PROP_COUNT; prop++)
        entries.push_back({prop_model_entry(prop), emd_encode(prop_model(prop))});
    for (int t = 0; t < PROP_TEX_COUNT; t++) {
        PaintCanvas c = prop_texture_paint(t);
        entries.push_back({prop_texture_entry(t), tga_write(c.w, c.h, 32, paint_bytes(c).data())});
    }
    PaintCanvas water = paint_water(paint_rgb(20, 60, 110), paint_rgb(90, 150, 190), 23), spark = prop_spark_paint();
    entries.push_back({PROP_WATER_PICTURE, tga_write(water.w, water.h, 32, paint_bytes(water).data())});
    entries.push_back({PROP_SPARK_PICTURE, tga_write(spark.w, spark.h, 32, paint_bytes(spark).data())});
    return entries;
}

bool scene_prop_load(int prop, FigureModel *out)
{
    std::string model = prop_model_entry(prop);
    std::string textures[PROP_TEX_COUNT];
    FigureSource source = {model.c_str(), PROP_SKELETON, {}};
    for (int t = 0; t < PROP_TEX_COUNT; t++) {
        textures[t] = prop_texture_entry(t);
        source.skins[t] = textures[t].c_str();
    }
    if (prop == PROP_WATER)
        source.skins[PROP_TEX_WATER] = PROP_WATER_PICTURE;
    if (prop == PROP_SPARKS)
        source.skins[PROP_TEX_SPARK] = PROP_SPARK_PICTURE;
    return figure_render_load(out, &source, prop_entries());
}
