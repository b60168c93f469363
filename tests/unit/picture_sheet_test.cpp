// The builder's sheet of every picture (figure-sheets/pictures-<page>.jpg with its index
// pictures.txt): every picture entry of the archive, as the game reads it, stands on the sheet
// once, where the index says, and nothing else does.
#include "engine/engine.h"
#include "support/data_set.h"
#include "support/test_paths.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the index puts one entry. listed counts the index lines naming it; once an archive entry
// matches, it is set to -1, so any entry left above -1 is on the sheet only.
struct Place {
    int page, x, y, w, h;
    int listed = 0;
};

// Mean R, G, B of a box of a picture, its alpha laid over the sheet's mid-grey checkerboard.
void mean_colour(const Picture &p, int x0, int y0, int w, int h, bool over_checker, double out[3])
{
    // Alpha a blends each channel with this grey: red 255 at a = 0.5 averages as 255 * 0.5 + 125 *
    // 0.5 = 190.
    constexpr double CHECKER_MEAN = 125.0;
    double sum[3] = {0, 0, 0};
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) {
            // Pixels are four bytes, RGBA, row by row; the size_t cast keeps the offset from
            // overflowing int.
            const u8 *q = &p.pixels[(static_cast<size_t>(y) * p.width + x) * 4];
            // The sheet is already laid over its checkerboard, so with over_checker false every
            // pixel counts as opaque.
            const double a = over_checker ? q[3] / 255.0 : 1.0;
            for (int c = 0; c < 3; c++)
                sum[c] += q[c] * a + CHECKER_MEAN * (1.0 - a);
        }
    for (int c = 0; c < 3; c++)
        out[c] = sum[c] / (static_cast<double>(w) * h);
}

// A missing or empty file leaves pixels null, which the caller asserts against.
Picture page_read(int page)
{
    Picture p{0, 0, nullptr};
    std::ifstream in(test_data_set_dir() + "/figure-sheets/pictures-" + std::to_string(page) + ".jpg", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.empty())
        jpeg_decode(reinterpret_cast<const u8 *>(bytes.data()), bytes.size(), &p);
    return p;
}

}  // namespace

// Each index line gives an entry name, then its page, x, y, w and h; blank lines and lines
// starting with '#' are skipped.
TEST(PictureSheet, ShowsEveryPictureOfTheArchiveOnceWhereItsIndexSays)
{
    constexpr double COLOUR_SLACK = 12.0;   // the sheet's JPEG and the fitting's averaging
    picture_library_start();
    std::map<std::string, Place> places;
    std::ifstream index(test_data_set_dir() + "/figure-sheets/pictures.txt");
    ASSERT_TRUE(index.good()) << "run the data builder (make test does)";
    for (std::string line; std::getline(index, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string entry;
        ASSERT_TRUE(fields >> entry) << line;
        // A repeated name reuses one Place: its later fields overwrite the earlier ones and listed
        // climbs past 1.
        Place &p = places[entry];
        ASSERT_TRUE(fields >> p.page >> p.x >> p.y >> p.w >> p.h) << line;
        p.listed++;
    }
    ArchiveHandle archive = data_set_archive_open();
    ASSERT_NE(archive, nullptr);
    std::map<int, Picture> pages;
    int pictures = 0;
    for (const std::string &entry : archive_names(test_data_archive_path())) {
        // Only names ending in .jpg or .tga count as pictures; an entry with no dot is skipped.
        const size_t dot = entry.rfind('.');
        if (dot == std::string::npos || (entry.substr(dot) != ".jpg" && entry.substr(dot) != ".tga"))
            continue;
        SCOPED_TRACE(entry);
        pictures++;
        auto found = places.find(entry);
        if (found == places.end()) {
            ADD_FAILURE() << "not on the sheet";
            continue;
        }
        Place &place = found->second;
        EXPECT_EQ(place.listed, 1) << "listed once";
        // A second archive entry of the same name would find -1 here and fail the once check.
        place.listed = -1;
        // Each page is decoded once and kept until the end.
        if (!pages.count(place.page))
            pages[place.page] = page_read(place.page);
        const Picture &page = pages[place.page];
        ASSERT_NE(page.pixels, nullptr) << "page " << place.page;
        // The cell must lie inside its page before its pixels are read.
        ASSERT_LE(place.x + place.w, page.width);
        ASSERT_LE(place.y + place.h, page.height);
        Picture p = archive_picture(archive, entry.c_str());
        ASSERT_NE(p.pixels, nullptr);
        double want[3], shown[3];
        mean_colour(p, 0, 0, p.width, p.height, true, want);
        mean_colour(page, place.x, place.y, place.w, place.h, false, shown);
        for (int c = 0; c < 3; c++)
            EXPECT_NEAR(shown[c], want[c], COLOUR_SLACK) << "channel " << c << " of its cell";
        picture_free(&p);
    }
    // Entries still above -1 were never matched by an archive picture.
    for (const auto &[entry, place] : places)
        EXPECT_EQ(place.listed, -1) << entry << " is on the sheet but not in the archive";
    EXPECT_GT(pictures, 0);
    for (auto &[number, page] : pages)
        picture_free(&page);
    archive_close(archive);
}
