// The arenas' carved and cast motifs (the theatre's masks, Hades' skulls, Thebes' shields),
// the emblems sewn on their banners and the maker's and the game's marks before the story,
// decoded as the game decodes them: the light on the motif runs through many tones, as on a
// shape that stands out of the wall or the cloth and turns from the light, not one flat tone
// of clip art.
#include "engine/engine.h"
#include "support/data_set.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

TEST(ReliefPictures, TheFriezesAndPanelsAreShadedReliefsNotFlatShapes)
{
    // The motif is what stands brighter than the ground (its middle tone) by a margin; its
    // light must spread over several tones, each held by a share of it.
    constexpr int ABOVE_GROUND = 24, TONE_STEP = 16, MIN_TONES = 4;
    constexpr double TONE_SHARE = 0.05;
    // Where the motif stands, in picture fractions: a frieze's whole repeat, a banner's field
    // inside its trim and above its cut foot, a mark's middle.
    struct Case {
        const char *entry;
        double x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"teatro/teatro_06.jpg", 0, 0, 1, 1},         {"hades/hades_10.jpg", 0, 0, 1, 1},
        {"tebas/tebas_06.jpg", 0, 0, 1, 1},           {"atenas/atenas_03.tga", 0.1, 0.1, 0.9, 0.75},
        {"atenas/atenas_04.tga", 0.1, 0.1, 0.9, 0.75}, {"teatro/teatro_15.tga", 0.1, 0.1, 0.9, 0.75},
        {"troya/troya_14.tga", 0.1, 0.1, 0.9, 0.75},   {"titulo/intro_brisvale.jpg", 0.2, 0.2, 0.8, 0.8},
        {"titulo/logov.jpg", 0.35, 0.1, 0.65, 0.9},
    };
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        Picture p = archive_picture(archive, c.entry);
        ASSERT_NE(p.pixels, nullptr);
        std::vector<int> luma;
        for (int y = static_cast<int>(c.y0 * p.height); y < static_cast<int>(c.y1 * p.height); y++)
            for (int x = static_cast<int>(c.x0 * p.width); x < static_cast<int>(c.x1 * p.width); x++)
                luma.push_back(picture_luma(p, x, y));
        std::vector<int> sorted = luma;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const int ground = sorted[sorted.size() / 2];
        int motif = 0, tones[256 / TONE_STEP] = {};
        for (int l : luma)
            if (l > ground + ABOVE_GROUND) {
                motif++;
                tones[l / TONE_STEP]++;
            }
        const int shaded = static_cast<int>(std::count_if(std::begin(tones), std::end(tones),
                                                          [motif](int n) { return n > motif * TONE_SHARE; }));
        EXPECT_GT(motif, static_cast<int>(luma.size()) / 20) << "a motif, not a speck";
        EXPECT_GE(shaded, MIN_TONES) << "shaded, not flat";
        picture_free(&p);
    }
    archive_close(archive);
}
