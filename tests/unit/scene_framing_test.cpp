// The painted pictures' framing fault, which fails the data build: a cast that runs past the
// part of its picture the screen shows.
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
