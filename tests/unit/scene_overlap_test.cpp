// The painted pictures' mesh test, as the data builder records it beside its contact sheets
// (figure-sheets/scene-overlaps.txt, a line per picture): every story, ending and gallery
// picture was tested, and in none does a figure, what it holds, a prop or a thread pass
// through another figure. And the mesh test itself, on a small fixture: it finds what it must.
#include "support/test_paths.h"
#include "tools/databuild/figures/character_figures.h"
#include "tools/databuild/pictures/scene_overlap.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(SceneOverlap, NoPictureHasAFigureThroughAnother)
{
    std::ifstream in(test_data_set_dir() + "/figure-sheets/scene-overlaps.txt");
    ASSERT_TRUE(in.good()) << TEST_NO_DATA_SET;
    std::set<std::string> tested;
    std::string line;
    while (std::getline(in, line)) {
        size_t space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        tested.insert(line.substr(0, space));
        EXPECT_EQ(line.substr(space + 1), "clear") << line;
    }
    // One picture of each table: the opening story's, a character ending's, a faction
    // ending's drawn over another, the gallery's.
    for (const char *entry : {"intro/cloto01.tga", "finales/odiseof3.jpg", "finales/fina_05.tga", "galeria/zeus.jpg"})
        EXPECT_TRUE(tested.count(entry)) << entry << " was not tested";
}

// ---- the mesh test itself, on fixtures of flat quads ----------------------------------------------
// A figure or prop made of up to four quads, each moved by one bone of its figure's rig (its
// body, its hand) or by none. The fixtures have no skeleton: a hand's joint is then the
// figure's origin, at its feet, and what the hand holds is all on its bone beyond its reach.
struct OverlapMesh {
    f32 pos[16][3];
    u16 bones[16];
    Polygon polygons[8];
    Model model;
    FigureModel figure;
};

constexpr u16 NO_BONE = BONE_NONE;

// Adds the quad a, b, c, d (in order round it) on `bone`.
static void overlap_quad(OverlapMesh *m, const f32 (&corners)[4][3], u16 bone)
{
    int first = m->model.vertex_count;
    for (int k = 0; k < 4; k++) {
        std::copy(std::begin(corners[k]), std::end(corners[k]), m->pos[first + k]);
        m->bones[first + k] = bone;
    }
    const int split[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto &triangle : split) {
        Polygon &p = m->polygons[m->model.polygon_count++];
        p = {};
        for (int k = 0; k < 3; k++)
            p.corner[k] = static_cast<u16>(first + triangle[k]);
    }
    m->model.vertex_count = static_cast<u16>(first + 4);
    m->model.rest_pos = m->model.pos = m->pos;
    m->model.bone_a = m->bones;
    m->model.polygons = m->polygons;
    m->figure.model = &m->model;
}

// Upright panels from `bottom` to `top`: in the plane x = 0 from y -half to half, or in the
// plane y from x0 to x1.
static void panel_across_y(OverlapMesh *m, f32 half, f32 bottom, f32 top, u16 bone)
{
    overlap_quad(m, {{0, -half, bottom}, {0, half, bottom}, {0, half, top}, {0, -half, top}}, bone);
}
static void panel_across_x(OverlapMesh *m, f32 x0, f32 x1, f32 y, f32 bottom, f32 top, u16 bone)
{
    overlap_quad(m, {{x0, y, bottom}, {x1, y, bottom}, {x1, y, top}, {x0, y, top}}, bone);
}
// A thin level strip from y0 to y1 at x, 0.1 high round z: a spear, a rod, a thread.
static void strip_along_y(OverlapMesh *m, f32 x, f32 y0, f32 y1, f32 z, u16 bone)
{
    overlap_quad(m, {{x, y0, z - 0.05f}, {x, y1, z - 0.05f}, {x, y1, z + 0.05f}, {x, y0, z + 0.05f}}, bone);
}
static void strip_along_x(OverlapMesh *m, f32 x0, f32 x1, f32 y, f32 z, u16 bone)
{
    overlap_quad(m, {{x0, y, z - 0.05f}, {x1, y, z - 0.05f}, {x1, y, z + 0.05f}, {x0, y, z + 0.05f}}, bone);
}

// A thin strip 0.1 wide across x from the point `from` to the point `to`: a long blade slanted
// out of a fist, each of its two triangles with a corner at either end.
static void strip_slanted(OverlapMesh *m, const f32 (&from)[3], const f32 (&to)[3], u16 bone)
{
    overlap_quad(m, {{from[0] - 0.05f, from[1], from[2]}, {from[0] + 0.05f, from[1], from[2]}, {to[0] + 0.05f, to[1], to[2]},
                     {to[0] - 0.05f, to[1], to[2]}}, bone);
}

constexpr i8 NO_SEAT = -1;
constexpr SceneItemTag JASON = {true, true, CHARACTER_JASON, NO_SEAT, 1};
constexpr SceneItemTag ODYSSEUS = {true, true, CHARACTER_ODYSSEUS, NO_SEAT, 1};

// The record of the fixture's two items: the mesh test run on them, seen from before them.
static const SceneOverlapRecord &overlap_of(const OverlapMesh &first, const SceneItemTag &first_tag,
                                            const OverlapMesh &second, const SceneItemTag &second_tag, f32 second_x)
{
    const f32 eye[3] = {0, -60, 12};
    const FigureInScene items[2] = {{&first.figure, {0, 0, 0, 0, 0, 0}, 0}, {&second.figure, {second_x, 0, 0, 0, 0, 0}, 0}};
    const SceneItemTag tags[2] = {first_tag, second_tag};
    scene_overlap_check("fixture.tga", items, tags, 2, eye);
    return scene_overlap_records().back();
}

// Two panels that cross, each one's edges through the other's inside, as a limb through a body;
// and a thin thing through a broad body, which crosses it with its own edges only (the body's
// pass round it): found whichever of the two comes first, between two figures and within one
// (what a hand holds against its holder's chest), but never for an arm, which bends round the
// body by design, nor for a spear held clear before the chest. A long blade runs from the
// fist to its tip in single triangles: through the chest past the hand it is found, its grip
// in the fist against the body is not. A thread is judged as the picture shows it as well:
// strung before a figure, clear of it, it still runs across its body.
TEST(SceneOverlap, TheMeshTestFindsWhatPassesThroughAFigureAndOnlyThat)
{
    FigureRig rig;
    figure_rig(CHARACTER_JASON, &rig);
    const u16 chest = static_cast<u16>(rig.bone_of[PART_CHEST]), hand = static_cast<u16>(rig.bone_of[PART_HAND_R]),
              arm = static_cast<u16>(rig.bone_of[PART_FOREARM_R]);
    const SceneItemTag column = {true, false, PROP_COLUMN, NO_SEAT, 1}, rock = {false, false, PROP_ROCK, NO_SEAT, 1},
                       throne = {true, false, PROP_THRONE, 0, 1}, thread = {true, false, PROP_THREAD, NO_SEAT, 1};
    enum Make { CROSSING_PANELS, SPEAR_THROUGH_OTHER, OTHERS_SPEAR_THROUGH, OWN_SPEAR_THROUGH, OWN_SPEAR_CLEAR,
                OWN_ARM_THROUGH, OWN_BLADE_FROM_FIST_THROUGH, OWN_GRIP_IN_FIST_AT_HIP, THREAD_STRUNG };
    struct Case {
        const char *what;
        Make make;
        SceneItemTag second;   // the first item is Jason, always tested
        f32 second_x;          // where the second item stands
        const char *found;     // the line the record holds, or null for none
    };
    const char *const JASON_THROUGH = "figure jason/jason.emd 0 through";
    const Case cases[] = {
        {"a figure through a figure", CROSSING_PANELS, ODYSSEUS, 0, JASON_THROUGH},
        {"a prop through a figure", CROSSING_PANELS, column, 0, JASON_THROUGH},
        {"the same two figures a step apart", CROSSING_PANELS, ODYSSEUS, 6, nullptr},
        {"a figure in its ground", CROSSING_PANELS, rock, 0, nullptr},
        {"a figure on its throne", CROSSING_PANELS, throne, 0, nullptr},
        {"Jason's spear through Odysseus' chest", SPEAR_THROUGH_OTHER, ODYSSEUS, 0, JASON_THROUGH},
        {"Odysseus' spear through Jason's chest", OTHERS_SPEAR_THROUGH, ODYSSEUS, 0, JASON_THROUGH},
        {"Jason's spear through his own chest", OWN_SPEAR_THROUGH, ODYSSEUS, 0,
         "what figure jason/jason.emd 0 holds through its own body"},
        {"Jason's spear held before his chest", OWN_SPEAR_CLEAR, ODYSSEUS, 0, nullptr},
        {"Jason's forearm through his own chest", OWN_ARM_THROUGH, ODYSSEUS, 0, nullptr},
        {"Jason's blade from his fist through his own chest", OWN_BLADE_FROM_FIST_THROUGH, ODYSSEUS, 0,
         "what figure jason/jason.emd 0 holds through its own body"},
        {"Jason's blade's grip in his fist at his hip", OWN_GRIP_IN_FIST_AT_HIP, ODYSSEUS, 0, nullptr},
        {"a thread strung before Jason's chest", THREAD_STRUNG, thread, 0,
         "prop thread 1 drawn across the body of figure jason/jason.emd 0"},
        {"a thread strung beside Jason", THREAD_STRUNG, thread, 12, nullptr},
    };
    for (const Case &c : cases) {
        OverlapMesh first = {}, second = {};
        // The broad body: a chest 8 wide and 8 high across x; the thin thing level across it.
        switch (c.make) {
        case CROSSING_PANELS:   // Jason's across y, the other's across x and lower
            panel_across_y(&first, 2, 0, 4, NO_BONE);
            panel_across_x(&second, -2, 2, 0, 1, 3, NO_BONE);
            break;
        case SPEAR_THROUGH_OTHER:
            strip_along_y(&first, 1, -4, 4, 12, hand);
            panel_across_x(&second, -4, 4, 0, 8, 16, chest);
            break;
        case OTHERS_SPEAR_THROUGH:
            panel_across_x(&first, -4, 4, 0, 8, 16, chest);
            strip_along_y(&second, 1, -4, 4, 12, hand);
            break;
        case OWN_SPEAR_THROUGH:
        case OWN_SPEAR_CLEAR:
        case OWN_ARM_THROUGH:
            panel_across_x(&first, -4, 4, 0, 8, 16, chest);
            strip_along_y(&first, 1, c.make == OWN_SPEAR_CLEAR ? -9.0f : -4.0f, c.make == OWN_SPEAR_CLEAR ? -3.0f : 4.0f, 12,
                          c.make == OWN_ARM_THROUGH ? arm : hand);
            strip_along_x(&second, 30, 31, 0, 1, NO_BONE);   // Odysseus far off
            break;
        case OWN_BLADE_FROM_FIST_THROUGH:   // the fist at the origin, the blade up through the chest at z = 10
            panel_across_x(&first, -4, 4, 0, 8, 16, chest);
            strip_slanted(&first, {1, -1, 0}, {1, 1, 20}, hand);
            strip_along_x(&second, 30, 31, 0, 1, NO_BONE);
            break;
        case OWN_GRIP_IN_FIST_AT_HIP:   // the hip round the fist, the blade out before it and clear
            panel_across_x(&first, -2, 2, 0, -1, 1, chest);
            strip_slanted(&first, {0.5f, 0.5f, 0}, {0.5f, -12, 3}, hand);
            strip_along_x(&second, 30, 31, 0, 1, NO_BONE);
            break;
        case THREAD_STRUNG:
            panel_across_x(&first, -4, 4, 0, 8, 16, chest);
            strip_along_x(&second, -6, 6, -8, 12, NO_BONE);
            break;
        }
        const SceneOverlapRecord &record = overlap_of(first, JASON, second, c.second, c.second_x);
        EXPECT_EQ(record.entry, "fixture.tga") << c.what;
        ASSERT_EQ(record.hits.size(), c.found ? 1u : 0u) << c.what;
        if (c.found) {
            EXPECT_NE(record.hits[0].find(c.found), std::string::npos) << c.what << ": " << record.hits[0];
        }
    }
}
