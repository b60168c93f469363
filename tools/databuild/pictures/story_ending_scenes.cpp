// The twelve character endings' pictures as scenes, by fighter, in the order each ending shows
// them. Each picture holds what the lines typed over it say: an ending's first picture is the
// winner before Zeus (or the gods' hall it has just won), the next ones where the wish took
// the winner. A human figure is about 20 units tall; x runs across the picture, y into it.
#include "tools/databuild/pictures/scene.h"

#include <iterator>

const SceneRow ending_scenes[] = {
    // Jason kneels before Zeus on his throne in the hall of the gods and asks for Iolcus.
    {"finales/jasonf1.jpg", BACKDROP_HALL, -1,
     {posed(CHARACTER_JASON, SCENE_KNEEL, -8, 0, 60),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 10, 6, -50, 1.1f),
      END_OF_CAST},
     {prop(PROP_BRAZIER, -20, 16, 0, 0, 0.8f), NO_PROPS},
     LEVEL},
    // King of Iolcus: Jason on his father's throne, Medea at his side, Hera standing behind
    // them, three of his people cheering their king close round the throne (a wide plaza left
    // the king and his queen small, a third of the screen bare floor before them).
    {"finales/jasonf2.jpg", BACKDROP_PALACE, -1,
     {posed(CHARACTER_JASON, SCENE_ENTHRONED, 0, 8, 0, 1.1f),
      posed(WHO_MEDEA, SCENE_STAND, 14.5f, 6, -25),
      posed(WHO_HERA, SCENE_STAND, -14, 14, 20, 1.1f),
      posed(WHO_MAN, SCENE_CHEER, -17, 2, 45, 0.95f),
      posed(WHO_WOMAN, SCENE_CHEER, 18, 1, -45, 0.95f),
      posed(WHO_CHILD, SCENE_CHEER, -11, -4, 30),
      END_OF_CAST},
     {NO_PROPS},
     view(1.15f, 0, 0.1f)},

    // Odysseus asks Zeus to go home; behind him on the sea his ship waits, Athena beside it,
    // and Poseidon, who can do nothing to stop him this time, glowers from the shore.
    {"finales/odiseof1.jpg", BACKDROP_SEA, -1,
     {posed(CHARACTER_ODYSSEUS, SCENE_SPEAK, 2, 0, -30),
      posed(WHO_ZEUS, SCENE_ENTHRONED, -14, 6, 55, 1.1f),
      posed(WHO_ATHENA, SCENE_STAND, 16, 16, -30, 1.05f),
      posed(WHO_POSEIDON, SCENE_STAND, -28, 14, 35, 1.1f),
      END_OF_CAST},
     {prop(PROP_WATER, 0, 24, 0.2f, 0), prop(PROP_SHIP, 28, 44, 0, -70, 1.1f), NO_PROPS},
     LEVEL},
    // "Dressed as a beggar, the king walked into his hall": in his patched cloak the old beggar
    // draws the great bow the suitors could not string; they stand by, one still mocking him,
    // Penelope looks on from the back, old Argos lies at his master's feet. The pages under it
    // run from the beggar's coming to the fight: none of the suitors has fallen yet.
    {"finales/odiseof2.jpg", BACKDROP_PALACE, -1,
     {posed(WHO_BEGGAR, SCENE_DRAW_BOW, -14, 2, 130),
      posed(WHO_PENELOPE, SCENE_STAND, 0, 20, -10),
      posed(WHO_MAN, SCENE_STAND, 8, 2, -50),
      posed(WHO_MAN, SCENE_POINT, 20, 6, -70, 1, 1),
      posed(WHO_MAN, SCENE_STAND, 12, 16, -40),
      posed(WHO_DOG, SCENE_LIE, -10, -8, 90, 1.4f),
      END_OF_CAST},
     {prop(PROP_BRAZIER, -24, 20, 0, 0, 0.8f), NO_PROPS},
     view(1.0f, 0, -0.1f)},
    // Home: Odysseus and Penelope in each other's arms, Telemachus and Argos by them, Athena
    // watching over them with a smile.
    {"finales/odiseof3.jpg", BACKDROP_PALACE, -1,
     {posed(CHARACTER_ODYSSEUS, SCENE_EMBRACE, -7, 4, 70),
      posed(WHO_PENELOPE, SCENE_EMBRACE, 7, 4, -70),
      posed(WHO_ATHENA, SCENE_STAND, 18, 16, -40, 1.05f),
      posed(WHO_MAN, SCENE_STAND, -18, 12, 30),
      posed(WHO_DOG, SCENE_STAND, -12, -8, 60, 1.4f),
      END_OF_CAST},
     {NO_PROPS},
     LEVEL},

    // In the wood of Arcadia Atalanta, her bow on her shoulder, asks Zeus for the forests;
    // Artemis comes to thank her.
    {"finales/atalantaf1.jpg", BACKDROP_ARENA, STAGE_ARCADIA,
     {posed(CHARACTER_ATALANTA, SCENE_SPEAK, -4, 0, 55),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 14, 8, -45, 1.1f),
      posed(WHO_ARTEMIS, SCENE_STAND, -15, 8, 40),
      END_OF_CAST},
     {NO_PROPS},
     view(1.3f, 0, 0.0f)},
    // Back in the woods: Atalanta runs ahead, Hippomenes walks beside her, a traveller stops
    // among the trees to watch the huntress go by.
    {"finales/atalantaf2.jpg", BACKDROP_WOOD, -1,
     {posed(CHARACTER_ATALANTA, SCENE_WALK, 4, 0, 80),
      posed(WHO_MAN, SCENE_WALK, -10, 6, 80, 1, 1),
      posed(WHO_SHEPHERD, SCENE_STAND, 22, 18, -60, 0.95f),
      END_OF_CAST},
     {prop(PROP_TREE, -26, 24, 0, 0, 1.2f), prop(PROP_TREE, 12, 32, 0, 40, 1.3f), NO_PROPS},
     LEVEL},

    // Perseus before his father on his throne, asking who brought Medusa back; Ares, who did,
    // stands apart at the back of the hall.
    {"finales/perseof1.jpg", BACKDROP_HALL, -1,
     {posed(CHARACTER_PERSEUS, SCENE_SPEAK, -8, 0, 60),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 10, 6, -50, 1.1f),
      posed(CHARACTER_ARES, SCENE_STAND, 24, 16, -40),
      END_OF_CAST},
     {prop(PROP_BRAZIER, -22, 16, 0, 0, 0.8f), NO_PROPS},
     view(0.95f, 0, -0.1f)},
    // The wishes granted: at the back Hermes leads Medusa's shade away below; in Argos Perseus
    // hands the shield back to Athena, Andromeda and their children beside him, old Acrisius
    // seated at peace at last, the great stone walls of his city round them.
    {"finales/perseof2.jpg", BACKDROP_PALACE, -1,
     {posed(CHARACTER_PERSEUS, SCENE_SPEAK, -4, 2, 70),
      posed(WHO_ATHENA, SCENE_STAND, 8, 4, -70, 1.05f),
      posed(WHO_ANDROMEDA, SCENE_STAND, -14, 6, 40),
      posed(WHO_ELDER, SCENE_SIT, -25, 10, 45),
      posed(WHO_CHILD, SCENE_STAND, -9, -6, 30),
      posed(WHO_CHILD, SCENE_CHEER, -18, -7, 35, 0.9f, 1),
      posed(WHO_HERMES, SCENE_POINT, 27, 14, 100),
      posed(CHARACTER_MEDUSA, SCENE_WALK, 19, 14, 100, 0.95f, 1),
      END_OF_CAST},
     {prop(PROP_ROCK, -25, 12, 0, 0, 0.4f), NO_PROPS},
     LEVEL},
    // Among the stars: Perseus, his sword held high, and Andromeda beside him, standing on
    // clouds in the night sky, stars all round them. The line that sets them there is read
    // while the picture still rises into place: they stand high in it, so that only their
    // clouds pass under the narration then.
    {"finales/perseof3.jpg", BACKDROP_STARS, -1,
     {raised(posed(CHARACTER_PERSEUS, SCENE_RAISE, -6, 0, 25), 1.0f),
      raised(posed(WHO_ANDROMEDA, SCENE_STAND, 8, 2, -25), 1.0f),
      END_OF_CAST},
     {prop(PROP_CLOUD, -6, 0, 0, 0, 0.45f), prop(PROP_CLOUD, 8, 2, 0, 0, 0.45f), NO_PROPS},
     view(0.8f, 0, -0.22f, -0.1f)},

    // Hippolyte kneels before Zeus on Olympus and asks for her people's freedom; Ares, her
    // father, rages behind her with his spear up.
    {"finales/hipolitaf1.jpg", BACKDROP_OLYMPUS, -1,
     {posed(CHARACTER_HIPPOLYTE, SCENE_KNEEL, -4, 0, 30),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 14, 8, -50, 1.1f),
      posed(CHARACTER_ARES, SCENE_RAISE, -20, 12, 40),
      END_OF_CAST},
     {NO_PROPS},
     view(1.0f, 0, -0.1f)},
    // Home on the plains: the Amazons welcome their queen with cheers round the fires; far off,
    // Ares comes walking to see her.
    {"finales/hipolitaf2.jpg", BACKDROP_WOOD, -1,
     {posed(CHARACTER_HIPPOLYTE, SCENE_RAISE, 0, 4, 0),
      posed(WHO_AMAZON, SCENE_CHEER, -14, -6, 40),
      posed(WHO_AMAZON, SCENE_CHEER, 14, -6, -40, 1, 1),
      posed(WHO_AMAZON, SCENE_RAISE, -24, 8, 50, 1, 1),
      posed(CHARACTER_ARES, SCENE_WALK, 24, 10, -90),
      END_OF_CAST},
     {prop(PROP_BRAZIER, -8, 14, 0, 0, 0.9f), prop(PROP_BRAZIER, 10, 14, 0, 0, 0.9f), NO_PROPS},
     LEVEL},
    // "So I did": Ares laughs for the first time in a thousand years, his daughter before him,
    // her Amazons cheering round them.
    {"finales/hipolitaf3.jpg", BACKDROP_WOOD, -1,
     {moving(CHARACTER_ARES, ACTION_WIN_1, 0.6f, 8, 2, -50),
      posed(CHARACTER_HIPPOLYTE, SCENE_STAND, -8, 2, 50),
      posed(WHO_AMAZON, SCENE_CHEER, -20, 12, 40),
      posed(WHO_AMAZON, SCENE_CHEER, 20, 12, -40, 1, 1),
      END_OF_CAST},
     {prop(PROP_BRAZIER, 0, 20, 0, 0, 0.9f), NO_PROPS},
     view(1.15f, 0, -0.05f)},

    // The Cyclops before Zeus on Olympus, asking for his eye: he stands nearest, his face and
    // its one eye turned to the viewer, his club hung out from his hip; Galatea, who has come
    // up to watch, laughs at him. His first line is read while the picture still slides down:
    // the three stand in one row, the Cyclops the tallest in the middle, low in the part shown
    // at rest, so that his head is on the screen from the first line and the hall floor
    // before them is no wider than it need be.
    {"finales/polifemof1.jpg", BACKDROP_OLYMPUS, -1,
     {posed(CHARACTER_POLYPHEMUS, SCENE_SPEAK, 1, 0, 0, 1.1f),
      posed(WHO_ZEUS, SCENE_ENTHRONED, -16, 2, 20, 1.1f),
      posed(WHO_GALATEA, SCENE_STAND, 12, 2, -30),
      END_OF_CAST},
     {NO_PROPS},
     view(1.1f, 0.0f, 0.14f)},
    // Polyphemus sits on his rock in the sea and sings; Galatea has come up out of the waves
    // to listen; a ship passes, Odysseus calling from its deck.
    {"finales/polifemof2.jpg", BACKDROP_SEA, -1,
     {posed(CHARACTER_POLYPHEMUS, SCENE_SIT, -10, 4, 50),
      posed(WHO_GALATEA, SCENE_STAND, 6, 14, -50),
      raised(posed(CHARACTER_ODYSSEUS, SCENE_POINT, 10, 27, -120), 5.9f),
      END_OF_CAST},
     {prop(PROP_ROCK, -10, 6, 0, 0, 0.6f), prop(PROP_WATER, 0, -80, 0.2f, 0), prop(PROP_SHIP, 27.5f, 28, -1.9f, 180), NO_PROPS},
     LEVEL},

    // In the dark of the Labyrinth the Minotaur stands breathing hard before Zeus, who has come
    // down to it and reads its wish.
    {"finales/minotaurof1.jpg", BACKDROP_ARENA, STAGE_LABYRINTH,
     {posed(CHARACTER_MINOTAUR, SCENE_STAND, -8, 0, 55),
      posed(WHO_ZEUS, SCENE_SPEAK, 10, 6, -50, 1.1f),
      END_OF_CAST},
     {NO_PROPS},
     view(0.95f, 0, -0.1f)},
    // Out of the earth and into the sun: the Minotaur walks through the green woods of Crete
    // under the open sky.
    {"finales/minotaurof2.jpg", BACKDROP_SKY, -1,
     {posed(CHARACTER_MINOTAUR, SCENE_WALK, 0, 0, 70),
      END_OF_CAST},
     {prop(PROP_SUN, -34, 60, 47, 0, 0.8f), prop(PROP_ROCK, -16, 6, 0, 0, 0.7f), NO_PROPS},
     view(0.9f, 0.0f, 0.15f)},
    // Free under the sun: the Minotaur rests on a rock at the sea's edge; the shepherds'
    // children have climbed up to look at it, a shepherd behind them. The cast keeps to the
    // left, where the picture shows while it slides in, close together so it stands large
    // there; the sea comes up to their rock and fills the rest, a sail far out on it.
    {"finales/minotaurof3.jpg", BACKDROP_SEA, -1,
     {posed(CHARACTER_MINOTAUR, SCENE_SIT, -5, 6, 35),
      posed(WHO_CHILD, SCENE_STAND, 5, 1, -50),
      posed(WHO_CHILD, SCENE_POINT, 8, 5, -60, 0.9f, 1),
      posed(WHO_SHEPHERD, SCENE_STAND, 12, 10, -50),
      END_OF_CAST},
     {prop(PROP_ROCK, -5, 8, 0, 0, 0.6f), prop(PROP_WATER, 0, 16, 0.2f, 0), prop(PROP_SHIP, 60, 90, 0, -100, 0.9f),
      prop(PROP_SUN, -28, 60, 34, 0), NO_PROPS},
     view(0.9f, 0.0f, -0.1f, 0.2f)},

    // Medusa asks Zeus for her beauty back; Athena, whose curse it was, stands between them,
    // clear of his throne.
    {"finales/medusaf1.jpg", BACKDROP_HALL, -1,
     {posed(CHARACTER_MEDUSA, SCENE_SPEAK, -8, 0, 55),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 10, 6, -50, 1.1f),
      posed(WHO_ATHENA, SCENE_STAND, 0, 16, -20, 1.05f),
      END_OF_CAST},
     {NO_PROPS},
     view(0.95f, 0, -0.1f)},
    // "Her hair grew long and dark again": at the door of the temple she served in, Athena
    // kneels to Medusa, fair again (the bowing pose, that deep, reads as a fall).
    {"finales/medusaf2.jpg", BACKDROP_ARENA, STAGE_TEMPLE,
     {posed(WHO_MEDUSA_FREED, SCENE_STAND, -8, 2, 50),
      posed(WHO_ATHENA, SCENE_KNEEL, 10, 6, -60, 1.05f),
      END_OF_CAST},
     {NO_PROPS},
     view(1.0f, 0, 0.05f, 0.35f)},
    // Away over the sea: Medusa, fair again, walks down to the ship that will take her nobody
    // knows where, her face turned to the shore she leaves.
    {"finales/medusaf3.jpg", BACKDROP_SEA, -1,
     {posed(WHO_MEDUSA_FREED, SCENE_WALK, -6, 0, 105),
      END_OF_CAST},
     {prop(PROP_WATER, 0, 24, 0.2f, 0), prop(PROP_SHIP, 16, 44, 0, 80), NO_PROPS},
     view(0.95f, 0, -0.1f)},

    // The Sphinx asks Zeus her riddle; he smiles on his throne.
    {"finales/esfingef1.jpg", BACKDROP_OLYMPUS, -1,
     {posed(CHARACTER_SPHINX, SCENE_STAND, -10, 0, 50),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 9, 6, -45, 1.1f),
      END_OF_CAST},
     {NO_PROPS},
     view(1.15f, 0, -0.05f)},
    // Night on Olympus, the temple dark under the moon: Zeus sits without an answer, the Sphinx
    // crouched at his feet, well pleased.
    {"finales/esfingef2.jpg", BACKDROP_NIGHT, -1,
     {moving(CHARACTER_SPHINX, ACTION_IDLE, 0.0f, -5, -2, 40),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 9, 7, -40, 1.1f),
      END_OF_CAST},
     {NO_PROPS},
     LEVEL},

    // The Hydra before Zeus on Olympus, all its heads raised high: its necks reared each its
    // own way, out to the sides, back and toward the viewer, every head bowed over to show its
    // jaws and looking out its own way (in a victory pose its necks stood straight up side by
    // side, like the fingers of a hand). Zeus sits behind it, square on, clear of its necks.
    {"finales/hidraf1.jpg", BACKDROP_OLYMPUS, -1,
     {posed(CHARACTER_HYDRA, SCENE_RAISE, -9, -5, 20, 1.15f),
      posed(WHO_ZEUS, SCENE_ENTHRONED, 10.5f, 12.5f, -10, 1.25f),
      END_OF_CAST},
     {NO_PROPS},
     view(1.2f, 0.0f, -0.1f, 0.0f, -10.0f)},
    // Asleep in the swamp of Lerna, its heads laid down toward the viewer in the shallows,
    // the swamp's water all round it and reeds standing in it (lying across the picture its
    // sprawl took the part's width and left it small).
    {"finales/hidraf2.jpg", BACKDROP_WOOD, -1,
     {moving(CHARACTER_HYDRA, ACTION_KO, 1, 0, 0, 10, 1.1f),
      END_OF_CAST},
     {prop(PROP_WATER, 0, -80, 0.2f, 0), prop(PROP_REEDS, -14, 6, 0, 0, 1.1f), prop(PROP_REEDS, 13, 8, 0, 40),
      prop(PROP_REEDS, -30, 2, 0, 70, 1.2f), prop(PROP_REEDS, -40, -14, 0, 20, 1.4f),
      prop(PROP_REEDS, 24, -2, 0, 10), prop(PROP_REEDS, -22, -24, 0, 50, 1.3f), NO_PROPS},
     view(0.72f, 0.0f, -0.1f, 0.15f)},

    // On the throne of Olympus: Ares sits where Zeus sat, Zeus walks out of the hall on the
    // left without a word, Hermes kneels before the throne, and Atropos speaks to the new king
    // from the right. While the first lines are read the picture slides in from the left and
    // the screen shows its right part first: Atropos, who speaks them, stands there; at rest
    // the cast fills the hall's width, each figure square to the view (a figure turned askew
    // is framed by the corners of its turned box, which widen the cast and leave it small).
    {"finales/aresf1.jpg", BACKDROP_HALL, -1,
     {posed(CHARACTER_ARES, SCENE_ENTHRONED, 0, 6, 0, 1.05f),
      posed(CHARACTER_ATROPOS, SCENE_SPEAK, 12, 0, -90),
      posed(WHO_ZEUS, SCENE_WALK, -22, 2, -90, 1.1f),
      posed(WHO_HERMES, SCENE_KNEEL, -8.5f, -5, 60),
      END_OF_CAST},
     {NO_PROPS},
     view(1.1f, 0.0f, 0.0f, 0.2f)},
    // "Threads can be cut": Atropos opens her shears before Ares on his throne; behind her,
    // her sisters spin and measure his thread, the thread in Clotho's hands.
    {"finales/aresf2.jpg", BACKDROP_OLYMPUS, -1,
     {posed(CHARACTER_ATROPOS, SCENE_CUT, -6, 0, 50),
      posed(CHARACTER_ARES, SCENE_ENTHRONED, 12, 8, -45, 1.05f),
      posed(WHO_CLOTHO, SCENE_SPIN, -22, 14, 40),
      posed(WHO_LACHESIS, SCENE_MEASURE, -14, 22, 30),
      END_OF_CAST},
     {NO_PROPS},
     view(1.15f, 0, -0.1f)},

    // Atropos has raised her shears: the throne of Olympus stands empty, Ares runs from it and
    // Zeus looks on (her sisters wait for her in the next picture). Ares, who speaks first,
    // runs on the right, the side the picture slides in with.
    {"finales/atropof1.jpg", BACKDROP_HALL, -1,
     {posed(CHARACTER_ATROPOS, SCENE_RAISE, -6, 0, 60),
      posed(CHARACTER_ARES, SCENE_FLEE, 14, 1, 100),
      posed(WHO_ZEUS, SCENE_STAND, -18, 6, 50, 1.1f),
      END_OF_CAST},
     {prop(PROP_THRONE, 4, 18, 0, 0), NO_PROPS},
     LEVEL},
    // The three sisters at their work again: Clotho spins the thread, Lachesis measures it
    // along her rod toward Atropos, whose shears stand open for it.
    {"finales/atropof2.jpg", BACKDROP_DARK, -1,
     {posed(WHO_CLOTHO, SCENE_SPIN, -16, 4, 35),
      posed(WHO_LACHESIS, SCENE_MEASURE, 0, 8, 0),
      posed(CHARACTER_ATROPOS, SCENE_CUT, 16, 4, -35),
      END_OF_CAST},
     {prop(PROP_THREAD, -8, 0, 11, 35), prop(PROP_THREAD, 8, 2.7f, 12.8f, 0, 0.8f), NO_PROPS},
     LEVEL},
};
const int ending_scene_count = static_cast<int>(std::size(ending_scenes));
