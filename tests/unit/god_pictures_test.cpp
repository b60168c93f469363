// The summons' pictures of figures (the gods over the fight, Athena's hoplites, the Furies),
// decoded as the game decodes them: lit figures with painted detail on black (the picture is
// added over the darkened fight), standing where the fight's quad stands on the floor, the
// frames of one figure's animation alike in size and place, and no two gods alike.
#include "combat/combat.h"
#include "engine/engine.h"
#include "support/data_set.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

static const char *const god_entries[] = {
    "divine/demeter.jpg", "divine/atenea.jpg",   "divine/artemisa.jpg", "divine/zeus.jpg",
    "divine/apolo.jpg",   "divine/poseidon.jpg", "divine/erinias.jpg",  "divine/hera.jpg",
    "divine/afrodita.jpg", "divine/hades.jpg",   "divine/fobos_deimos.jpg", "divine/moiras.jpg",
};
static const char *const soldier_entries[] = {
    "divine/soldado1.jpg", "divine/soldado2.jpg", "divine/soldado3.jpg", "divine/soldado4.jpg", "divine/soldado5.jpg",
};
static const char *const fury_entries[] = {
    "divine/tisifone1.jpg", "divine/tisifone2.jpg", "divine/tisifone3.jpg", "divine/alecto.jpg",
    "divine/megera1.jpg",   "divine/megera2.jpg",   "divine/megera3.jpg",
};

// The floor the god stands on, as a fraction of the god's quad from its top.
constexpr double GOD_FLOOR_ROW = (SUMMON_GOD_HALF_HEIGHT + SUMMON_GOD_RISE) / (2.0 * SUMMON_GOD_HALF_HEIGHT);

// What a picture shows: the box of its lit pixels (in picture fractions) and the share of
// the figure's inner pixels (lit, with lit neighbours) where the shade changes: painted
// folds, faces, armour, not a flat cut-out.
struct FigureSeen {
    double left = 1, right = 0, top = 1, bottom = 0;
    double detail = 0;
    int lit = 0;
};

static FigureSeen figure_seen(const Picture &p)
{
    constexpr int LIT = 40, EDGE = 10;
    FigureSeen s;
    int inner = 0, changing = 0;
    for (int y = 1; y < p.height - 1; y++)
        for (int x = 1; x < p.width - 1; x++) {
            int l = picture_luma(p, x, y);
            if (l <= LIT)
                continue;
            s.lit++;
            s.left = std::min(s.left, double(x) / p.width), s.right = std::max(s.right, double(x) / p.width);
            s.top = std::min(s.top, double(y) / p.height), s.bottom = std::max(s.bottom, double(y) / p.height);
            int r = picture_luma(p, x + 1, y), d = picture_luma(p, x, y + 1), u = picture_luma(p, x, y - 1), w = picture_luma(p, x - 1, y);
            if (std::min({r, d, u, w}) <= LIT)
                continue;
            inner++;
            changing += std::abs(r - w) + std::abs(d - u) > EDGE;
        }
    s.detail = inner ? double(changing) / inner : 0;
    return s;
}

static double row_luma(const Picture &p, int y)
{
    double sum = 0;
    for (int x = 0; x < p.width; x++)
        sum += picture_luma(p, x, y);
    return sum / p.width;
}

static Picture picture_of(ArchiveHandle archive, const char *entry)
{
    Picture p = archive_picture(archive, entry);
    EXPECT_NE(p.pixels, nullptr) << entry;
    return p;
}

static void expect_dark_corners(const Picture &p)
{
    for (int corner = 0; corner < 4; corner++)
        EXPECT_LT(picture_luma(p, corner % 2 ? p.width - 2 : 1, corner / 2 ? p.height - 2 : 1), 14) << "corner " << corner;
}

TEST(GodPictures, EachGodIsARenderedFigureStandingOnTheFloorUnlikeTheOthers)
{
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    std::vector<Picture> pictures;
    for (const char *entry : god_entries) {
        SCOPED_TRACE(entry);
        Picture p = picture_of(archive, entry);
        if (!p.pixels)
            continue;
        expect_dark_corners(p);
        FigureSeen s = figure_seen(p);
        EXPECT_GT(s.lit, p.width * p.height / 20) << "a figure, not a speck";
        EXPECT_LT(s.top, 0.4) << "the head in the picture's upper part";
        // Not above the floor; the aura and a long robe's hem spread a little below it.
        EXPECT_GT(s.bottom, GOD_FLOOR_ROW - 0.02) << "the feet on the fight's floor";
        EXPECT_LT(s.bottom, GOD_FLOOR_ROW + 0.1) << "the feet on the fight's floor";
        EXPECT_GT(s.right - s.left, 0.15);
        EXPECT_GT(s.detail, 0.25) << "inner detail";
        pictures.push_back(p);
    }
    for (size_t a = 0; a < pictures.size(); a++)
        for (size_t b = a + 1; b < pictures.size(); b++) {
            const Picture &pa = pictures[a], &pb = pictures[b];
            ASSERT_EQ(pa.width * pa.height, pb.width * pb.height);
            double difference = 0;
            for (size_t i = 0; i < static_cast<size_t>(pa.width) * pa.height * 4; i++)
                difference += std::abs(pa.pixels[i] - pb.pixels[i]);
            EXPECT_GT(difference / (pa.width * pa.height * 3.0), 8.0) << god_entries[a] << " against " << god_entries[b];
        }
    for (Picture &p : pictures)
        picture_free(&p);
    archive_close(archive);
}

// The frames of one effect's figures play one after another on the same quad: the feet stay
// on one row, so the figure does not jump as the frames change. The hoplites march toward
// picture right (the summoner's facing, as the fight mirrors it) and thrust that way.
TEST(GodPictures, TheHoplitesAndTheFuriesAreRenderedFiguresOnOneFooting)
{
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    struct Frames {
        const char *const *entries;
        int count;
    };
    const Frames sets[] = {{soldier_entries, static_cast<int>(std::size(soldier_entries))},
                           {fury_entries, static_cast<int>(std::size(fury_entries))}};
    for (const Frames &set : sets) {
        double first_bottom = -1;
        for (int i = 0; i < set.count; i++) {
            SCOPED_TRACE(set.entries[i]);
            Picture p = picture_of(archive, set.entries[i]);
            if (!p.pixels)
                continue;
            expect_dark_corners(p);
            FigureSeen s = figure_seen(p);
            EXPECT_GT(s.lit, p.width * p.height / 30);
            EXPECT_GT(s.detail, 0.25) << "inner detail";
            if (first_bottom < 0)
                first_bottom = s.bottom;
            EXPECT_NEAR(s.bottom, first_bottom, 0.04) << "the feet on the first frame's row";
            if (set.entries[i] == soldier_entries[4]) {
                EXPECT_GT(s.right - 0.5, 0.5 - s.left) << "the thrust goes toward picture right";
            }
            picture_free(&p);
        }
    }
    archive_close(archive);
}

// The pictures the effects wrap round a figure: Hades' ghosts on his cone and the faces of
// Fear and Dread on the curse's masks are painted and shaded, the light on them running
// through many tones as it does on a face or a wisp, not one flat tone of clip art; the
// ghosts are pale things on the dark, to be seen added over the fight, and the masks glare
// and bare their teeth in bone white.
TEST(GodPictures, TheGhostsAndTheMasksOfFearAreShadedShapes)
{
    struct Case {
        const char *entry;
        double pale_share;   // of the picture, pale and bright: the ghosts' mist, the masks' eyes and teeth
    };
    const Case cases[] = {{"divine/fantasmas.jpg", 0.03}, {"divine/fobos.jpg", 0.006}};
    constexpr int LIT = 60, PALE = 150, TONE_STEP = 16, MIN_TONES = 5;
    constexpr double TONE_SHARE = 0.04;
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        Picture p = picture_of(archive, c.entry);
        if (!p.pixels)
            continue;
        int pale = 0, lit = 0, tones[256 / TONE_STEP] = {};
        for (int y = 0; y < p.height; y++)
            for (int x = 0; x < p.width; x++) {
                const u8 *q = &p.pixels[(static_cast<size_t>(y) * p.width + x) * 4];
                const int l = picture_luma(p, x, y), spread = std::max({q[0], q[1], q[2]}) - std::min({q[0], q[1], q[2]});
                if (l <= LIT)
                    continue;
                lit++;
                tones[l / TONE_STEP]++;
                pale += l > PALE && spread < 70;
            }
        // A tone counts where a share of the shape has it: edges alone make no shading.
        const int shaded = static_cast<int>(std::count_if(std::begin(tones), std::end(tones),
                                                          [lit](int n) { return n > lit * TONE_SHARE; }));
        EXPECT_GE(shaded, MIN_TONES) << "shaded, not flat";
        EXPECT_GE(pale, c.pale_share * p.width * p.height) << "pale shapes";
        EXPECT_GT(lit, p.width * p.height / 10);
        picture_free(&p);
    }
    archive_close(archive);
}

// Atalanta's volley flies down toward the opponent, and the fight draws each arrow's picture
// as painted for a summoner facing +x: the arrow lies along the picture's diagonal with its
// head at the bottom right, narrowing to the point, and its fletching at the top left, spread
// wide behind the nock: one head, not two.
TEST(GodPictures, ArtemisArrowHasItsHeadDownThePathAndItsFeathersBehind)
{
    constexpr int LIT = 80;
    constexpr double END_SHARE = 0.08;   // of the arrow's length, at each end
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    Picture p = picture_of(archive, "divine/flecha1.jpg");
    ASSERT_NE(p.pixels, nullptr);
    // Along the path (top left to bottom right) and across it, in picture fractions.
    std::vector<std::pair<double, double>> lit;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            if (picture_luma(p, x, y) > LIT) {
                const double u = (x + 0.5) / p.width, v = (y + 0.5) / p.height;
                lit.push_back({(u + v) / std::sqrt(2.0), (u - v) / std::sqrt(2.0)});
            }
    ASSERT_FALSE(lit.empty());
    double first = 1e9, last = -1e9;
    for (const auto &l : lit)
        first = std::min(first, l.first), last = std::max(last, l.first);
    const double end = (last - first) * END_SHARE;
    double back_lo = 1e9, back_hi = -1e9, front_lo = 1e9, front_hi = -1e9;
    for (const auto &l : lit) {
        if (l.first < first + end)
            back_lo = std::min(back_lo, l.second), back_hi = std::max(back_hi, l.second);
        if (l.first > last - end)
            front_lo = std::min(front_lo, l.second), front_hi = std::max(front_hi, l.second);
    }
    EXPECT_GT(last - first, 0.8) << "the arrow spans the picture's diagonal";
    EXPECT_GT(back_hi - back_lo, 0.08) << "fletching spread behind the nock";
    EXPECT_GT(back_hi - back_lo, 2.0 * (front_hi - front_lo)) << "the head's point, not a second head, at the front";
    picture_free(&p);
    archive_close(archive);
}

// The Moirai's thread and Aphrodite's girdle are added over the fight, where black is nothing:
// the thread's picture is lit all over, so the thin thread shows unbroken along its length,
// never as dashes; the girdle's beads wear theirs from pole to pole, lit at the middle and
// fading to black at both poles, so each bead reads round rather than as a flat disc.
TEST(GodPictures, TheThreadShowsUnbrokenAndTheGirdlesBeadsRound)
{
    constexpr int THREAD_DARKEST = 90, POLE_DARK = 25, MIDDLE_LIT = 100;
    constexpr double DARK_SHARE = 0.02;
    picture_library_start();
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr) << "run the data builder (make test does)";
    Picture thread = picture_of(archive, "divine/hilo.jpg");
    ASSERT_NE(thread.pixels, nullptr);
    int dark = 0;
    for (int y = 0; y < thread.height; y++)
        for (int x = 0; x < thread.width; x++)
            dark += picture_luma(thread, x, y) < THREAD_DARKEST;
    EXPECT_LT(dark, DARK_SHARE * thread.width * thread.height) << "gaps along the thread";
    picture_free(&thread);
    Picture girdle = picture_of(archive, "divine/cinturon.jpg");
    ASSERT_NE(girdle.pixels, nullptr);
    EXPECT_LT(row_luma(girdle, 1), POLE_DARK) << "the top pole";
    EXPECT_LT(row_luma(girdle, girdle.height - 2), POLE_DARK) << "the bottom pole";
    EXPECT_GT(row_luma(girdle, girdle.height / 2), MIDDLE_LIT) << "the middle";
    picture_free(&girdle);
    archive_close(archive);
}
