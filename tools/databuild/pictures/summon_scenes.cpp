// The summons' pictures that show figures: each god who answers a summon, Athena's hoplites
// in the five steps of their thrust and the Furies as they come, strike and go, rendered from
// the picture-only figures (and Atropos' own) with the game's model drawing. Each is framed
// for the quad the fight draws it on: a unit of the picture is a unit of that quad, the cast
// stands on the fight's floor where the quad stands on it, and a figure is as large against
// the fighters as the row says. The fight adds these pictures over the darkened scene
// (one plus the scene times one less the picture), so they lie on black: the black adds
// nothing, and a god glows over the fighters with a faint aura round the figure.
#include "combat/combat.h"
#include "tools/databuild/figures/character_figures.h"
#include "tools/databuild/figures/scene_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

constexpr int SUMMON_PICTURE_SIDE = 256;
constexpr f32 SUMMON_EYE_DISTANCE = 300.0f;   // figure units: a long lens, so the quad's units stay even
constexpr f32 SUMMON_DEGREES = 3.14159265f / 180.0f;
constexpr int SUMMON_CAST = 3;

// The quad a picture is drawn on in the fight and how the cast stands on it. World units.
struct SummonFraming {
    f32 half_w, half_h;     // the quad's half sizes
    f32 feet;               // the cast's feet below the quad's middle
    f32 scale;              // a figure's size in the fight over its own
    f32 aura;               // the glow round the figure, 0..1
};
enum SummonFramingId : u8 {
    FRAMING_GOD,        // its middle over the summoner's (or the victim's) feet
    FRAMING_SOLDIER,    // its middle at the soldier's chest
    FRAMING_FURY,       // its middle over the summoner's feet
    FRAMING_COUNT
};
static const SummonFraming summon_framings[] = {
    // half_w half_h feet   scale  aura
    {SUMMON_GOD_HALF_WIDTH,    SUMMON_GOD_HALF_HEIGHT,   SUMMON_GOD_RISE,  1.8f,  0.55f},
    {SUMMON_SOLDIER_HALF_SIZE, SUMMON_SOLDIER_HALF_SIZE, 12.0f,            1.15f, 0.0f},
    {SUMMON_FURY_HALF_SIZE,    SUMMON_FURY_HALF_SIZE,    SUMMON_FURY_RISE, 1.6f,  0.25f},
};
static_assert(std::size(summon_framings) == FRAMING_COUNT, "one framing per kind");

// One picture: its cast (ended early by END_OF_CAST), seen from `yaw` degrees round the
// front toward +x and `rise` figure units over the quad's middle. The summoner faces +x in
// the picture as drawn, so a god turns toward picture right, toward the opponent.
struct SummonScene {
    const char *entry;
    u8 framing;             // SummonFramingId
    SceneFigure cast[SUMMON_CAST];
    f32 yaw, rise;
    f32 glow[3];            // the aura's colour
    f32 gain;               // the figures' light: above 1 for a god robed in black, who would
                            // add little over the dark fight
};

constexpr f32 AT_REST = 0;

// A file of Athena's hoplites: the man in front in the step of the thrust, and two behind him,
// further from the eye and back along the march.
static constexpr SceneFigure hoplite_front(u8 pose)
{
    return {WHO_HOPLITE, pose, -1, AT_REST, 3, 0, 80, 1, 0, 0};
}
constexpr SceneFigure HOPLITE_RAISING = {WHO_HOPLITE, SCENE_RAISE, -1, AT_REST, -3, 5, 60, 1, 1, 0};
constexpr SceneFigure HOPLITE_STRIDING = {WHO_HOPLITE, SCENE_WALK, -1, AT_REST, -8, 10, 35, 1, 0, 0};

static const SummonScene summon_scenes[] = {
    // The gods, each in the gesture of the summon: Zeus and Poseidon raise bolt and trident,
    // Athena her spear, Artemis draws her bow, Hades points his victim out.
    {"divine/zeus.jpg", FRAMING_GOD, {{WHO_ZEUS, SCENE_RAISE, -1, AT_REST, 0, 0, 25, 1, 0, 0}, END_OF_CAST}, 0, 2, {1.0f, 0.85f, 0.45f}, 1},
    {"divine/hera.jpg", FRAMING_GOD, {{WHO_HERA, SCENE_SPEAK, -1, AT_REST, 0, 0, 25, 1, 0, 0}, END_OF_CAST}, 0, 2, {1.0f, 0.7f, 0.9f}, 1},
    {"divine/poseidon.jpg", FRAMING_GOD, {{WHO_POSEIDON, SCENE_RAISE, -1, AT_REST, 0, 0, 25, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.45f, 0.8f, 1.0f}, 1},
    {"divine/demeter.jpg", FRAMING_GOD, {{WHO_DEMETER, SCENE_SPEAK, -1, AT_REST, 0, 0, 20, 1, 1, 0}, END_OF_CAST}, 0, 2, {0.9f, 0.85f, 0.35f}, 1},
    {"divine/atenea.jpg", FRAMING_GOD, {{WHO_ATHENA, SCENE_RAISE, -1, AT_REST, 0, 0, 30, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.85f, 0.9f, 1.0f}, 1},
    {"divine/artemisa.jpg", FRAMING_GOD, {{WHO_ARTEMIS, SCENE_DRAW_BOW, -1, AT_REST, 0, 0, 70, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.7f, 0.85f, 1.0f}, 1},
    {"divine/apolo.jpg", FRAMING_GOD, {{WHO_APOLLO, SCENE_STAND, -1, AT_REST, 0, 0, 30, 1, 0, 0}, END_OF_CAST}, 0, 2, {1.0f, 0.8f, 0.3f}, 1},
    {"divine/afrodita.jpg", FRAMING_GOD, {{WHO_APHRODITE, SCENE_STAND, -1, AT_REST, 0, 0, 15, 1, 0, 0}, END_OF_CAST}, 0, 2, {1.0f, 0.6f, 0.75f}, 1},
    {"divine/hades.jpg", FRAMING_GOD, {{WHO_HADES, SCENE_POINT, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.55f, 0.45f, 1.0f}, 1.8f},
    // Fear and Dread, the brothers, both in their father's iron; Dread in his other colours.
    {"divine/fobos_deimos.jpg", FRAMING_GOD,
     {{WHO_PHOBOS, SCENE_STRIKE, -1, AT_REST, -6, 0, 40, 0.9f, 0, 0}, {WHO_PHOBOS, SCENE_RAISE, -1, AT_REST, 6, 3, 20, 0.9f, 1, 0},
      END_OF_CAST}, 0, 2, {1.0f, 0.35f, 0.2f}, 1},
    // The three Furies side by side, and the three Fates: Clotho spins, Lachesis measures,
    // Atropos cuts.
    {"divine/erinias.jpg", FRAMING_GOD,
     {{WHO_TISIPHONE, SCENE_RAISE, -1, AT_REST, -8.5f, 2, 35, 0.85f, 0, 0}, {WHO_ALECTO, SCENE_STRIKE, -1, AT_REST, 0, -2, 30, 0.9f, 0, 0},
      {WHO_MEGAERA, SCENE_RAISE, -1, AT_REST, 8.5f, 2, 25, 0.85f, 0, 0}}, 0, 2, {1.0f, 0.4f, 0.3f}, 1},
    {"divine/moiras.jpg", FRAMING_GOD,
     {{WHO_CLOTHO, SCENE_SPIN, -1, AT_REST, -8.5f, 2, 30, 0.92f, 0, 0}, {WHO_LACHESIS, SCENE_MEASURE, -1, AT_REST, 0, -2, 20, 0.92f, 0, 0},
      {CHARACTER_ATROPOS, SCENE_CUT, -1, AT_REST, 8.5f, 2, 10, 0.92f, 0, 0}}, 0, 2, {0.95f, 0.85f, 0.55f}, 1},
    // Athena's hoplites, marching in from behind the summoner and thrusting (slots 0, 1, 3,
    // 4, 5 in the thrust's order), seen from the side they march toward. Every soldier the
    // fight draws is a file of three: the man in front makes the step of the thrust, the two
    // behind him keep their own stance, spear and shield (one raises his spear in the other
    // colours, one strides with it upright), so that the army on the march, whose soldiers
    // all show the first picture, is not one man over and over.
    {"divine/soldado1.jpg", FRAMING_SOLDIER, {hoplite_front(SCENE_WALK), HOPLITE_RAISING, HOPLITE_STRIDING}, 0, 1, {0, 0, 0}, 1},
    {"divine/soldado2.jpg", FRAMING_SOLDIER, {hoplite_front(SCENE_STAND), HOPLITE_RAISING, HOPLITE_STRIDING}, 0, 1, {0, 0, 0}, 1},
    {"divine/soldado3.jpg", FRAMING_SOLDIER, {hoplite_front(SCENE_THROW), HOPLITE_RAISING, HOPLITE_STRIDING}, 0, 1, {0, 0, 0}, 1},
    {"divine/soldado4.jpg", FRAMING_SOLDIER, {hoplite_front(SCENE_STRIKE), HOPLITE_RAISING, HOPLITE_STRIDING}, 0, 1, {0, 0, 0}, 1},
    {"divine/soldado5.jpg", FRAMING_SOLDIER, {hoplite_front(SCENE_POINT), HOPLITE_RAISING, HOPLITE_STRIDING}, 0, 1, {0, 0, 0}, 1},
    // The Furies, one after another over the victim: each comes with her torch raised,
    // strikes, and flies off (Alecto only strikes).
    {"divine/tisifone1.jpg", FRAMING_FURY, {{WHO_TISIPHONE, SCENE_RAISE, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {1.0f, 0.3f, 0.2f}, 1},
    {"divine/tisifone2.jpg", FRAMING_FURY, {{WHO_TISIPHONE, SCENE_STRIKE, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {1.0f, 0.3f, 0.2f}, 1},
    {"divine/tisifone3.jpg", FRAMING_FURY, {{WHO_TISIPHONE, SCENE_FLEE, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {1.0f, 0.3f, 0.2f}, 1},
    {"divine/alecto.jpg", FRAMING_FURY, {{WHO_ALECTO, SCENE_STRIKE, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.4f, 1.0f, 0.3f}, 1},
    {"divine/megera1.jpg", FRAMING_FURY, {{WHO_MEGAERA, SCENE_RAISE, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.7f, 0.35f, 1.0f}, 1},
    {"divine/megera2.jpg", FRAMING_FURY, {{WHO_MEGAERA, SCENE_STRIKE, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.7f, 0.35f, 1.0f}, 1},
    {"divine/megera3.jpg", FRAMING_FURY, {{WHO_MEGAERA, SCENE_FLEE, -1, AT_REST, 0, 0, 35, 1, 0, 0}, END_OF_CAST}, 0, 2, {0.7f, 0.35f, 1.0f}, 1},
};

static const SummonScene *summon_scene_of(const char *entry)
{
    for (const SummonScene &s : summon_scenes)
        if (strcmp(s.entry, entry) == 0)
            return &s;
    return nullptr;
}

// The shot that lays the quad over the picture: its middle at the picture's middle, its
// height the picture's, in the figures' own units (the fight's divided by the scale).
static FigureShot summon_shot(const SummonScene &s)
{
    const SummonFraming &f = summon_framings[s.framing];
    f32 view_h = 2.0f * f.half_h / f.scale, middle = f.feet / f.scale;
    f32 yaw = s.yaw * SUMMON_DEGREES;
    FigureShot shot = {SUMMON_PICTURE_SIDE, SUMMON_PICTURE_SIDE, {}, {}, 0, {-0.5f, -1.0f, 0.9f}, 0.5f, 0.7f};
    shot.fov_y = 2.0f * std::atan(view_h * 0.5f / SUMMON_EYE_DISTANCE) / SUMMON_DEGREES;
    shot.eye[0] = std::sin(yaw) * SUMMON_EYE_DISTANCE;
    shot.eye[1] = -std::cos(yaw) * SUMMON_EYE_DISTANCE;
    shot.eye[2] = middle + s.rise;
    shot.centre[2] = middle + s.rise;
    return shot;
}

// The figure on black with its aura: a soft glow of the row's colour spreading from the
// figure's outline over the black round it.
static void summon_compose(const SummonScene &s, const std::vector<u8> &rgba, std::vector<u8> *out)
{
    constexpr int AURA_RADIUS = 6, AURA_PASSES = 3;
    const int side = SUMMON_PICTURE_SIDE;
    std::vector<f32> glow(static_cast<size_t>(side) * side), next(glow.size());
    for (size_t i = 0; i < glow.size(); i++)
        glow[i] = rgba[i * 4 + 3] / 255.0f;
    for (int pass = 0; pass < AURA_PASSES; pass++)   // a box blur, run thrice: near a Gaussian
        for (int axis = 0; axis < 2; axis++) {
            for (int y = 0; y < side; y++)
                for (int x = 0; x < side; x++) {
                    f32 sum = 0;
                    for (int k = -AURA_RADIUS; k <= AURA_RADIUS; k++) {
                        int xx = axis == 0 ? std::clamp(x + k, 0, side - 1) : x;
                        int yy = axis == 1 ? std::clamp(y + k, 0, side - 1) : y;
                        sum += glow[static_cast<size_t>(yy) * side + xx];
                    }
                    next[static_cast<size_t>(y) * side + x] = sum / (2 * AURA_RADIUS + 1);
                }
            glow.swap(next);
        }
    const f32 aura = summon_framings[s.framing].aura;
    out->assign(rgba.size(), 255);
    for (size_t i = 0; i < glow.size(); i++) {
        f32 a = rgba[i * 4 + 3] / 255.0f, halo = aura * std::min(1.0f, glow[i] * 1.6f) * (1.0f - a);
        for (int k = 0; k < 3; k++)
            (*out)[i * 4 + k] = static_cast<u8>(std::min(255.0f, rgba[i * 4 + k] * a * s.gain + 255.0f * halo * s.glow[k]));
    }
}

static void summon_cast_free(FigureModel *models, int count)
{
    for (int i = 0; i < count; i++)
        figure_render_free(&models[i]);
}

bool summon_scene_entry(const char *entry)
{
    return summon_scene_of(entry) != nullptr;
}

bool summon_scene_render(const char *entry, std::vector<u8> *rgba, int *size)
{
    const SummonScene *s = summon_scene_of(entry);
    if (!s || !figure_render_start())
        return false;
    FigureModel models[SUMMON_CAST];
    FigureInScene items[SUMMON_CAST];
    int count = 0;
    for (const SceneFigure &f : s->cast) {
        if (f.who >= WHO_COUNT)
            break;
        if (!scene_figure_load(&f, archive_entries, &models[count])) {
            summon_cast_free(models, count);
            return false;
        }
        if (f.scale != 1.0f)
            figure_render_scale(&models[count], f.scale);
        items[count] = {&models[count], {f.x, f.y, 0, 0, 0, f.heading}, 0};
        count++;
    }
    FigureShot shot = summon_shot(*s);
    std::vector<u8> drawn;
    figure_render_draw_scene(items, count, &shot, nullptr, &drawn);
    summon_cast_free(models, count);
    summon_compose(*s, drawn, rgba);
    *size = SUMMON_PICTURE_SIDE;
    return true;
}
