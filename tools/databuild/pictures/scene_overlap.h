// scene_overlap.h: the scenes' mesh test (scene_overlap.cpp): nothing in a painted picture
// passes through a figure; run by the scene renderer on every picture it draws, its record
// written beside the contact sheets (figure-sheets/scene-overlaps.txt) for the tests.
#pragma once

#include "tools/databuild/figures/figure_render.h"
#include "tools/databuild/pictures/scene.h"

#include <string>
#include <vector>

// What one drawn item of a picture is: a figure (kind: its who) or a prop (kind: its
// SceneProp), and whether the test looks at it (not the ground a figure stands on, not the
// backdrop's far props).
// A throne is its sitter's seat: the two touch all along the seat, and are not tested
// against each other.
struct SceneItemTag {
    bool tested;
    bool figure;
    u8 kind;
    i8 seat_of;     // the item seated on this one, or -1
    f32 scale;      // a figure's scale in the picture
};

// Tests every pair of tested items where one is a figure or a thread, and what each human
// figure holds against its own body; and, seen from `eye` (the picture's camera; null: not
// looked at), every thread against the figures' bodies it would be drawn across. Says on
// stderr which pass through each other, and records the picture's result.
void scene_overlap_check(const char *entry, const FigureInScene *items, const SceneItemTag *tags, int count, const f32 eye[3]);

// Every picture tested in this run, in the order drawn, with a line per pair that meets.
struct SceneOverlapRecord {
    std::string entry;
    std::vector<std::string> hits;
};
const std::vector<SceneOverlapRecord> &scene_overlap_records();

// Whether every picture tested in this run is clear; when not, says on stderr how many are
// not and where their lines are.
bool scene_overlap_all_clear();

// The record beside the contact sheets: a line per picture, "<entry> clear" or one
// "<entry> <what passes through what>" per pair that meets. False when it cannot be written.
bool scene_overlap_write(const std::string &path);
