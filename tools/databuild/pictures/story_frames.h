// story_frames.h: how each story picture is shown (its quad, the window the screen shows,
// the narration rows, its ground) and its picture rendered from its scene row in that frame;
// used by build_story.cpp and the storyboard sheets (story_sheets.cpp).
#pragma once

#include "story/story.h"
#include "tools/databuild/pictures/scene_render.h"

#include <string>
#include <vector>

// A story picture's longer side, pixels: at least this, more where the script shows it larger,
// at most what the offscreen renderer draws.
constexpr int STORY_PICTURE_SIZE = 256;
constexpr int STORY_PICTURE_MAX = 512;

// Where a story picture's scene lies on its texture. A quad larger than the screen, or one
// that slides or drifts, shows only part of its texture: the cast is framed into that part.
enum StoryGround : u8 {
    STORY_GROUND_SCENE = 1,   // a scene, its edges the screen shows against black finished (the numbers stand in story-casts.txt)
    STORY_GROUND_NONE,    // only the figures, the rest transparent: over another picture, or alone on black
    STORY_GROUND_OWN      // drawn over a picture that fades first: the figures on a ground of their own
};
struct StoryFrame {
    f32 u0, u1, v0, v1;       // the window, 0..1 across and down the texture
    f32 shade_v0, shade_v1;   // rows under the narration, darkened (none when v1 <= v0)
    StoryGround ground;
    SceneWindow seen;         // all of it the screen shows once it is in (more shows only while it slides)
    u8 panel;                 // ScenePanel: its edges the screen ever shows against black, finished
};

struct StoryQuadShape {
    const char *entry;
    f32 width, height;        // its quad, story units (two halves: the whole)
    StoryFrame frame;
    int long_side;            // pixels of its longer side
    const char *laid_over;    // STORY_GROUND_OWN: the picture it lies over, whose ground it takes
};

// story_framing.cpp: every story picture's shape and frame, found by playing the story's own
// scripts tick by tick (the opening story, both faction endings, the twelve endings): for each
// picture the part of it the screen shows while the lines it is the picture on top for are
// typed (clipped to the screen, above the narration, below an ending's offer band, and apart
// from the other pictures with figures shown beside it), its narration rows, its size on the
// screen, its ground and the edges of it the screen ever shows with nothing opaque beyond
// them. Made once, on the first call.
const std::vector<StoryQuadShape> &story_quad_shapes();

// The entry's shape; a square picture shown whole for an entry on no listed quad.
const StoryQuadShape &story_shape(const char *entry);

// The picture's size: its quad's shape, the longer side the shape's long_side.
void story_canvas_size(const StoryQuadShape &shape, int *width, int *height);

// The scene row of a story picture (the opening story's, the endings', the faction
// endings'); null while its table has none.
const SceneRow *story_scene_row(const char *entry);

// The row rendered for its quad: the cast framed into the window, the narration rows
// darkened (and the window's top on a character ending's picture, `offer_band`), the edges
// the screen shows against black finished in the story's one style (scene_panel_finish),
// transparent off the figures for a picture of figures only. `cast`, when given, is where the
// cast fell (0..1 across and down), `figures` where each figure did. False after a message.
bool story_scene_picture(const SceneRow *row, const StoryQuadShape &shape, bool offer_band, PaintCanvas *out,
                         SceneWindow *cast = nullptr, std::vector<SceneFigureFell> *figures = nullptr);

// story_sheets.cpp: the screen boards (figure-sheets/screens-<script>.jpg beside the data set),
// every page of every script as the game draws it when its last word is typed, beside its
// lines; after the story's pictures and the fonts are in the archive. False after a message.
bool story_sheets_write(const char *data_dir);
