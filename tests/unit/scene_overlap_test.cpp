// The painted pictures' mesh test, as the data builder records it beside its contact sheets
// (figure-sheets/scene-overlaps.txt, a line per picture): every story, ending and gallery
// picture was tested, and in none does a figure, what it holds, a prop or a thread pass
// through another figure. And the mesh test itself, on a small fixture: it finds what it must.
#include "support/test_paths.h"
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

// ---- the mesh test itself, on a fixture of two crossing panels ----------------------------------
// A square panel 4 units wide and `height` high standing on the ground at the origin, across x
// (`across_x`) or across y; moved by no bone, so it is a figure's body and nothing it holds.
struct OverlapPanel {
    f32 pos[4][3];
    u16 bones[4];
    Polygon polygons[2];
    Model model;
    FigureModel figure;
};

static void overlap_panel(OverlapPanel *p, bool across_x, f32 bottom, f32 top)
{
    *p = {};
    const f32 side[4] = {-2, 2, 2, -2}, height[4] = {bottom, bottom, top, top};
    for (int k = 0; k < 4; k++) {
        p->pos[k][across_x ? 0 : 1] = side[k];
        p->pos[k][2] = height[k];
        p->bones[k] = BONE_NONE;
    }
    const u16 corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int t = 0; t < 2; t++)
        std::copy(std::begin(corners[t]), std::end(corners[t]), p->polygons[t].corner);
    p->model.vertex_count = 4;
    p->model.polygon_count = 2;
    p->model.rest_pos = p->model.pos = p->pos;
    p->model.bone_a = p->bones;
    p->model.polygons = p->polygons;
    p->figure.model = &p->model;
}

TEST(SceneOverlap, TheMeshTestFindsWhatPassesThroughAFigureAndOnlyThat)
{
    constexpr i8 NO_SEAT = -1;
    struct Case {
        const char *what;
        SceneItemTag second;    // the first item is Jason, always tested
        f32 second_x;           // where the second panel stands
        bool meet;
    };
    const Case cases[] = {
        {"a figure through a figure", {true, true, CHARACTER_ODYSSEUS, NO_SEAT, 1}, 0, true},
        {"a prop through a figure", {true, false, PROP_COLUMN, NO_SEAT, 1}, 0, true},
        {"the same two figures a step apart", {true, true, CHARACTER_ODYSSEUS, NO_SEAT, 1}, 6, false},
        {"a figure in its ground", {false, false, PROP_ROCK, NO_SEAT, 1}, 0, false},
        {"a figure on its throne", {true, false, PROP_THRONE, 0, 1}, 0, false},
    };
    for (const Case &c : cases) {
        // Jason's panel across y, the other's across x and lower, so each one's edges cross the
        // other's inside: the two meet along a line, as a limb through a body does.
        OverlapPanel jason, other;
        overlap_panel(&jason, false, 0, 4);
        overlap_panel(&other, true, 1, 3);
        const FigureInScene items[2] = {{&jason.figure, {0, 0, 0, 0, 0, 0}, 0},
                                        {&other.figure, {c.second_x, 0, 0, 0, 0, 0}, 0}};
        const SceneItemTag tags[2] = {{true, true, CHARACTER_JASON, NO_SEAT, 1}, c.second};
        scene_overlap_check("fixture.tga", items, tags, 2);
        const SceneOverlapRecord &record = scene_overlap_records().back();
        EXPECT_EQ(record.entry, "fixture.tga") << c.what;
        EXPECT_EQ(record.hits.size(), c.meet ? 1u : 0u) << c.what;
        if (c.meet && !record.hits.empty()) {
            EXPECT_NE(record.hits[0].find("figure jason/jason.emd 0 through"), std::string::npos)
                << c.what << ": " << record.hits[0];
        }
    }
}
