// The forge's sparks as the builder draws them into a picture, laid before a temple front: they
// leave no hole in it (a see-through texel drawn opaque does, and reads as a dark shaft), show
// nothing dark, and where they show they are a hot yellow-white to orange.
#include "tools/databuild/pictures/scene_render.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int SIZE = 320;

// A temple front with, in `sparks`, a burst of sparks before its wall: the burst inside the
// temple's bounds, so both pictures are framed alike.
std::vector<u8> temple_picture(bool sparks)
{
    SceneRow row = {"test/sparks.tga", BACKDROP_CLEAR, -1, {END_OF_CAST},
                    {prop(PROP_TEMPLE, 0, 0, 0, 0), NO_PROPS}, view(1.0f)};
    if (sparks)
        row.props[1] = prop(PROP_SPARKS, 0, 4, 12, 0, 1.5f);
    std::vector<u8> rgba;
    EXPECT_TRUE(scene_render(&row, SIZE, SIZE, &SCENE_WHOLE, false, &rgba));
    return rgba;
}

TEST(SceneSparks, SparksLeaveNoHoleNorDarkShaftAndGlowHot)
{
    constexpr int CHANGED = 40;   // of 255, any channel: a pixel the sparks show in
    constexpr int HOLE = 24;      // of 255, the alpha a pixel may lose
    constexpr int DARK = 110;     // a spark's pixel whose brightest channel is under this is dark
    constexpr int HOT = 200;      // ... and one whose brightest channel reaches this, red over blue, hot
    std::vector<u8> bare = temple_picture(false), lit = temple_picture(true);
    ASSERT_EQ(bare.size(), lit.size());
    int sparks = 0, holes = 0, dark = 0, hot = 0;
    for (size_t i = 0; i < bare.size(); i += 4) {
        const u8 *b = &bare[i], *l = &lit[i];
        holes += b[3] - l[3] > HOLE;
        if (std::max({std::abs(l[0] - b[0]), std::abs(l[1] - b[1]), std::abs(l[2] - b[2])}) <= CHANGED)
            continue;
        sparks++;
        int brightest = std::max({l[0], l[1], l[2]});
        dark += brightest < DARK;
        hot += brightest >= HOT && l[0] >= l[2];
    }
    EXPECT_GT(sparks, SIZE * SIZE / 500) << "the sparks show";
    EXPECT_EQ(holes, 0) << "pixels the sparks leave see-through";
    EXPECT_LT(dark, sparks / 50 + 1) << "dark pixels of the sparks' " << sparks;
    EXPECT_GT(hot, sparks * 7 / 10) << "hot pixels of the sparks' " << sparks;
}

}  // namespace
