// The painted pictures' framing faults, which fail the data build: a cast that runs past the
// part of its picture the screen shows, and a thread of life drawn across a head.
#include "tools/databuild/pictures/scene_render.h"

#include <gtest/gtest.h>
#include <string>

TEST(SceneFraming, ACastPastThePartTheScreenShowsIsNamedByItsSide)
{
    const SceneWindow window = {0.2f, 0.6f, 0.1f, 0.7f};   // a part on the left, above the lines
    struct Case {
        const char *what;
        SceneWindow cast;
        const char *past;
    };
    const Case cases[] = {
        {"well inside", {0.25f, 0.55f, 0.2f, 0.6f}, nullptr},
        {"a weapon's corner just over the edge", {0.15f, 0.55f, 0.2f, 0.6f}, nullptr},
        {"the Ares-won champions' cast as it stood", {0.09f, 0.56f, 0.09f, 0.53f}, "left"},
        {"into the picture's other half", {0.3f, 0.8f, 0.2f, 0.6f}, "right"},
        {"heads cut by the top", {0.25f, 0.55f, 0.0f, 0.6f}, "top"},
        {"feet in the narration", {0.25f, 0.55f, 0.2f, 0.9f}, "bottom"},
    };
    for (const Case &c : cases) {
        const char *past = scene_cast_past(c.cast, window);
        EXPECT_EQ(past ? std::string(past) : "", c.past ? std::string(c.past) : "") << c.what;
    }
}

TEST(SceneFraming, AThreadMeetsAHeadOnlyWhereItCrossesIt)
{
    // A kneeling figure's head on the right of the picture, and a level thread from the shears
    // of the figure on the left, as thin as a line across the picture.
    const SceneWindow head = {0.52f, 0.58f, 0.30f, 0.37f};
    EXPECT_TRUE(scene_boxes_meet({0.25f, 0.56f, 0.33f, 0.335f}, head)) << "the thread runs on into the head";
    EXPECT_FALSE(scene_boxes_meet({0.25f, 0.45f, 0.33f, 0.335f}, head)) << "the thread ends short of the head";
    EXPECT_FALSE(scene_boxes_meet({0.25f, 0.70f, 0.40f, 0.405f}, head)) << "the thread passes under the chin";
}
