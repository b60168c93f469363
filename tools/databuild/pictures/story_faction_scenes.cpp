// The faction endings' pictures as scenes: Ares won (fina_01..07), the heroes won
// (finz_01..04). Several are drawn over another picture (no backdrop of their own) on a quad
// that covers one side of the screen, so their cast keeps to that side.
#include "tools/databuild/pictures/scene.h"

#include <iterator>

const SceneRow faction_scenes[] = {
    // Ares' champions have won: the Minotaur, Hippolyte and Medusa raise their weapons below
    // Olympus while the altar of war burns (the left of the screen: Ares' climb lies over the
    // right). When the climb has faded, the right shows war come down to the cities: a
    // temple in flames below the mountain, fires and sparks flying from its altars.
    {"finales/fina_01.tga", BACKDROP_OLYMPUS, -1,
     {moving(CHARACTER_MINOTAUR, ACTION_WIN_1, 0.6f, -24, 8, 40),
      posed(CHARACTER_HIPPOLYTE, SCENE_RAISE, -13, 0, 30),
      moving(CHARACTER_MEDUSA, ACTION_WIN_1, 0.6f, -3, 10, 10),
      END_OF_CAST},
     {prop(PROP_ALTAR, 8, 8, 0, 0, 0.8f), prop(PROP_BRAZIER, 8, 8, 9, 0, 0.8f), prop(PROP_TEMPLE, 44, 40, 0, -20, 0.6f),
      prop(PROP_ALTAR, 30, 22, 0, 0, 1.2f), prop(PROP_SPARKS, 30, 22, 11, 0, 1.4f), prop(PROP_BRAZIER, 52, 24, 0, 0, 1.4f),
      prop(PROP_SPARKS, 52, 24, 16, 0, 1.2f), NO_PROPS},
     view(1.0f, 0.0f, -0.1f)},
    // Ares climbs the steps to the empty throne while Zeus, who never expected it, and Hera
    // watch in silence below.
    {"finales/fina_02.tga", BACKDROP_CLEAR, -1,
     {raised(posed(CHARACTER_ARES, SCENE_WALK, 0, 4.5f, 115), 2 * STEP_RISE),
      posed(WHO_ZEUS, SCENE_STAND, 15, -2, -50),
      posed(WHO_HERA, SCENE_STAND, 20, 8, -40, 1.05f),
      END_OF_CAST},
     {prop(PROP_STEPS, 2, 0, 0, 0, 0.8f), prop(PROP_THRONE, 2, 14, 0.8f * STEP_LANDING_HEIGHT, 0, 0.9f), NO_PROPS},
     view(1.5f, 0.0f, -0.1f)},
    // The dialogue's pictures stand on black, the pictures before them gone: each brings its
    // ground (a stone step, the throne's dais) and stands in a soft pool of light.
    // Atropos, her shears in her hand, Ares' thread running from between their blades.
    {"finales/fina_03.tga", BACKDROP_CLEAR, -1,
     {posed(CHARACTER_ATROPOS, SCENE_CUT, 0, 0, 60),
      END_OF_CAST},
     {prop(PROP_THREAD, 11, -3, 14.5f, 0, 1.2f), prop(PROP_PLINTH, 0, 0, 0, 0, 0.8f), NO_PROPS},
     view(1.05f, 0, -0.1f)},
    // Ares, king of the gods for a time, on the throne of Olympus.
    {"finales/fina_04.tga", BACKDROP_CLEAR, -1,
     {posed(CHARACTER_ARES, SCENE_ENTHRONED, 0, 0, -15),
      END_OF_CAST},
     {NO_PROPS},
     view(1.0f, 0.0f, -0.1f)},
    // Her shears open on his thread, Ares kneels and gives the throne back; the thread ends
    // short of him, so it never crosses his head in the picture.
    {"finales/fina_05.tga", BACKDROP_CLEAR, -1,
     {posed(CHARACTER_ATROPOS, SCENE_CUT, -6, 0, 60),
      posed(CHARACTER_ARES, SCENE_KNEEL, 9, 2, -60),
      END_OF_CAST},
     {prop(PROP_THREAD, -0.5f, -3, 14.5f, 0, 0.4f), prop(PROP_PLINTH, 0, 1, 0, 0, 1.5f), NO_PROPS},
     view(0.95f, 0.0f, -0.1f)},
    // "Give the throne back to your father": Zeus waits beside his empty throne.
    {"finales/fina_06.tga", BACKDROP_CLEAR, -1,
     {posed(WHO_ZEUS, SCENE_STAND, -10, -3, 40, 1.1f),
      END_OF_CAST},
     {prop(PROP_THRONE, 6, 6, 0, -20), prop(PROP_PLINTH, -1, 2, 0, 0, 2.4f), NO_PROPS},
     LEVEL},
    // The three sisters at their thread again, in the dark where they work: Clotho spins,
    // Lachesis measures it along her rod toward Atropos, whose shears stand open for it.
    {"finales/fina_07.tga", BACKDROP_DARK, -1,
     {posed(WHO_CLOTHO, SCENE_SPIN, -16, 4, 35),
      posed(WHO_LACHESIS, SCENE_MEASURE, 0, 8, 0),
      posed(CHARACTER_ATROPOS, SCENE_CUT, 16, 4, -35),
      END_OF_CAST},
     {prop(PROP_THREAD, -8, 0, 11, 35), prop(PROP_THREAD, 8, 2.7f, 12.8f, 0, 0.8f), NO_PROPS},
     LEVEL},

    // The hall of the gods: Zeus, back by his throne, points Ares out of it, and Ares runs
    // (the right of the screen: the heroes stand over the left).
    {"finales/finz_01.tga", BACKDROP_HALL, -1,
     {posed(CHARACTER_ARES, SCENE_FLEE, 13, 2, 100),
      posed(WHO_ZEUS, SCENE_POINT, 0, 10, 60, 1.1f),
      END_OF_CAST},
     {prop(PROP_THRONE, -12, 21, 0, 20, 0.9f), NO_PROPS},
     view(0.95f, 0.0f, -0.1f)},
    // Zeus' heroes over a fallen warrior of Ares: Jason and Perseus with their weapons up.
    {"finales/finz_02.tga", BACKDROP_CLEAR, -1,
     {posed(CHARACTER_JASON, SCENE_RAISE, -6, 2, 25),
      posed(CHARACTER_PERSEUS, SCENE_RAISE, 6, 2, -25),
      moving(CHARACTER_MINOTAUR, ACTION_KO, 1, 2, -10, 90),
      END_OF_CAST},
     {NO_PROPS},
     view(1.05f, 0.0f, -0.1f)},
    // Zeus keeps his throne in the hall of Olympus; the heroes cheer before him, the people
    // with them.
    {"finales/finz_03.tga", BACKDROP_HALL, -1,
     {posed(WHO_ZEUS, SCENE_ENTHRONED, 0, 14, 0, 1.1f),
      posed(CHARACTER_JASON, SCENE_CHEER, -9, -6, 25),
      posed(CHARACTER_ATALANTA, SCENE_CHEER, 9, -6, -25),
      posed(CHARACTER_ODYSSEUS, SCENE_STAND, -17, 2, 35),
      posed(CHARACTER_PERSEUS, SCENE_STAND, 17, 2, -35),
      posed(CHARACTER_POLYPHEMUS, SCENE_STAND, -22, 12, 40),
      posed(WHO_WOMAN, SCENE_CHEER, 22, 12, -40),
      END_OF_CAST},
     {NO_PROPS},
     view(1.3f, 0, -0.05f, 0.25f)},
    // Ares sits waiting in the dark; beside him the Moirae spin on.
    {"finales/finz_04.tga", BACKDROP_DARK, -1,
     {posed(CHARACTER_ARES, SCENE_SIT, -22, 4, 40),
      posed(WHO_CLOTHO, SCENE_SPIN, 4, 8, 20),
      posed(WHO_LACHESIS, SCENE_MEASURE, 16, 12, -30),
      posed(CHARACTER_ATROPOS, SCENE_CUT, 28, 8, -40),
      END_OF_CAST},
     {prop(PROP_ROCK, -22, 6, 0, 0, 0.5f), NO_PROPS},
     view(1.15f, 0, -0.1f)},
};
const int faction_scene_count = static_cast<int>(std::size(faction_scenes));
