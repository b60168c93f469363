// The story screens' pictures: the opening story's, the character and faction endings', each
// rendered from its scene row (story_intro_scenes.cpp, story_ending_scenes.cpp,
// story_faction_scenes.cpp) into the frame its quad shows (story_frames.cpp); the two logos
// before the opening story (struck in relief, paint_reliefs.cpp); and the storyboard sheets
// beside the data set.
#include "tools/databuild/databuild.h"

#include "tools/databuild/pictures/story_frames.h"
#include "tools/databuild/pictures/vase_painting.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <utility>

// Where each story picture's cast fell on it, as the pictures are made.
static std::string story_casts;

// The picture of an entry, rendered from its scene row. A character ending's picture
// (`ending`) keeps the rows above its window dark for the line offering a profile.
static bool story_picture(const char *entry, bool ending, PaintCanvas *out)
{
    const SceneRow *row = story_scene_row(entry);
    if (!row) {
        fprintf(stderr, "databuild: the story shows %s, but no scene table has a row for it\n", entry);
        return false;
    }
    const StoryQuadShape &shape = story_shape(entry);
    SceneWindow cast = {};
    std::vector<SceneFigureFell> figures;
    if (!story_scene_picture(row, shape, ending, out, &cast, &figures))
        return false;
    char line[256];
    snprintf(line, sizeof line, "%s %d %d %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %d %d %d", entry, out->w, out->h, shape.frame.u0,
             shape.frame.u1, shape.frame.v0, shape.frame.v1, cast.u0, cast.u1, cast.v0, cast.v1, shape.frame.ground,
             row->framing, static_cast<int>(figures.size()));
    story_casts += line;
    for (const SceneFigureFell &f : figures) {
        snprintf(line, sizeof line, " %d %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.3f", f.who, f.body.u0, f.body.u1, f.body.v0,
                 f.body.v1, f.head.u0, f.head.u1, f.head.v0, f.head.v1, f.head_seen);
        story_casts += line;
    }
    story_casts += "\n";
    return true;
}

static int add_canvas(const char *entry, const PaintCanvas &c, bool jpeg)
{
    Bytes out = jpeg ? vase_jpeg(c) : vase_tga(c);
    if (out.empty()) {
        fprintf(stderr, "databuild: cannot encode %s\n", entry);
        return 0;
    }
    archive_add(entry, out);
    return 1;
}

// The character endings' pictures are the JPEG ones.
static int add_picture(const char *entry)
{
    bool jpeg = strstr(entry, ".jpg") != nullptr;
    PaintCanvas c;
    return story_picture(entry, jpeg, &c) && add_canvas(entry, c, jpeg);
}

// Two half quads side by side showing one picture: made whole for both, then cut, so the
// ground and the figures run on across the join, and the two halves match at the cut.
static int add_halves(const char *left, const char *right)
{
    PaintCanvas whole;
    if (!story_picture(left, false, &whole))
        return 0;
    int half = whole.w / 2;
    const StoryFrame &frame = story_shape(left).frame;
    const SceneFinishReach faded = scene_finish_reach(frame.panel, frame.seen);
    PaintCanvas halves[2] = {paint_canvas(half, whole.h, {0, 0, 0, 1}), paint_canvas(half, whole.h, {0, 0, 0, 1})};
    for (int y = 0; y < whole.h; y++) {
        for (int x = 0; x < half * 2; x++)
            paint_pixel(halves[x / half], x % half, y) = paint_pixel(whole, x, y);
        // A half's picture wraps round as the game draws it: its outer column blends into its
        // edge at the cut, so it takes the cut's colour; an outer side faded into the black
        // keeps its dark column, or it would stand as a bright line there (the cut takes
        // only a sliver of it).
        if (faded.left <= 0.0f)
            paint_pixel(halves[0], 0, y) = paint_pixel(halves[0], half - 1, y);
        if (faded.right <= 0.0f)
            paint_pixel(halves[1], half - 1, y) = paint_pixel(halves[1], 0, y);
    }
    return add_canvas(left, halves[0], false) && add_canvas(right, halves[1], false);
}

// figure-sheets/story-casts.txt beside the data set: for every story picture its size, the
// window its cast was framed into, where the cast fell (0..1 across and down), its ground
// (StoryGround), how much of its cast it frames (SceneFraming) and, for each figure, who it is (SceneWho), where it and its head fell and the
// share of its head nothing else in the picture hides, for the tests of the story's composition.
static bool story_casts_write(const char *data_dir)
{
    std::string folder = std::string(data_dir) + "/../figure-sheets";
    mkdir(folder.c_str(), 0755);
    std::string path = folder + "/story-casts.txt";
    Bytes bytes(story_casts.begin(), story_casts.end());
    if (!file_write(path.c_str(), bytes)) {
        fprintf(stderr, "databuild: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int build_story(const char *data_dir)
{
    story_casts = "# entry width height window-u0 u1 v0 v1 cast-u0 u1 v0 v1 ground framing figures, then each figure's who u0 u1 v0 v1 head-u0 u1 v0 v1 head-seen\n";
    // Every story picture has a quad shape; the opening story's forge and Atropos are one
    // picture in two halves, its shape the whole picture's.
    for (const StoryQuadShape &shape : story_quad_shapes()) {
        const char *entry = shape.entry;
        bool made = strcmp(entry, STORY_HALF_LEFT) == 0 ? add_halves(entry, STORY_HALF_RIGHT) : add_picture(entry);
        if (!made)
            return 0;
    }
    // The logos are drawn whole on their own rectangles, not on story quads.
    Bytes maker = vase_jpeg(paint_owl_coin(STORY_PICTURE_SIZE));
    Bytes logo = vase_jpeg(paint_bull_mark(STORY_PICTURE_SIZE));
    if (maker.empty() || logo.empty()) {
        fprintf(stderr, "databuild: cannot encode the logos\n");
        return 0;
    }
    archive_add("titulo/intro_brisvale.jpg", maker);
    archive_add("titulo/logov.jpg", logo);
    return story_casts_write(data_dir) && story_sheets_write(data_dir);
}
