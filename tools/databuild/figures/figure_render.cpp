// Offscreen pictures of the figures: the builder has no window, so the game's model drawer
// runs in a surfaceless EGL context and the picture is read back from its pbuffer.
#include "tools/databuild/figures/figure_render.h"

#include "arenas/arenas.h"
#include "characters/characters.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <unistd.h>

constexpr int RENDER_SUPERSAMPLE = 2;   // drawn at this many times the picture's size, then averaged
constexpr int RENDER_SURFACE = FIGURE_RENDER_MAX * RENDER_SUPERSAMPLE;
constexpr f32 RENDER_NEAR = 0.5f, RENDER_FAR = 500.0f;

static bool egl_context_make()
{
    auto get_platform_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_platform_display)
        return false;
    EGLDisplay display = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major, minor;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return false;
    const EGLint config_attributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
        EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count < 1 || !eglBindAPI(EGL_OPENGL_API))
        return false;
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    const EGLint surface_attributes[] = {EGL_WIDTH, RENDER_SURFACE, EGL_HEIGHT, RENDER_SURFACE, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surface_attributes);
    return context != EGL_NO_CONTEXT && surface != EGL_NO_SURFACE &&
           eglMakeCurrent(display, surface, surface, context);
}

// Whether the context has the second texture unit the arenas' own pictures are drawn with.
static bool two_units;

// The engine's capability globals as its start-up would set them: full-size 32-bit textures,
// one texture unit (the portraits need no reflections or wounds). The second unit's entry
// points are found as the start-up finds them, for the arenas' own pictures to switch it on.
static void render_caps_set()
{
    two_units = gl_multitexture_init();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    gl_max_texture_size = largest;
    texture_detail = 1;
    texture_colour_depth = 1;
    has_multitexture = 0;
    has_tex_env_add = 0;
    tex_env_combine = 1;
}

bool figure_render_start()
{
    static int started = -1;
    if (started >= 0)
        return started == 1;
    started = egl_context_make() && masked_polys_alloc();
    if (!started) {
        fprintf(stderr, "databuild: no offscreen GL context (EGL surfaceless) for the figures' pictures\n");
        return false;
    }
    picture_library_start();
    render_caps_set();
    return true;
}

void figure_source_of(int id, int alternate, FigureSource *source)
{
    *source = {};
    const CharacterModule *module = character_modules[id];
    for (int i = 0; i < module->load_step_count; i++) {
        const LoadStep *step = &module->load_steps[i];
        if (step->kind == LOAD_MODEL && !source->model)
            source->model = step->entry;
        else if (step->kind == LOAD_SKELETON)
            source->skeleton = step->entry;
        else if (step->kind == LOAD_SKIN && step->index >= 0 && step->index < FIGURE_RENDER_SKINS)
            source->skins[step->index] = alternate && step->alt_entry ? step->alt_entry : step->entry;
    }
}

static const ZipEntry *entry_named(const std::vector<ZipEntry> &entries, const char *name)
{
    for (const ZipEntry &entry : entries)
        if (strcasecmp(entry.name.c_str(), name) == 0)
            return &entry;
    return nullptr;
}

// The game reads figures and arenas from an archive, so the named entries go into a scratch
// archive of their own, which the game's readers then open. Null names are skipped.
static ArchiveHandle scratch_archive(const char *const *names, int count, const std::vector<ZipEntry> &entries,
                                     std::string *path)
{
    std::vector<ZipEntry> picked;
    for (int i = 0; i < count; i++) {
        const ZipEntry *entry = names[i] ? entry_named(entries, names[i]) : nullptr;
        if (entry)
            picked.push_back(*entry);
    }
    char scratch[] = "/tmp/tavrosk-figure-XXXXXX";
    int fd = mkstemp(scratch);
    if (fd < 0)
        return nullptr;
    close(fd);
    *path = scratch;
    if (!zip_write(scratch, picked))
        return nullptr;
    return archive_open(scratch);
}

bool figure_render_load(FigureModel *figure, const FigureSource *source, const std::vector<ZipEntry> &entries)
{
    *figure = {};
    std::string path;
    const char *names[2 + FIGURE_RENDER_SKINS] = {source->model, source->skeleton};
    memcpy(names + 2, source->skins, sizeof source->skins);
    ArchiveHandle archive = scratch_archive(names, 2 + FIGURE_RENDER_SKINS, entries, &path);
    if (archive) {
        figure->model = source->model ? model_load(archive, source->model) : nullptr;
        if (figure->model && source->skeleton && !skeleton_load(&figure->skeleton, archive, source->skeleton))
            skeleton_bones_free(&figure->skeleton);
        for (int i = 0; i < FIGURE_RENDER_SKINS; i++)
            if (source->skins[i])
                figure->skins[i] = texture_load(archive, source->skins[i], TEXTURE_MIPMAP_RGBA);
        archive_close(archive);
    }
    if (!path.empty())
        unlink(path.c_str());
    if (!figure->model || figure->skeleton.bone_count == 0) {
        fprintf(stderr, "databuild: cannot read the figure %s\n", source->model ? source->model : "(none)");
        figure_render_free(figure);
        return false;
    }
    figure_render_pose(figure, 0);
    return true;
}

void figure_render_pose(FigureModel *figure, int key)
{
    Skeleton *skeleton = &figure->skeleton;
    skeleton->key_from = skeleton->key_to = static_cast<i16>(key);
    skeleton->phase = 0.0f;
    model_skin(figure->model, skeleton);
}

void figure_render_bounds(const FigureModel *figure, f32 lo[3], f32 hi[3])
{
    const Model *model = figure->model;
    for (int k = 0; k < 3; k++) {
        lo[k] = 1e9f;
        hi[k] = -1e9f;
    }
    for (u32 v = 0; v < model->vertex_count; v++)
        for (int k = 0; k < 3; k++) {
            lo[k] = std::fmin(lo[k], model->pos[v][k]);
            hi[k] = std::fmax(hi[k], model->pos[v][k]);
        }
}

// Light 0 as the shot says, from a fixed direction in world space (sent after the view).
static void shot_light(const FigureShot *shot, StageLight *light)
{
    *light = {};
    f32 length = std::sqrt(shot->light[0] * shot->light[0] + shot->light[1] * shot->light[1] +
                           shot->light[2] * shot->light[2]);
    for (int k = 0; k < 3; k++) {
        light->light0_ambient[k] = shot->ambient;
        light->light0_diffuse[k] = shot->diffuse;
        light->light0_position[k] = length > 0.0f ? shot->light[k] / length : 0.0f;
    }
    light->light0_ambient[3] = light->light0_diffuse[3] = 1.0f;
    const f32 none[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_AMBIENT, light->light0_ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light->light0_diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    glEnable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
    glEnable(GL_LIGHTING);
}

static f32 shot_aspect(const FigureShot *shot)
{
    return static_cast<f32>(shot->width) / static_cast<f32>(shot->height);
}

// The GL state the game's figure drawing starts from, on a clear ground; `aspect` is the
// view's width to height.
static void shot_begin(const FigureShot *shot, int width, int height, f32 aspect)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(shot->fov_y, aspect, RENDER_NEAR, RENDER_FAR);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_view_set(shot->eye, shot->centre, 1.0f);
}

// Averages each RENDER_SUPERSAMPLE square of the read-back (rows from the bottom) into one
// pixel of the picture (rows from the top). Colour is weighted by coverage, so the figure's
// edge does not darken toward the clear ground.
static void shot_average(const std::vector<u8> &big, int width, int height, std::vector<u8> *rgba)
{
    constexpr int S = RENDER_SUPERSAMPLE;
    rgba->assign(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            f32 sum[4] = {};
            for (int sy = 0; sy < S; sy++)
                for (int sx = 0; sx < S; sx++) {
                    const u8 *p = &big[(static_cast<size_t>((height - 1 - y) * S + sy) * width * S + x * S + sx) * 4];
                    f32 a = p[3] / 255.0f;
                    for (int k = 0; k < 3; k++)
                        sum[k] += p[k] * a;
                    sum[3] += a;
                }
            u8 *out = &(*rgba)[(static_cast<size_t>(y) * width + x) * 4];
            for (int k = 0; k < 3; k++)
                out[k] = sum[3] > 0.0f ? static_cast<u8>(std::lround(sum[k] / sum[3])) : 0;
            out[3] = static_cast<u8>(std::lround(sum[3] * 255.0f / (S * S)));
        }
}

// The read-back of the drawn picture, averaged down into rgba.
static void shot_read(const FigureShot *shot, std::vector<u8> *rgba)
{
    int width = shot->width * RENDER_SUPERSAMPLE, height = shot->height * RENDER_SUPERSAMPLE;
    std::vector<u8> big(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, big.data());
    shot_average(big, shot->width, shot->height, rgba);
}

static void shot_figure_draw(const FigureModel *figure, const ModelPlacement *placement, StageLight *light)
{
    const ModelSkin skin = {figure->skins, FIGURE_RENDER_SKINS, 0, 0, 0};
    model_draw(placement, figure->model, &skin, light);
}

void figure_render_draw(const FigureModel *figure, const FigureShot *shot, std::vector<u8> *rgba)
{
    const FigureInScene one = {figure, {0, 0, 0, 0, 0, 0}, 0.0f};
    figure_render_draw_scene(&one, 1, shot, nullptr, rgba);
}

void figure_render_draw_in_arena(const FigureModel *figure, const ModelPlacement *placement, const FigureShot *shot,
                                 const FigureArena *arena, std::vector<u8> *rgba)
{
    const FigureInScene one = {figure, *placement, 0.0f};
    figure_render_draw_scene(&one, 1, shot, arena, rgba);
}

// A soft dark disc on the ground under each figure that casts one, blended over the floor
// already drawn and hidden by the figures' feet (drawn before it, writing depth), so that
// they stand on the ground rather than float over it.
static void shot_shadows_draw(const FigureInScene *figures, int count)
{
    constexpr int SIDES = 24;
    constexpr f32 SHADOW_Z = 0.02f, SHADOW_DARK = 0.7f;
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (int i = 0; i < count; i++) {
        f32 r = figures[i].shadow_radius;
        if (r <= 0.0f)
            continue;
        const ModelPlacement &p = figures[i].placement;
        glBegin(GL_TRIANGLE_FAN);
        glColor4f(0.0f, 0.0f, 0.0f, SHADOW_DARK);
        glVertex3f(p.pos_x, p.pos_y, p.pos_z + SHADOW_Z);
        glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
        for (int k = 0; k <= SIDES; k++) {
            f32 a = 6.2831853f * k / SIDES;
            glVertex3f(p.pos_x + r * std::cos(a), p.pos_y + r * 0.8f * std::sin(a), p.pos_z + SHADOW_Z);
        }
        glEnd();
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
}

// The fight's order: the figures lit (they fill the held-back queue), the arena unlit, their
// shadows on its floor, the sky behind all where the arena has one, then what was held back
// blends over them. Without an arena the ground stays clear (alpha 0) and casts no shadow. With
// no figure, the empty arena as a card with two texture units shows it in the fight:
// lightmapped, with its extra passes. `aspect` is the view's width to height.
static void scene_draw(const FigureInScene *figures, int count, const FigureShot *shot, f32 aspect,
                       const FigureArena *arena, std::vector<u8> *rgba)
{
    shot_begin(shot, shot->width * RENDER_SUPERSAMPLE, shot->height * RENDER_SUPERSAMPLE, aspect);
    StageLight light;
    shot_light(shot, &light);
    masked_count = 0;
    for (int i = 0; i < count; i++)
        shot_figure_draw(figures[i].figure, &figures[i].placement, &light);
    if (arena) {
        // Every picture shows its arena's first frame: water moved on by the pictures drawn
        // before would make a picture's bytes depend on which others were built.
        stage_scroll_u = stage_scroll_v = 0.0f;
        const StageScene scene = {arena->textures, arena->stage, 0, 1.0f};
        glDisable(GL_LIGHTING);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        has_multitexture = count == 0 && two_units ? 255 : 0;
        stage_draw(arena->model, &scene);
        has_multitexture = 0;
        glDisable(GL_BLEND);
        camera_view_load();
        shot_shadows_draw(figures, count);
        if (arena->stage != STAGE_LABYRINTH && arena->stage != STAGE_TEMPLE) {
            glEnable(GL_TEXTURE_2D);
            sky_panorama_draw(&scene);
            camera_view_load();
        }
        glEnable(GL_LIGHTING);
    }
    masked_polys_draw(&light);
    shot_read(shot, rgba);
}

void figure_render_draw_scene(const FigureInScene *figures, int count, const FigureShot *shot, const FigureArena *arena,
                              std::vector<u8> *rgba)
{
    scene_draw(figures, count, shot, shot_aspect(shot), arena, rgba);
}

// Where a see-through texel covers what lies behind it, by its alpha: an alpha-tested one where
// the game draws it at all, a blended one where it is drawn more than half opaque over it.
constexpr f32 BLEND_COVERS = 0.5f;

// How the measure draws a triangle: an opaque one whole; a see-through one by its skin's
// texels, those at or below its level cut away.
static void covering_state_set(const Polygon &polygon)
{
    PassGroup group = pass_group(polygon.pass);
    if (group == PASS_GROUP_OPAQUE) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        return;
    }
    bool cut_out = group == PASS_GROUP_MASKED && model_polygon_alpha_tested(&polygon);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, cut_out ? ALPHA_TEST_LEVEL : BLEND_COVERS);
}

// The triangles of a placed figure that cover what lies behind them, flat white, placed as the
// game's model drawer places it; with `head`, only those a bone of that head moves.
static void covering_triangles_draw(const FigureInScene &item, const FigureHeadBones *head)
{
    const Model *model = item.figure->model;
    glMatrixMode(GL_MODELVIEW);
    camera_view_load();
    placement_apply(&item.placement);
    for (u32 i = 0; i < model->polygon_count; i++) {
        const Polygon &polygon = model->polygons[i];
        if (pass_group(polygon.pass) == PASS_GROUP_NEVER || polygon.corner[0] >= model->vertex_count ||
            polygon.corner[1] >= model->vertex_count || polygon.corner[2] >= model->vertex_count)
            continue;
        if (head && std::find(head->bones, head->bones + head->bone_count, model->bone_a[polygon.corner[0]]) ==
                        head->bones + head->bone_count)
            continue;
        covering_state_set(polygon);
        glBindTexture(GL_TEXTURE_2D, polygon.texture_index < FIGURE_RENDER_SKINS ? item.figure->skins[polygon.texture_index] : 0);
        glBegin(GL_TRIANGLES);
        for (int c = 0; c < 3; c++) {
            glTexCoord2f(polygon.tex_uv[2 * c], polygon.tex_uv[2 * c + 1]);
            glVertex3fv(model->pos[polygon.corner[c]]);
        }
        glEnd();
    }
}

// The texture unit as the measure draws with it: the colour flat white whatever the skin, the
// alpha the skin's, for the alpha test to cut by.
static void covering_unit_set()
{
    static const GLint settings[][2] = {
        {GL_TEXTURE_ENV_MODE, GL_COMBINE},  {GL_COMBINE_RGB, GL_REPLACE},   {GL_SOURCE0_RGB, GL_PRIMARY_COLOR},
        {GL_OPERAND0_RGB, GL_SRC_COLOR},    {GL_COMBINE_ALPHA, GL_REPLACE}, {GL_SOURCE0_ALPHA, GL_TEXTURE},
        {GL_OPERAND0_ALPHA, GL_SRC_ALPHA},
    };
    for (const GLint *setting : settings)
        glTexEnvi(GL_TEXTURE_ENV, setting[0], setting[1]);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// The pixels the colour buffer has lit, at the drawing size.
static int lit_pixels(int width, int height)
{
    std::vector<u8> red(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, red.data());
    return static_cast<int>(std::count_if(red.begin(), red.end(), [](u8 v) { return v > 127; }));
}

// The pixels of a head nothing drawn before stands in front of. The head lies at its own depth
// there and is drawn a hair nearer, so that only what is in front of it hides it.
static int head_in_front(const FigureInScene &item, const FigureHeadBones &head, int width, int height)
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    covering_triangles_draw(item, &head);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    return lit_pixels(width, height);
}

// The arena's depth, as the picture draws it.
static void arena_depth_draw(const FigureArena *arena)
{
    stage_scroll_u = stage_scroll_v = 0.0f;
    const StageScene scene = {arena->textures, arena->stage, 0, 1.0f};
    has_multitexture = 0;
    stage_draw(arena->model, &scene);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void figure_render_heads_seen(const FigureInScene *figures, int count, const FigureShot *shot, const FigureArena *arena,
                              const FigureHeadBones *heads, int head_count, f32 *seen)
{
    int width = shot->width * RENDER_SUPERSAMPLE, height = shot->height * RENDER_SUPERSAMPLE;
    shot_begin(shot, width, height, shot_aspect(shot));
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    // The pictures drawn after the measure find the texture unit as the drawing left it.
    glPushAttrib(GL_TEXTURE_BIT);
    covering_unit_set();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // What its own figure leaves of each head (hair down its back, the neck in its collar) is
    // the whole it can show; the rest of the picture is measured against that.
    std::vector<int> own(head_count);
    for (int h = 0; h < head_count; h++) {
        glClear(GL_DEPTH_BUFFER_BIT);
        covering_triangles_draw(figures[heads[h].figure], nullptr);
        own[h] = head_in_front(figures[heads[h].figure], heads[h], width, height);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < count; i++)
        covering_triangles_draw(figures[i], nullptr);
    glDisable(GL_ALPHA_TEST);
    glPopAttrib();
    if (arena)
        arena_depth_draw(arena);
    glPushAttrib(GL_TEXTURE_BIT);
    covering_unit_set();
    // A head that shows no pixel of its own (turned away, past the picture's edge) is not seen.
    for (int h = 0; h < head_count; h++)
        seen[h] = own[h] > 0 ? static_cast<f32>(head_in_front(figures[heads[h].figure], heads[h], width, height)) / own[h] : 0.0f;
    glDisable(GL_ALPHA_TEST);
    glPopAttrib();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
}

void figure_render_draw_arena(const FigureShot *shot, f32 aspect, const FigureArena *arena, std::vector<u8> *rgba)
{
    scene_draw(nullptr, 0, shot, aspect, arena, rgba);
}

void figure_render_scale(FigureModel *figure, f32 scale)
{
    Model *model = figure->model;
    for (u32 v = 0; v < model->vertex_count; v++)
        for (int k = 0; k < 3; k++)
            model->pos[v][k] *= scale;
}

void figure_render_free(FigureModel *figure)
{
    for (u32 &name : figure->skins)
        if (name)
            glDeleteTextures(1, &name);
    skeleton_bones_free(&figure->skeleton);
    model_free(figure->model);
    *figure = {};
}

bool figure_arena_load(FigureArena *arena, int stage, const std::vector<ZipEntry> &entries)
{
    *arena = {};
    arena->stage = stage;
    const ArenaInfo &info = arena_table[stage];
    std::vector<const char *> names = {info.model_entry, info.skeleton_entry};
    for (int i = 0; i < info.texture_count; i++)
        names.push_back(info.textures[i].entry);
    std::string path;
    ArchiveHandle archive = scratch_archive(names.data(), static_cast<int>(names.size()), entries, &path);
    if (archive) {
        arena->model = model_load(archive, info.model_entry);
        if (arena->model && !skeleton_load(&arena->skeleton, archive, info.skeleton_entry))
            skeleton_bones_free(&arena->skeleton);
        for (int i = 0; i < info.texture_count; i++)
            arena->textures[info.textures[i].slot] = texture_load(archive, info.textures[i].entry, info.textures[i].mode);
        archive_close(archive);
    }
    if (!path.empty())
        unlink(path.c_str());
    if (!arena->model || arena->skeleton.bone_count == 0) {
        fprintf(stderr, "databuild: cannot read the arena %s\n", info.model_entry);
        figure_arena_free(arena);
        return false;
    }
    arena->skeleton.key_from = arena->skeleton.key_to = 0;
    arena->skeleton.phase = 0.0f;
    model_skin(arena->model, &arena->skeleton);
    return true;
}

void figure_arena_free(FigureArena *arena)
{
    for (u32 &name : arena->textures)
        if (name)
            glDeleteTextures(1, &name);
    skeleton_bones_free(&arena->skeleton);
    model_free(arena->model);
    *arena = {};
}
