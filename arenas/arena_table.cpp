/*
 * Holds the fixed data for every arena: a slot-numbered texture list for each one; arena_table,
 * giving each arena's model, skeleton, that list and its length, a delete count, and the scenery
 * key_ticks to use after a load; and arena_lights, giving two ambient and diffuse colour sets and
 * a position per arena. The two exported tables are parallel, so the row at one index describes
 * the same arena in both, in the order Athens, Athens 2, Troy, Arcadia, Theatre, Crete, Labyrinth,
 * Thebes, Hades, Temple. The static_asserts check each table's row count against STAGE_COUNT but
 * not that the two orders match.
 */
#include "arenas/arenas.h"

#include <iterator>

// Each arena's textures, lightmaps and sky panels by slot. The slot layout is what the arena
// model's texture indices, the lightmap base, the sky panorama (23-25, Troy 24-26) and the
// Crete sun (flare 26, disc 27) expect, so it differs from arena to arena.
static const ArenaTexture athens_textures[] = {
    // slot  entry  mode
    {0, "atenas/atenas_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "atenas/atenas_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "atenas/atenas_03.tga", TEXTURE_CLAMP_RGBA},
    {3, "atenas/atenas_04.tga", TEXTURE_CLAMP_RGBA},
    {4, "atenas/atenas_05.jpg", TEXTURE_MIPMAP_RGB},
    {5, "atenas/atenas_06.jpg", TEXTURE_MIPMAP_RGB},
    {6, "atenas/atenas_07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "atenas/atenas_08.jpg", TEXTURE_MIPMAP_RGB},
    {8, "atenas/atenas_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "atenas/atenas_10.jpg", TEXTURE_MIPMAP_RGB},
    {10, "atenas/atenas_11.jpg", TEXTURE_MIPMAP_RGB},
    {11, "atenas/atenas_12.jpg", TEXTURE_MIPMAP_RGB},
    {12, "atenas/atenas_13.jpg", TEXTURE_MIPMAP_RGB},
    {13, "atenas/atenas_14.tga", TEXTURE_MIPMAP_RGBA},
    {14, "atenas/atenas_lm0.tga", TEXTURE_CLAMP_RGB},
    {15, "atenas/atenas_lm1.tga", TEXTURE_CLAMP_RGB},
    {16, "atenas/atenas_lm2.tga", TEXTURE_CLAMP_RGB},
    {17, "atenas/atenas_lm3.tga", TEXTURE_CLAMP_RGB},
    {18, "atenas/atenas_lm4.tga", TEXTURE_CLAMP_RGB},
    {19, "atenas/atenas_lm5.tga", TEXTURE_CLAMP_RGB},
    {23, "atenas/atenas_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {24, "atenas/atenas_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {25, "atenas/atenas_skymap_d.jpg", TEXTURE_CLAMP_RGB},
};

// Athens 2 fills its slots out of file order: slot 2 takes file 04 and slot 3 takes file 03, slot
// 6 takes 08, and slot 12 takes 07. Reordering the rows is harmless, but renumbering a slot to
// match its file name changes which picture lands in that slot. Its four lightmaps on 14 to 17
// load as RGBA, where eight of the ten arenas use RGB. Slots 18 to 20 hold extra pictures instead
// of more lightmaps, and 21 and 22 stay empty.
static const ArenaTexture athens2_textures[] = {
    // slot  entry  mode
    {0, "atenas2/atenas2_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "atenas2/atenas2_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "atenas2/atenas2_04.tga", TEXTURE_CLAMP_RGBA},
    {3, "atenas2/atenas2_03.tga", TEXTURE_CLAMP_RGBA},
    {4, "atenas2/atenas2_05.jpg", TEXTURE_MIPMAP_RGBA},
    {5, "atenas2/atenas2_06.jpg", TEXTURE_MIPMAP_RGB},
    {6, "atenas2/atenas2_08.jpg", TEXTURE_MIPMAP_RGB},
    {7, "atenas2/atenas2_09.jpg", TEXTURE_MIPMAP_RGB},
    {8, "atenas2/atenas2_10.jpg", TEXTURE_MIPMAP_RGB},
    {9, "atenas2/atenas2_11.jpg", TEXTURE_MIPMAP_RGB},
    {10, "atenas2/atenas2_12.jpg", TEXTURE_MIPMAP_RGB},
    {11, "atenas2/atenas2_13.jpg", TEXTURE_MIPMAP_RGB},
    {12, "atenas2/atenas2_07.jpg", TEXTURE_MIPMAP_RGB},
    {13, "atenas2/atenas2_14.tga", TEXTURE_MIPMAP_RGBA},
    {14, "atenas2/atenas2_lm0.tga", TEXTURE_CLAMP_RGBA},
    {15, "atenas2/atenas2_lm1.tga", TEXTURE_CLAMP_RGBA},
    {16, "atenas2/atenas2_lm2.tga", TEXTURE_CLAMP_RGBA},
    {17, "atenas2/atenas2_lm3.tga", TEXTURE_CLAMP_RGBA},
    {18, "atenas2/atenas2_reflejo.tga", TEXTURE_CLAMP_RGBA},
    {19, "atenas2/atenas2_puddle.tga", TEXTURE_MIPMAP_RGBA},
    {20, "atenas2/atenas2_puddle2.tga", TEXTURE_MIPMAP_RGBA},
    {23, "atenas2/atenas2_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {24, "atenas2/atenas2_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {25, "atenas2/atenas2_skymap_d.jpg", TEXTURE_CLAMP_RGB},
};

// Troy and the Labyrinth are the only lists with no empty slot; Troy's 27 entries fill slots 0 to
// 26. Its nineteen model textures push the five lightmaps to 19 to 23 and the sky panels one slot
// higher than elsewhere. Its arena_table delete count is 27, one past slot 26, where the other
// arenas whose top slot is 25 use 26.
static const ArenaTexture troy_textures[] = {
    // slot  entry  mode
    {0, "troya/troya_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "troya/troya_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "troya/troya_03.jpg", TEXTURE_MIPMAP_RGB},
    {3, "troya/troya_04.jpg", TEXTURE_MIPMAP_RGB},
    {4, "troya/troya_05.jpg", TEXTURE_MIPMAP_RGB},
    {5, "troya/troya_06.jpg", TEXTURE_MIPMAP_RGB},
    {6, "troya/troya_07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "troya/troya_08.jpg", TEXTURE_MIPMAP_RGB},
    {8, "troya/troya_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "troya/troya_10.jpg", TEXTURE_MIPMAP_RGB},
    {10, "troya/troya_11.jpg", TEXTURE_MIPMAP_RGB},
    {11, "troya/troya_12.jpg", TEXTURE_MIPMAP_RGB},
    {12, "troya/troya_13.jpg", TEXTURE_MIPMAP_RGB},
    {13, "troya/troya_14.tga", TEXTURE_MIPMAP_RGBA},
    {14, "troya/troya_15.jpg", TEXTURE_MIPMAP_RGB},
    {15, "troya/troya_16.tga", TEXTURE_MIPMAP_RGBA},
    {16, "troya/troya_17.jpg", TEXTURE_MIPMAP_RGB},
    {17, "troya/troya_18.jpg", TEXTURE_MIPMAP_RGB},
    {18, "troya/troya_19.tga", TEXTURE_MIPMAP_RGBA},
    {19, "troya/troya_lm0.tga", TEXTURE_CLAMP_RGB},
    {20, "troya/troya_lm1.tga", TEXTURE_CLAMP_RGB},
    {21, "troya/troya_lm2.tga", TEXTURE_CLAMP_RGB},
    {22, "troya/troya_lm3.tga", TEXTURE_CLAMP_RGB},
    {23, "troya/troya_lm4.tga", TEXTURE_CLAMP_RGB},
    {24, "troya/troya_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {25, "troya/troya_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {26, "troya/troya_skymap_d.jpg", TEXTURE_CLAMP_RGB},
};

// Arcadia keeps five lightmaps on 14 to 18 and leaves 19 to 22 empty before its sky panels. Among
// its model textures, slot 5 is the only one clamped rather than mip-mapped, and slots 1, 3, 4, 6
// and 12 are loaded with alpha.
static const ArenaTexture arcadia_textures[] = {
    // slot  entry  mode
    {0, "arcadia/arcadia_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "arcadia/arcadia_02.tga", TEXTURE_MIPMAP_RGBA},
    {2, "arcadia/arcadia_03.jpg", TEXTURE_MIPMAP_RGB},
    {3, "arcadia/arcadia_04.jpg", TEXTURE_MIPMAP_RGBA},
    {4, "arcadia/arcadia_05.tga", TEXTURE_MIPMAP_RGBA},
    {5, "arcadia/arcadia_06.tga", TEXTURE_CLAMP_RGBA},
    {6, "arcadia/arcadia_07.tga", TEXTURE_MIPMAP_RGBA},
    {7, "arcadia/arcadia_08.jpg", TEXTURE_MIPMAP_RGB},
    {8, "arcadia/arcadia_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "arcadia/arcadia_10.jpg", TEXTURE_MIPMAP_RGB},
    {10, "arcadia/arcadia_11.jpg", TEXTURE_MIPMAP_RGB},
    {11, "arcadia/arcadia_12.jpg", TEXTURE_MIPMAP_RGB},
    {12, "arcadia/arcadia_13.tga", TEXTURE_MIPMAP_RGBA},
    {13, "arcadia/arcadia_14.jpg", TEXTURE_MIPMAP_RGB},
    {14, "arcadia/arcadia_lm0.tga", TEXTURE_CLAMP_RGB},
    {15, "arcadia/arcadia_lm1.tga", TEXTURE_CLAMP_RGB},
    {16, "arcadia/arcadia_lm2.tga", TEXTURE_CLAMP_RGB},
    {17, "arcadia/arcadia_lm3.tga", TEXTURE_CLAMP_RGB},
    {18, "arcadia/arcadia_lm4.tga", TEXTURE_CLAMP_RGB},
    {23, "arcadia/arcadia_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {24, "arcadia/arcadia_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {25, "arcadia/arcadia_skymap_d.jpg", TEXTURE_CLAMP_RGB},
};

// The Theatre has no sky pictures of its own: slots 23 to 25 load Arcadia's three panels, so
// changing those files changes both arenas. Its model textures skip file 10, so slot 9 takes
// teatro_11. With fifteen model textures on 0 to 14, its five lightmaps sit on 15 to 19.
static const ArenaTexture theatre_textures[] = {
    // slot  entry  mode
    {0, "teatro/teatro_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "teatro/teatro_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "teatro/teatro_03.jpg", TEXTURE_MIPMAP_RGB},
    {3, "teatro/teatro_04.jpg", TEXTURE_MIPMAP_RGB},
    {4, "teatro/teatro_05.jpg", TEXTURE_MIPMAP_RGB},
    {5, "teatro/teatro_06.jpg", TEXTURE_MIPMAP_RGB},
    {6, "teatro/teatro_07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "teatro/teatro_08.tga", TEXTURE_MIPMAP_RGBA},
    {8, "teatro/teatro_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "teatro/teatro_11.jpg", TEXTURE_MIPMAP_RGB},
    {10, "teatro/teatro_12.tga", TEXTURE_MIPMAP_RGBA},
    {11, "teatro/teatro_13.tga", TEXTURE_MIPMAP_RGBA},
    {12, "teatro/teatro_14.tga", TEXTURE_MIPMAP_RGBA},
    {13, "teatro/teatro_15.tga", TEXTURE_MIPMAP_RGBA},
    {14, "teatro/teatro_16.tga", TEXTURE_MIPMAP_RGBA},
    {15, "teatro/teatro_lm0.tga", TEXTURE_CLAMP_RGB},
    {16, "teatro/teatro_lm1.tga", TEXTURE_CLAMP_RGB},
    {17, "teatro/teatro_lm2.tga", TEXTURE_CLAMP_RGB},
    {18, "teatro/teatro_lm3.tga", TEXTURE_CLAMP_RGB},
    {19, "teatro/teatro_lm4.tga", TEXTURE_CLAMP_RGB},
    {23, "arcadia/arcadia_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {24, "arcadia/arcadia_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {25, "arcadia/arcadia_skymap_d.jpg", TEXTURE_CLAMP_RGB},
};

// Crete has eleven model textures on 0 to 10 and leaves 11 to 13 empty, so its seven lightmaps
// still start at 14, as in Athens. It is the only arena with slots above the sky panels: the sun
// flare and disc on 26 and 27. This matches its arena_table delete count of 28, one past 27.
static const ArenaTexture crete_textures[] = {
    // slot  entry  mode
    {0, "creta/creta_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "creta/creta_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "creta/creta_03.jpg", TEXTURE_MIPMAP_RGB},
    {3, "creta/creta_04.jpg", TEXTURE_MIPMAP_RGB},
    {4, "creta/creta_05.jpg", TEXTURE_MIPMAP_RGB},
    {5, "creta/creta_06.jpg", TEXTURE_MIPMAP_RGB},
    {6, "creta/creta_07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "creta/creta_08.jpg", TEXTURE_MIPMAP_RGB},
    {8, "creta/creta_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "creta/creta_10.jpg", TEXTURE_MIPMAP_RGB},
    {10, "creta/creta_11.jpg", TEXTURE_MIPMAP_RGB},
    {14, "creta/creta_lm0.tga", TEXTURE_CLAMP_RGB},
    {15, "creta/creta_lm1.tga", TEXTURE_CLAMP_RGB},
    {16, "creta/creta_lm2.tga", TEXTURE_CLAMP_RGB},
    {17, "creta/creta_lm3.tga", TEXTURE_CLAMP_RGB},
    {18, "creta/creta_lm4.tga", TEXTURE_CLAMP_RGB},
    {19, "creta/creta_lm5.tga", TEXTURE_CLAMP_RGB},
    {20, "creta/creta_lm6.tga", TEXTURE_CLAMP_RGB},
    {23, "creta/creta_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {24, "creta/creta_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {25, "creta/creta_skymap_d.jpg", TEXTURE_CLAMP_RGB},
    {26, "creta/creta_sol.jpg", TEXTURE_CLAMP_RGB},
    {27, "creta/creta_sol2.jpg", TEXTURE_CLAMP_RGB},
};

// The Labyrinth loads no sky panels, and its files sit directly in the folder with no arena
// prefix. Its eighteen entries fill slots 0 to 17 with no gap: eleven model textures, then seven
// lightmaps on 11 to 17. Its delete count in arena_table is 18. Slot 5 is clamped among mip-mapped
// neighbours, as slot 5 is in Thebes.
static const ArenaTexture labyrinth_textures[] = {
    // slot  entry  mode
    {0, "laberinto/01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "laberinto/02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "laberinto/03.tga", TEXTURE_MIPMAP_RGBA},
    {3, "laberinto/04.jpg", TEXTURE_MIPMAP_RGB},
    {4, "laberinto/05.jpg", TEXTURE_MIPMAP_RGB},
    {5, "laberinto/06.jpg", TEXTURE_CLAMP_RGB},
    {6, "laberinto/07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "laberinto/08.tga", TEXTURE_MIPMAP_RGBA},
    {8, "laberinto/09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "laberinto/10.jpg", TEXTURE_MIPMAP_RGB},
    {10, "laberinto/11.jpg", TEXTURE_MIPMAP_RGB},
    {11, "laberinto/lm0.tga", TEXTURE_CLAMP_RGB},
    {12, "laberinto/lm1.tga", TEXTURE_CLAMP_RGB},
    {13, "laberinto/lm2.tga", TEXTURE_CLAMP_RGB},
    {14, "laberinto/lm3.tga", TEXTURE_CLAMP_RGB},
    {15, "laberinto/lm4.tga", TEXTURE_CLAMP_RGB},
    {16, "laberinto/lm5.tga", TEXTURE_CLAMP_RGB},
    {17, "laberinto/lm6.tga", TEXTURE_CLAMP_RGB},
};

// Thebes skips file 12, so slot 11 takes tebas_13. It leaves slot 14 empty between its fourteen
// model textures and its lightmaps, and it has only three lightmaps, on 15 to 17. Slots 18 to 22
// stay empty before the sky panels on 23 to 25.
static const ArenaTexture thebes_textures[] = {
    // slot  entry  mode
    {0, "tebas/tebas_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "tebas/tebas_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "tebas/tebas_03.jpg", TEXTURE_MIPMAP_RGB},
    {3, "tebas/tebas_04.jpg", TEXTURE_MIPMAP_RGB},
    {4, "tebas/tebas_05.jpg", TEXTURE_MIPMAP_RGB},
    {5, "tebas/tebas_06.jpg", TEXTURE_CLAMP_RGB},
    {6, "tebas/tebas_07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "tebas/tebas_08.jpg", TEXTURE_MIPMAP_RGB},
    {8, "tebas/tebas_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "tebas/tebas_10.jpg", TEXTURE_MIPMAP_RGB},
    {10, "tebas/tebas_11.jpg", TEXTURE_MIPMAP_RGB},
    {11, "tebas/tebas_13.jpg", TEXTURE_MIPMAP_RGB},
    {12, "tebas/tebas_14.jpg", TEXTURE_MIPMAP_RGB},
    {13, "tebas/tebas_15.jpg", TEXTURE_MIPMAP_RGB},
    {15, "tebas/tebas_lm0.tga", TEXTURE_CLAMP_RGB},
    {16, "tebas/tebas_lm1.tga", TEXTURE_CLAMP_RGB},
    {17, "tebas/tebas_lm2.tga", TEXTURE_CLAMP_RGB},
    {23, "tebas/tebas_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {24, "tebas/tebas_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {25, "tebas/tebas_skymap_d.jpg", TEXTURE_CLAMP_RGB},
};

// Hades uses sixteen model textures on 0 to 15, of which only slot 12 is loaded with alpha, and
// just two lightmaps, on 16 and 17. Slots 18 to 22 are empty, so the sky panels still land on 23
// to 25.
static const ArenaTexture hades_textures[] = {
    // slot  entry  mode
    {0, "hades/hades_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "hades/hades_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "hades/hades_03.jpg", TEXTURE_MIPMAP_RGB},
    {3, "hades/hades_04.jpg", TEXTURE_MIPMAP_RGB},
    {4, "hades/hades_05.jpg", TEXTURE_MIPMAP_RGB},
    {5, "hades/hades_06.jpg", TEXTURE_MIPMAP_RGB},
    {6, "hades/hades_07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "hades/hades_08.jpg", TEXTURE_MIPMAP_RGB},
    {8, "hades/hades_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "hades/hades_10.jpg", TEXTURE_MIPMAP_RGB},
    {10, "hades/hades_11.jpg", TEXTURE_MIPMAP_RGB},
    {11, "hades/hades_12.jpg", TEXTURE_MIPMAP_RGB},
    {12, "hades/hades_13.tga", TEXTURE_MIPMAP_RGBA},
    {13, "hades/hades_14.jpg", TEXTURE_MIPMAP_RGB},
    {14, "hades/hades_15.jpg", TEXTURE_MIPMAP_RGB},
    {15, "hades/hades_16.jpg", TEXTURE_MIPMAP_RGB},
    {16, "hades/hades_lm0.tga", TEXTURE_CLAMP_RGB},
    {17, "hades/hades_lm1.tga", TEXTURE_CLAMP_RGB},
    {23, "hades/hades_skymap_c.jpg", TEXTURE_CLAMP_RGB},
    {24, "hades/hades_skymap_i.jpg", TEXTURE_CLAMP_RGB},
    {25, "hades/hades_skymap_d.jpg", TEXTURE_CLAMP_RGB},
};

// The Temple, like the Labyrinth, has no sky panels, so its top slot is the last lightmap, 16, and
// its delete count in arena_table is 17. Slots 11 and 12 are empty, and its four lightmaps on 13
// to 16 load as RGBA, as those of Athens 2 do.
static const ArenaTexture temple_textures[] = {
    // slot  entry  mode
    {0, "temple/temple_01.jpg", TEXTURE_MIPMAP_RGB},
    {1, "temple/temple_02.jpg", TEXTURE_MIPMAP_RGB},
    {2, "temple/temple_03.jpg", TEXTURE_MIPMAP_RGB},
    {3, "temple/temple_04.jpg", TEXTURE_MIPMAP_RGB},
    {4, "temple/temple_05.tga", TEXTURE_MIPMAP_RGBA},
    {5, "temple/temple_06.tga", TEXTURE_CLAMP_RGBA},
    {6, "temple/temple_07.jpg", TEXTURE_MIPMAP_RGB},
    {7, "temple/temple_08.jpg", TEXTURE_MIPMAP_RGB},
    {8, "temple/temple_09.jpg", TEXTURE_MIPMAP_RGB},
    {9, "temple/temple_10.tga", TEXTURE_MIPMAP_RGBA},
    {10, "temple/temple_11.jpg", TEXTURE_MIPMAP_RGB},
    {13, "temple/temple_lm0.tga", TEXTURE_CLAMP_RGBA},
    {14, "temple/temple_lm1.tga", TEXTURE_CLAMP_RGBA},
    {15, "temple/temple_lm2.tga", TEXTURE_CLAMP_RGBA},
    {16, "temple/temple_lm3.tga", TEXTURE_CLAMP_RGBA},
};
// The scenery starts slower on the arenas whose steps do not rewrite key_ticks.
const ArenaInfo arena_table[] = {
    // model, skeleton, textures and their count, delete count, scenery key_ticks after a load
    {"atenas/atenas.emd", "atenas/atenas.esq", athens_textures, std::size(athens_textures), 26, 100.0f},
    {"atenas2/atenas2.emd", "atenas2/atenas2.esq", athens2_textures, std::size(athens2_textures), 26, 30.0f},
    {"troya/troya.emd", "troya/troya.esq", troy_textures, std::size(troy_textures), 27, 100.0f},
    {"arcadia/arcadia.emd", "arcadia/arcadia.esq", arcadia_textures, std::size(arcadia_textures), 26, 100.0f},
    {"teatro/teatro.emd", "teatro/teatro.esq", theatre_textures, std::size(theatre_textures), 26, 100.0f},
    {"creta/creta.emd", "creta/creta.esq", crete_textures, std::size(crete_textures), 28, 30.0f},
    {"laberinto/laberinto.emd", "laberinto/laberinto.esq", labyrinth_textures, std::size(labyrinth_textures), 18, 100.0f},
    {"tebas/tebas.emd", "tebas/tebas.esq", thebes_textures, std::size(thebes_textures), 26, 100.0f},
    {"hades/hades.emd", "hades/hades.esq", hades_textures, std::size(hades_textures), 26, 100.0f},
    {"temple/temple.emd", "temple/temple.esq", temple_textures, std::size(temple_textures), 17, 100.0f},
};
// Only the row count is checked. Each row's delete count is one past the top slot of its texture
// list, not the list's length. Athens lists 23 textures but its top slot is 25, giving 26, and
// Crete's sun on slot 27 gives 28. A texture added above a list's top slot needs this number
// raised with it. The count beside each list comes from std::size and follows by itself.
static_assert(std::size(arena_table) == STAGE_COUNT, "one row per arena");

// The plain set is brighter: without combine the lit colour is not doubled. Troy is fought by
// moonlight: its combine set is blue, and a figure that must not look cold there is mended in
// its own colours, not in the light.
const ArenaLight arena_lights[] = {
    // combine ambient      combine diffuse      plain ambient        plain diffuse        position
    {{0.85f, 0.85f, 0.95f}, {1.0f, 0.8f, 0.4f}, {1.5f, 1.5f, 1.7f}, {1.8f, 1.8f, 1.1f}, {-0.75f, -0.75f, 0.75f}},  // Athens
    {{0.9f, 0.9f, 1.3f}, {0.4f, 0.4f, 0.4f}, {1.5f, 1.5f, 1.7f}, {1.5f, 1.5f, 1.5f}, {0.0f, -0.55f, 0.9f}},        // Athens 2
    {{0.9f, 0.9f, 1.4f}, {0.7f, 0.7f, 1.3f}, {1.5f, 1.5f, 1.7f}, {1.8f, 1.8f, 1.1f}, {0.75f, 0.5f, 0.5f}},         // Troy
    {{1.35f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}, {1.5f, 1.5f, 1.7f}, {1.8f, 1.8f, 1.1f}, {0.2f, -0.5f, 0.75f}},       // Arcadia
    {{1.5f, 1.25f, 1.25f}, {1.0f, 1.0f, 1.0f}, {1.5f, 1.5f, 1.7f}, {1.2f, 1.0f, 0.8f}, {0.2f, 0.0f, 0.5f}},        // Theatre
    {{0.85f, 0.7f, 0.7f}, {0.9f, 0.9f, 0.9f}, {2.0f, 1.5f, 1.5f}, {1.8f, 1.8f, 1.8f}, {1.0f, 1.0f, 0.9f}},         // Crete
    {{0.6f, 0.6f, 0.4f}, {0.7f, 0.6f, 0.5f}, {1.5f, 1.5f, 1.7f}, {1.8f, 1.8f, 1.1f}, {0.5f, -0.5f, 0.5f}},         // Labyrinth
    {{1.05f, 0.85f, 0.85f}, {0.9f, 0.6f, 0.2f}, {1.5f, 1.5f, 1.7f}, {1.8f, 1.8f, 1.1f}, {0.717f, 0.717f, 0.105f}}, // Thebes
    {{1.2f, 0.6f, 0.4f}, {0.8f, 0.7f, 0.7f}, {1.5f, 1.5f, 1.7f}, {1.8f, 1.8f, 1.1f}, {-0.75f, -1.0f, -0.5f}},      // Hades
    {{1.2f, 0.7f, 0.7f}, {0.8f, 0.8f, 1.2f}, {1.5f, 1.5f, 1.7f}, {1.8f, 1.8f, 1.1f}, {0.2f, 0.0f, 0.5f}},          // Temple
};
// Only the row count is checked; the labels at the row ends give the arena order, which has to
// match arena_table. Every plain set shares ambient {1.5, 1.5, 1.7} except Crete's {2.0, 1.5,
// 1.5}. Every plain set also shares diffuse {1.8, 1.8, 1.1} except Athens 2, the Theatre and
// Crete. The position vectors differ in length (Athens' is about 1.3 and Thebes' about 1.02), and
// only Hades' has a negative third component.
static_assert(std::size(arena_lights) == STAGE_COUNT, "one row per arena");
