// The throws' pictures as the game decodes them. A throw travelling toward +x is drawn as
// painted, so a picture that has a front must lead with it toward picture right.
#include "engine/engine.h"
#include "support/data_set.h"

#include <gtest/gtest.h>

// Medusa's gaze: its serpents' heads and the beam's brightest part at the front, its tail
// thinning away behind, not a round eye that looks the same both ways.
TEST(ProjectilePictures, MedusasGazeLeadsWithItsHeadsTowardPictureRight)
{
    constexpr double FRONT_OVER_BACK = 2.0;
    const char *const frames[] = {"proyectiles/medusa11.jpg", "proyectiles/medusa12.jpg", "proyectiles/medusa13.jpg"};
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    for (const char *entry : frames) {
        SCOPED_TRACE(entry);
        Picture p = archive_picture(archive, entry);
        ASSERT_NE(p.pixels, nullptr);
        double third[3] = {0, 0, 0};
        for (int y = 0; y < p.height; y++)
            for (int x = 0; x < p.width; x++) {
                const u8 *q = &p.pixels[(static_cast<size_t>(y) * p.width + x) * 4];
                third[x * 3 / p.width] += q[0] + q[1] + q[2];
            }
        EXPECT_GT(third[2], FRONT_OVER_BACK * third[0]) << "the front at picture right";
        picture_free(&p);
    }
    archive_close(archive);
}
