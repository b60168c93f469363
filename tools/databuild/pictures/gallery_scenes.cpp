// The gallery's ten gods and the Cyclops' scene as scenes, in the gallery's order: each god
// with its attribute in a setting of its own, so that paging shows a new picture each time.
#include "tools/databuild/pictures/scene.h"

#include <iterator>

const SceneRow gallery_scenes[] = {
    // Polyphemus on the shore, a rock from his hand flying at Odysseus' ship, which rows away
    // at the right.
    {"galeria/poli2.jpg", BACKDROP_SEA, -1,
     {posed(CHARACTER_POLYPHEMUS, SCENE_THROW, -16, 0, 50),
      raised(posed(CHARACTER_ODYSSEUS, SCENE_POINT, 9, 42, -120, 0.6f), 4.3f), END_OF_CAST},
     {prop(PROP_ROCK, 2, 24, 26, 30, 0.45f), prop(PROP_WATER, 0, 16, 0.3f, 0), prop(PROP_SHIP, 22, 44, -1.5f, 180, 0.8f),
      prop(PROP_ROCK, -28, 8, 0, 0, 1.2f), NO_PROPS},
     view(1, 0, 0.05f, 0.15f)},
    // Apollo with his lyre on the theatre's stage under a great sun, a laurel beside him.
    {"galeria/apolo.jpg", BACKDROP_ARENA, STAGE_THEATRE,
     {posed(WHO_APOLLO, SCENE_SPEAK, -4, 0, 20), END_OF_CAST},
     {prop(PROP_SUN, 18, 60, 34, 0, 1.6f), prop(PROP_TREE, -22, 14, 0, 0, 0.9f), NO_PROPS},
     view(1, 0.08f, 0, 0.1f, -10)},
    // Artemis drawing her bow under the moon in the wood, her hound running ahead.
    {"galeria/artemisa.jpg", BACKDROP_WOOD, -1,
     {posed(WHO_ARTEMIS, SCENE_DRAW_BOW, 6, 0, -70), posed(WHO_DOG, SCENE_WALK, -14, -4, -90),
      END_OF_CAST},
     {prop(PROP_MOON, -20, 60, 38, 0), prop(PROP_TREE, 24, 18, 0, 0, 1.1f), NO_PROPS},
     view(1, 0, 0, 0.05f, 20)},
    // Athena armed before a temple front, a column at her side.
    {"galeria/atenea.jpg", BACKDROP_ARENA, STAGE_ATHENS,
     {posed(WHO_ATHENA, SCENE_STAND, 0, 0, -10), END_OF_CAST},
     {prop(PROP_TEMPLE, 0, 40, 0, 0), prop(PROP_COLUMN, 14, 6, 0, 0, 0.8f), NO_PROPS},
     view(0.85f, 0, 0.1f, -0.05f)},
    // Demeter with her sheaf in the meadow, an offering burning on her altar.
    {"galeria/demeter.jpg", BACKDROP_ARENA, STAGE_ARCADIA,
     {posed(WHO_DEMETER, SCENE_STAND, 6, 0, -25), END_OF_CAST},
     {prop(PROP_ALTAR, -12, 6, 0, 0), prop(PROP_TREE, 26, 30, 0, 0), NO_PROPS},
     view(1, 0, 0, 0.25f, -15)},
    // Phobos charging in with his gorgon shield, two men fleeing before him.
    {"galeria/fobos.jpg", BACKDROP_ARENA, STAGE_TROY,
     {posed(WHO_PHOBOS, SCENE_STRIKE, 7, 0, -60, 1.15f), posed(WHO_MAN, SCENE_FLEE, -8, -4, -100, 0.85f),
      posed(WHO_MAN, SCENE_FLEE, -17, 5, -80, 0.8f, 1), END_OF_CAST},
     {NO_PROPS},
     view(1, 0, 0, -0.15f, 15)},
    // Aphrodite risen from the sea, on a rock of the shore.
    {"galeria/aphrodite.jpg", BACKDROP_SEA, -1,
     {posed(WHO_APHRODITE, SCENE_STAND, 0, 0, 10), END_OF_CAST},
     {prop(PROP_WATER, 0, 14, 0.3f, 0), prop(PROP_ROCK, 10, 8, 0, 0, 0.9f), prop(PROP_CLOUD, -20, 70, 40, 0, 1.2f), NO_PROPS},
     view(1)},
    // Hades enthroned in his dark hall with his bident, his hound at his feet.
    {"galeria/hades.jpg", BACKDROP_DARK, -1,
     {posed(WHO_HADES, SCENE_ENTHRONED, -4, 0, 15), posed(WHO_DOG, SCENE_SIT, 13, -6, -30, 2.4f, 1),
      END_OF_CAST},
     {prop(PROP_BRAZIER, -20, 10, 0, 0), NO_PROPS},
     view(1, 0, 0, 0.15f, -10)},
    // Hera in the hall of the gods with her sceptre, her throne behind her.
    {"galeria/hera.jpg", BACKDROP_HALL, -1,
     {posed(WHO_HERA, SCENE_STAND, 6, -4, -20), END_OF_CAST},
     {prop(PROP_THRONE, -10, 10, 0, 10), prop(PROP_STATUE, 24, 24, 0, -20), NO_PROPS},
     view(0.9f, 0, 0, 0.2f, 10)},
    // Poseidon striding knee-deep out of the sea with his trident held high, a ship beyond.
    {"galeria/poseidon.jpg", BACKDROP_SEA, -1,
     {posed(WHO_POSEIDON, SCENE_RAISE, 0, 0, 15), END_OF_CAST},
     {prop(PROP_WATER, 0, -80, 5, 0), prop(PROP_SHIP, -30, 90, 5, 160), NO_PROPS},
     view(1, 0, 0, -0.1f)},
    // Zeus on the peak of Olympus above the clouds, his bolt raised to hurl.
    {"galeria/zeus.jpg", BACKDROP_OLYMPUS, -1,
     {posed(WHO_ZEUS, SCENE_RAISE, 0, 0, 0), END_OF_CAST},
     {NO_PROPS},
     view(1, 0, 0, -0.2f)},
};
const int gallery_scene_count = static_cast<int>(std::size(gallery_scenes));
