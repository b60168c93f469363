// The sheet of every picture the archive holds, beside the contact sheets
// (figure-sheets/pictures-<page>.jpg): each picture decoded as the game decodes it, fitted into
// a common cell over a checkerboard (where it is cut out by alpha the squares show through),
// its name under it, the cells grouped under a heading per folder. A placeholder shows among
// the drawn pictures at a glance. figure-sheets/pictures.txt says where each entry's picture
// lies on which page, for the tests.
#include "tools/databuild/databuild.h"

#include "engine/engine.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int SHEET_THUMB = 112;                           // the picture's cell, its longer side fitted to it
constexpr int SHEET_CELL_W = 128, SHEET_CELL_H = 132;      // with the margin and the name under it
constexpr int SHEET_COLUMNS = 16;
constexpr int SHEET_HEADING = 26;                          // a folder's heading band
constexpr int SHEET_MAX_HEIGHT = 4096;                     // what the game's own decoder reads
constexpr int SHEET_NAME_PIXELS = 11, SHEET_HEADING_PIXELS = 16;
constexpr int SHEET_CHECKER = 8;
constexpr int SHEET_JPEG_QUALITY = 88;

struct SheetPicture {
    std::string folder, name;   // "tebas", "tebas_06.jpg"
    const Bytes *bytes;
};

// Where one picture went: its page and its box on it.
struct SheetPlace {
    std::string entry;
    int page, x, y, w, h;
};

bool is_picture(const std::string &name)
{
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && (name.substr(dot) == ".jpg" || name.substr(dot) == ".tga");
}

std::vector<SheetPicture> sheet_pictures()
{
    std::vector<SheetPicture> out;
    for (const ZipEntry &e : archive_entries) {
        if (!is_picture(e.name))
            continue;
        const size_t slash = e.name.rfind('/');
        out.push_back({slash == std::string::npos ? "" : e.name.substr(0, slash),
                       slash == std::string::npos ? e.name : e.name.substr(slash + 1), &e.bytes});
    }
    std::sort(out.begin(), out.end(), [](const SheetPicture &a, const SheetPicture &b) {
        return a.folder != b.folder ? a.folder < b.folder : a.name < b.name;
    });
    return out;
}

std::string entry_of(const SheetPicture &p)
{
    return p.folder.empty() ? p.name : p.folder + "/" + p.name;
}

// The picture as texture_load decodes it: ".jpg" as JPEG, anything else as TGA.
bool sheet_decode(const SheetPicture &p, Picture *out)
{
    const Bytes &b = *p.bytes;
    return texture_name_is_jpeg(p.name.c_str()) ? jpeg_decode(b.data(), b.size(), out)
                                                : tga_decode(b.data(), b.size(), out);
}

// The picture fitted into (x0, y0, w, h) on the page, each page pixel the mean of the picture
// pixels under it, laid over a checkerboard by its alpha.
void thumb_paint(PaintCanvas &page, const Picture &p, int x0, int y0, int w, int h)
{
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const int sx0 = x * p.width / w, sx1 = std::max(sx0 + 1, (x + 1) * p.width / w);
            const int sy0 = y * p.height / h, sy1 = std::max(sy0 + 1, (y + 1) * p.height / h);
            f32 sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; sy++)
                for (int sx = sx0; sx < sx1; sx++)
                    for (int c = 0; c < 4; c++)
                        sum[c] += p.pixels[(static_cast<size_t>(sy) * p.width + sx) * 4 + c];
            const f32 n = static_cast<f32>((sx1 - sx0) * (sy1 - sy0)) * 255.0f;
            const bool light = ((x / SHEET_CHECKER) + (y / SHEET_CHECKER)) & 1;
            const PaintColour under = light ? paint_rgb(150, 150, 150) : paint_rgb(100, 100, 100);
            const PaintColour colour = {sum[0] / n, sum[1] / n, sum[2] / n, 1.0f};
            paint_pixel(page, x0 + x, y0 + y) = paint_mix(under, colour, sum[3] / n);
        }
}

// Text centred on x_mid, shrunk until it fits `width`.
void caption_paint(PaintCanvas &page, int x_mid, int baseline, int width, int pixels, const std::string &text,
                   PaintColour colour)
{
    for (; pixels > 6; pixels--) {
        PaintCanvas scratch = paint_canvas(1, 1, colour);
        if (font_text_paint(scratch, 0, 0, pixels, text.c_str(), colour) <= width)
            break;
    }
    PaintCanvas scratch = paint_canvas(1, 1, colour);
    const int used = font_text_paint(scratch, 0, 0, pixels, text.c_str(), colour);
    font_text_paint(page, x_mid - used / 2, baseline, pixels, text.c_str(), colour);
}

// The rows a folder takes on a page: its heading and its rows of cells.
int folder_height(int count)
{
    return SHEET_HEADING + (count + SHEET_COLUMNS - 1) / SHEET_COLUMNS * SHEET_CELL_H;
}

struct Folder {
    size_t first, count;
};

std::vector<Folder> sheet_folders(const std::vector<SheetPicture> &pictures)
{
    std::vector<Folder> out;
    for (size_t i = 0; i < pictures.size(); i++)
        if (out.empty() || pictures[i].folder != pictures[out.back().first].folder)
            out.push_back({i, 1});
        else
            out.back().count++;
    return out;
}

// One folder's heading and cells from row y of the page; false when a picture does not decode.
bool folder_paint(PaintCanvas &page, int page_number, int y, const std::vector<SheetPicture> &pictures,
                  const Folder &f, std::vector<SheetPlace> *places)
{
    paint_rect(page, 0, y + 2, page.w, y + SHEET_HEADING - 2, paint_rgb(60, 60, 80), 1.0f);
    font_text_paint(page, 8, y + SHEET_HEADING - 8, SHEET_HEADING_PIXELS,
                    (pictures[f.first].folder + "/").c_str(), paint_rgb(255, 235, 170));
    y += SHEET_HEADING;
    for (size_t k = 0; k < f.count; k++) {
        const SheetPicture &sp = pictures[f.first + k];
        Picture p{};
        if (!sheet_decode(sp, &p)) {
            fprintf(stderr, "databuild: %s does not decode as the game reads it\n", entry_of(sp).c_str());
            return false;
        }
        const int cx = static_cast<int>(k % SHEET_COLUMNS) * SHEET_CELL_W, cy = y + static_cast<int>(k / SHEET_COLUMNS) * SHEET_CELL_H;
        const int longer = std::max(p.width, p.height);
        const int w = std::max(1, p.width * SHEET_THUMB / longer), h = std::max(1, p.height * SHEET_THUMB / longer);
        const int x0 = cx + (SHEET_CELL_W - w) / 2, y0 = cy + 4 + (SHEET_THUMB - h) / 2;
        thumb_paint(page, p, x0, y0, w, h);
        picture_free(&p);
        caption_paint(page, cx + SHEET_CELL_W / 2, cy + SHEET_THUMB + 16, SHEET_CELL_W - 4, SHEET_NAME_PIXELS, sp.name,
                      paint_rgb(230, 230, 230));
        places->push_back({entry_of(sp), page_number, x0, y0, w, h});
    }
    return true;
}

bool page_write(const PaintCanvas &page, const std::string &path)
{
    Bytes jpeg;
    if (!jpeg_write(jpeg, page.w, page.h, paint_bytes(page).data(), SHEET_JPEG_QUALITY) || !file_write(path.c_str(), jpeg)) {
        fprintf(stderr, "databuild: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool index_write(const std::vector<SheetPlace> &places, const std::string &path)
{
    std::string text = "# entry page x y width height: where each picture lies on pictures-<page>.jpg\n";
    for (const SheetPlace &p : places) {
        char line[256];
        snprintf(line, sizeof line, "%s %d %d %d %d %d\n", p.entry.c_str(), p.page, p.x, p.y, p.w, p.h);
        text += line;
    }
    if (!file_write(path.c_str(), Bytes(text.begin(), text.end()))) {
        fprintf(stderr, "databuild: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int picture_sheet_write(const char *data_dir)
{
    picture_library_start();
    const std::string folder = std::string(data_dir) + "/../figure-sheets";
    mkdir(folder.c_str(), 0755);
    const std::vector<SheetPicture> pictures = sheet_pictures();
    const std::vector<Folder> folders = sheet_folders(pictures);
    std::vector<SheetPlace> places;
    // Pages filled folder by folder: a folder never splits across two pages.
    size_t next = 0;
    for (int page_number = 1; next < folders.size(); page_number++) {
        size_t end = next;
        int height = 0;
        while (end < folders.size() && (end == next || height + folder_height(static_cast<int>(folders[end].count)) <= SHEET_MAX_HEIGHT))
            height += folder_height(static_cast<int>(folders[end++].count));
        PaintCanvas page = paint_canvas(SHEET_COLUMNS * SHEET_CELL_W, std::min(height, SHEET_MAX_HEIGHT), paint_rgb(30, 30, 36));
        int y = 0;
        for (size_t f = next; f < end; f++) {
            if (!folder_paint(page, page_number, y, pictures, folders[f], &places))
                return 0;
            y += folder_height(static_cast<int>(folders[f].count));
        }
        if (!page_write(page, folder + "/pictures-" + std::to_string(page_number) + ".jpg"))
            return 0;
        next = end;
    }
    return index_write(places, folder + "/pictures.txt") ? 1 : 0;
}
