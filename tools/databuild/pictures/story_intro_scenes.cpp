// The opening story's pictures as scenes, in the order the story shows them. Each is composed
// for the lines typed while it is the picture on top, and for where its quad lies on the
// screen beside the others (a picture laid over another brings only its figures).
#include "tools/databuild/pictures/scene.h"

#include <iterator>

// A hero facing the player, weapon raised high.
static constexpr SceneFigure hero(u8 who, f32 heading)
{
    return posed(who, SCENE_RAISE, 0, 0, heading);
}

// The round step a figure on its own stands on: the Fates and the heroes' portraits.
constexpr ScenePropAt PLINTH = prop(PROP_PLINTH, 0, 0, 0, 0, 0.8f);

// The tiers the gods watch the tournament from: marble steps at the far edge of an arena,
// scaled up to stands; a god on step k (1..STEP_COUNT) stands in the middle of its tread.
constexpr f32 TIERS_Y = 30.0f, TIERS_SCALE = 5.0f;
static constexpr SceneFigure on_tier(SceneFigure f, int step)
{
    f.y = TIERS_Y + TIERS_SCALE * STEP_DEPTH * (step - 0.5f);
    f.z = TIERS_SCALE * STEP_RISE * step;
    return f;
}

constexpr SceneCamera FRONT = view(1.0f);
constexpr SceneCamera HERO = view(1.15f);   // a hero a little larger than the frame
// The lower two heroes' tiles show only a strip at their top above the narration, high in a
// tall picture, where its perspective draws a figure taller than it stands in the middle:
// their camera stands a little back, so the half-length figure fits the strip as it is; the
// giant's eye stands level with his middle, nearer, so that he fills his tile.
constexpr SceneCamera HALF_TILE = view(0.85f, 0.0f, 0.1f);
constexpr SceneCamera LOOMING = view(1.15f, 0.0f, 0.14f, 0.0f);

// Rows: entry, backdrop, stage, cast (who, pose or move, place, heading, scale), props (what,
// place, heading, scale), camera. The pictures laid over others place their figures with
// the camera's side and lift (window widths and heights, plus to the left and down), each
// where the screen has room for it once its quad has come to rest.
const SceneRow intro_scenes[] = {
    // The three Moirae, each on a picture of her own: Clotho stands on the right of the three
    // and spins toward the middle; Lachesis, on the left, measures a thread against her rod,
    // the thread running on from its end toward Clotho (strung before her, it would cross her
    // chest); Atropos, between and before them, opens her shears.
    {"intro/cloto01.tga", BACKDROP_CLEAR, -1, {posed(WHO_CLOTHO, SCENE_SPIN, 0, 0, 35), END_OF_CAST},
     {prop(PROP_THREAD, 7.2f, -4, 10.2f, 35), PLINTH, NO_PROPS}, FRONT},
    {"intro/laquesis02.tga", BACKDROP_CLEAR, -1, {posed(WHO_LACHESIS, SCENE_MEASURE, 0, 0, 35), END_OF_CAST},
     {prop(PROP_THREAD, 10.4f, 0.8f, 12.8f, 35), PLINTH, NO_PROPS}, FRONT},
    {"intro/atropos01.tga", BACKDROP_CLEAR, -1, {posed(CHARACTER_ATROPOS, SCENE_CUT, 0, 0, 35), END_OF_CAST},
     {prop(PROP_THREAD, 8.4f, -4.8f, 14.5f, 0), PLINTH, NO_PROPS}, view(1.35f, -0.12f)},

    // "It happened once, that Ares ... grew weary of the long peace": Olympus, and high on it
    // Zeus on his throne before the temple; over it Ares alone in his bronze, past a cold altar
    // where no fire burns for him, climbing the steps up the mountain toward his father.
    {"intro/olimpo01.tga", BACKDROP_OLYMPUS, -1, {posed(WHO_ZEUS, SCENE_ENTHRONED, 0, 0, 0), END_OF_CAST}, {NO_PROPS},
     view(1.15f, 0.0f, -0.05f, 0.8f)},
    {"intro/ares02.tga", BACKDROP_CLEAR, -1, {raised(posed(CHARACTER_ARES, SCENE_WALK, 2, 4.5f, 160, 1.15f), 2 * STEP_RISE), END_OF_CAST},
     {prop(PROP_STEPS, 2, 0, 0, 0), prop(PROP_COLD_ALTAR, -13, 2, 0, -20, 0.8f), NO_PROPS}, view(1.3f, 0.15f, 0.12f, 0.35f)},

    // The hall of the gods, its throne taken: Ares sits on it, the throne sized to him, his
    // own picture laid over the empty hall; nearest, on the left, Hades, come up from his dark
    // hall, with the twins Apollo and his lyre and Artemis and her bow, all three facing out
    // of the picture. Artemis' and Apollo's own pictures are left empty: squeezed between Ares
    // and the screen's edge as the hall draws back, each would have a sliver of the screen.
    // Each picture shares the screen with the others, so each stands square in its own part.
    {"intro/olimpo03.tga", BACKDROP_HALL, -1, {END_OF_CAST}, {NO_PROPS}, FRONT},
    {"intro/ares01.tga", BACKDROP_CLEAR, -1, {posed(CHARACTER_ARES, SCENE_ENTHRONED, 0, 0, 0), END_OF_CAST}, {NO_PROPS},
     HERO},
    {"intro/artemisa01.tga", BACKDROP_CLEAR, -1, {END_OF_CAST}, {NO_PROPS}, FRONT},
    {"intro/apolo01.tga", BACKDROP_CLEAR, -1, {END_OF_CAST}, {NO_PROPS}, FRONT},
    {"intro/hades01.tga", BACKDROP_CLEAR, -1,
     {posed(WHO_HADES, SCENE_STAND, -8.2f, -1, 20), posed(WHO_APOLLO, SCENE_STAND, -0.5f, 3, 10), posed(WHO_ARTEMIS, SCENE_STAND, 7.5f, 2, -20),
      END_OF_CAST},
     {NO_PROPS}, view(1.1f)},

    // Zeus risen in anger on the left, his bolt high; Hera steps in between him and Ares, her
    // hand raised to Zeus. His picture lies over hers: each keeps to its own side.
    {"intro/zeus02.tga", BACKDROP_CLEAR, -1, {posed(WHO_ZEUS, SCENE_RAISE, 0, 0, 40), END_OF_CAST}, {NO_PROPS},
     FRONT},
    {"intro/hera02.tga", BACKDROP_CLEAR, -1, {posed(WHO_HERA, SCENE_SPEAK, 0, 0, -55), END_OF_CAST}, {NO_PROPS},
     view(1.12f)},

    // "The last to stand would choose who rules Olympus": the empty throne on the peak, on the
    // right, where the champions of the next picture, laid over the left, leave it in sight.
    {"intro/olimpo02.tga", BACKDROP_OLYMPUS, -1, {END_OF_CAST}, {prop(PROP_THRONE, 0, 0, 0, -15, 1.5f), NO_PROPS},
     view(0.85f, -0.36f)},

    // Both sides call their champions, on a round dais of their own (which stays under them
    // when the mountain behind fades first), above the narration. On the left Zeus sends his
    // word to the heroes, his hand raised behind them (pointing, his arm crossed a hero's
    // head), and Jason and Perseus, come at his call, stand before him. Apart from them on the
    // right, Ares with his spear up, the Minotaur and the Hydra; before them those who answered
    // Ares: Hippolyte, his daughter, Medusa and the Sphinx, the Minotaur and the Sphinx a size
    // up as the monsters they are. Two rows packed close, so each stands as large as the part
    // of the picture left of the throne allows.
    {"intro/zeus03.tga", BACKDROP_CLEAR, -1,
     {posed(WHO_ZEUS, SCENE_SPEAK, -11, 6, -30, 1.1f), moving(CHARACTER_JASON, ACTION_IDLE, 0.0f, -18, -3, 40),
      moving(CHARACTER_PERSEUS, ACTION_IDLE, 0.0f, -9, -8, 25),
      posed(CHARACTER_ARES, SCENE_RAISE, 2, 6, -10, 1.1f),
      moving(CHARACTER_MINOTAUR, ACTION_IDLE, 0.0f, 10, 9, -25, 1.1f), moving(CHARACTER_HYDRA, ACTION_IDLE, 0.0f, 17, 10, -35),
      moving(CHARACTER_HIPPOLYTE, ACTION_IDLE, 0.0f, -2, -4.5f, -15), moving(CHARACTER_MEDUSA, ACTION_IDLE, 0.0f, 6, -6, 15),
      moving(CHARACTER_SPHINX, ACTION_IDLE, 0.0f, 14, -7, -10, 1.2f), END_OF_CAST},
     {prop(PROP_PLINTH, -1, 1, 0, 0, 3.4f), NO_PROPS}, view(1.15f, 0.0f, 0.02f, 0.15f)},

    // One painting in two halves: under the mountain Hephaestus hammers at his anvil, the
    // arenas he has built standing round him (a temple front of Athens, a statue, columns);
    // the right half, shown a page later, is the dark of the forge lit by his sparks flying
    // high, and Atropos come out of it, shears in hand. Its outer sides stand against black;
    // the halves meet without a seam.
    {"intro/clash00.tga", BACKDROP_FORGE, -1,
     {posed(WHO_HEPHAESTUS, SCENE_HAMMER, -17, 0, 60), posed(CHARACTER_ATROPOS, SCENE_CUT, 15, 4, -40), END_OF_CAST},
     {prop(PROP_ANVIL, -10, -1, 0, -30), prop(PROP_SPARKS, -9, -1, 8.6f, 0), prop(PROP_TEMPLE, -20, 22, 0, 20, 0.7f),
      prop(PROP_STATUE, -31, 10, 0, 30, 0.9f), prop(PROP_COLUMN, -2, 16, 0, 0, 0.8f), prop(PROP_SPARKS, 3, 8, 14, 0, 1.6f),
      prop(PROP_SPARKS, 9, 14, 22, 0, 1.3f), NO_PROPS},
     view(1.08f, 0.0f, -0.04f)},

    // "The crowds of heaven came to watch": the gods on the marble tiers at the far edge of an
    // arena, row above row, cheering and calling, Zeus between Hera and Poseidon at the top;
    // over its right side a champion, Odysseus, on guard with his goddess Athena behind him.
    {"intro/hefesto01.tga", BACKDROP_ARENA, STAGE_ATHENS,
     {on_tier(posed(WHO_HERA, SCENE_SPEAK, -22, 0, 10, 1.5f), 3), on_tier(posed(WHO_ZEUS, SCENE_STAND, 0, 0, 0, 1.65f), 3),
      on_tier(posed(WHO_POSEIDON, SCENE_STAND, 22, 0, -10, 1.55f), 3),
      on_tier(posed(WHO_APOLLO, SCENE_CHEER, -33, 0, 10, 1.5f), 2), on_tier(posed(WHO_APHRODITE, SCENE_CHEER, -11, 0, 5, 1.45f), 2),
      on_tier(posed(WHO_ARTEMIS, SCENE_CHEER, 11, 0, -5, 1.45f), 2), on_tier(posed(WHO_HADES, SCENE_STAND, 33, 0, -10, 1.5f), 2),
      on_tier(posed(WHO_HERMES, SCENE_CHEER, -33, 0, 10, 1.45f), 1), on_tier(posed(WHO_DEMETER, SCENE_SPEAK, -11, 0, 5, 1.45f), 1),
      on_tier(posed(WHO_HEPHAESTUS, SCENE_CHEER, 11, 0, -5, 1.45f), 1), on_tier(posed(WHO_PHOBOS, SCENE_RAISE, 33, 0, -10, 1.45f), 1),
      END_OF_CAST},
     {prop(PROP_STEPS, 0, TIERS_Y, 0, 0, TIERS_SCALE), NO_PROPS}, view(1.0f, 0.0f, 0.0f, 0.5f)},
    {"intro/hefesto02.tga", BACKDROP_CLEAR, -1,
     {posed(WHO_ATHENA, SCENE_RAISE, 4, 14, -25, 1.3f),
      moving(CHARACTER_ODYSSEUS, ACTION_GUARD_STAND, 0.0f, -3, -6, 10), END_OF_CAST},
     {NO_PROPS}, view(1.05f, 0.02f)},

    // The six heroes, each full length on a tall picture of its own, facing the player with
    // the weapon raised, lit from the front.
    {"intro/jason.tga", BACKDROP_CLEAR, -1, {hero(CHARACTER_JASON, 15), END_OF_CAST}, {PLINTH, NO_PROPS}, HERO},
    // The two narrow tiles: their heroes stand at ease, weapon in hand, to fill them.
    {"intro/atalanta.tga", BACKDROP_CLEAR, -1, {posed(CHARACTER_ATALANTA, SCENE_STAND, 0, 0, -10), END_OF_CAST}, {PLINTH, NO_PROPS},
     HERO},
    {"intro/odiseo.tga", BACKDROP_CLEAR, -1, {hero(CHARACTER_ODYSSEUS, 15), END_OF_CAST}, {PLINTH, NO_PROPS}, HERO},
    {"intro/hipolita.tga", BACKDROP_CLEAR, -1, {posed(CHARACTER_HIPPOLYTE, SCENE_STAND, 0, 0, -10), END_OF_CAST},
     {PLINTH, NO_PROPS}, HERO},
    // The lower two tiles show only a wide strip at their top above the narration: their
    // heroes stand there half-length, as large as the others, the rest of them running on
    // under the narration. Perseus on guard behind his shield, sword in hand; the Cyclops on
    // guard, his club low in his fist, looming from edge to edge of his tile, his one eye
    // under its top.
    {"intro/perseo.tga", BACKDROP_CLEAR, -1, {moving(CHARACTER_PERSEUS, ACTION_GUARD_STAND, 0.0f, 0, 0, 20), END_OF_CAST},
     {NO_PROPS}, HALF_TILE, FRAME_HALF_LENGTH},
    {"intro/polifemo.tga", BACKDROP_CLEAR, -1,
     {moving(CHARACTER_POLYPHEMUS, ACTION_GUARD_STAND, 0.0f, 0, 0, -10), END_OF_CAST}, {NO_PROPS}, LOOMING, FRAME_HALF_LENGTH},
};
const int intro_scene_count = static_cast<int>(std::size(intro_scenes));
