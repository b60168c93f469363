// scene_render.h: a row of a scene table (scene.h) rendered into a picture with the game's own
// model and arena drawing: the backdrop, the props, the posed cast, framed for the part of the
// picture the screen shows; used by the story and gallery picture files of
// tools/databuild/pictures/.
#pragma once

#include "tools/databuild/figures/figure_render.h"
#include "tools/databuild/pictures/scene.h"

#include <vector>

// The part of a picture the screen shows, 0..1 across and down it.
struct SceneWindow {
    f32 u0, u1, v0, v1;
};
constexpr SceneWindow SCENE_WHOLE = {0.0f, 1.0f, 0.0f, 1.0f};

// Where one figure of a row fell on its picture: who it is (SceneWho), its own bounds and its
// head's (the tallest of the Hydra's), 0..1 across and down the picture.
struct SceneFigureFell {
    u8 who;
    SceneWindow body, head;
    f32 head_seen;   // of its heads' pixels, the share nothing of the picture stands in front of, 0..1
};

// Renders the row into width x height RGBA bytes, rows from the top (at most
// FIGURE_RENDER_MAX a side), its cast framed into the window. `clear` leaves the backdrop out
// whatever the row says, as BACKDROP_CLEAR does: alpha 0 off the figures and props. `cast`,
// when given, is where the cast's bounds fell on the picture (0..1 across and down it; a point
// in the middle for a row with no one in it); `figures`, when given, where each figure and its
// head fell, in the order of the row's cast. False after a message when a figure, a prop or an
// arena cannot be read.
bool scene_render(const SceneRow *row, int width, int height, const SceneWindow *window, bool clear,
                  std::vector<u8> *rgba, SceneWindow *cast = nullptr, std::vector<SceneFigureFell> *figures = nullptr);

// The framing's faults, each said on stderr as the pictures are made and each failing the build:
// a cast that runs past the part of its picture the screen shows at the row's own camera (a
// thread drawn across a figure is the mesh test's, scene_overlap.h). `scene_cast_past` names
// the side the cast (0..1 across and down the picture) runs past the window w by more than a
// corner's slack, or null; `scene_framing_all_clear`, whether no picture of this run was at
// fault (saying how many were when not).
const char *scene_cast_past(const SceneWindow &cast, const SceneWindow &w);
bool scene_framing_all_clear();

// The edges of a picture that the screen shows against black (a panel beside black, a
// portrait on its own), as the story's scripts show them, finished in the story's one style:
// a soft vignette into the black. A picture of figures alone on black gets, with any of them,
// a soft pool of light behind its figures in place of the edges.
enum ScenePanel : u8 {
    PANEL_NONE = 0,
    PANEL_LEFT = 1,
    PANEL_RIGHT = 2,
    PANEL_SIDES = 3,
    PANEL_TOP = 4,
    PANEL_BOTTOM = 8,
    PANEL_ALL = 15
};

constexpr f32 SCENE_FINISH_REACH = 0.14f;   // the fade's reach from a finished edge, of the picture's side

// How far in from each of a picture's edges its finish darkens it, of its side (0: not at
// all): at most SCENE_FINISH_REACH from an edge the panel flags name, and never into `rest`,
// the part of it the screen shows at rest (scene_finish.cpp).
struct SceneFinishReach {
    f32 left, right, top, bottom;
};
SceneFinishReach scene_finish_reach(u8 panel, const SceneWindow &rest);

// Finishes the edges of a rendered picture (width x height RGBA, rows from the top) that the
// panel flags name: an opaque picture fades to black toward them over the reach
// scene_finish_reach gives for `rest`; a clear one (alpha 0 off its figures) gets a soft pool
// of light behind its figures, centred on the window, fading out before its edges
// (scene_finish.cpp; called by story_frames.cpp).
void scene_panel_finish(std::vector<u8> *rgba, int width, int height, u8 panel, bool clear, const SceneWindow &window,
                        const SceneWindow &rest);

// A throne's dais, in the units of the figure it is sized to: an enthroned figure sits on
// its throne with its feet on the dais (scene_props.cpp builds the throne to this measure).
constexpr f32 SCENE_THRONE_DAIS = 1.5f;
constexpr f32 SCENE_THRONE_FOOTING = 1.6f;   // where the seated figure's feet stand, just over the dais

// A prop (SceneProp) as a small model in the offscreen context, its foot at its origin; the
// caller frees it with figure_render_free.
bool scene_prop_load(int prop, FigureModel *out);
