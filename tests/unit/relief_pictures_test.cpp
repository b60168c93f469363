// The arenas' carved and cast motifs (the theatre's masks, Hades' skulls, Thebes' shields),
// decoded as the game decodes them: the light on the motif runs through many tones, as on a
// shape that stands out of the wall and turns from the light, not one flat tone of clip art.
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
    const char *const entries[] = {"teatro/teatro_06.jpg", "hades/hades_10.jpg", "tebas/tebas_06.jpg"};
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    for (const char *entry : entries) {
        SCOPED_TRACE(entry);
        Picture p = archive_picture(archive, entry);
        ASSERT_NE(p.pixels, nullptr);
        std::vector<int> luma;
        for (size_t i = 0; i < static_cast<size_t>(p.width) * p.height; i++)
            luma.push_back((p.pixels[4 * i] * 3 + p.pixels[4 * i + 1] * 6 + p.pixels[4 * i + 2]) / 10);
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
        EXPECT_GT(motif, p.width * p.height / 10) << "a motif, not a speck";
        EXPECT_GE(shaded, MIN_TONES) << "shaded, not flat";
        picture_free(&p);
    }
    archive_close(archive);
}
