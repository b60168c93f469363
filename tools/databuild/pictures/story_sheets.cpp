// The story's screen boards beside the data set (figure-sheets/screens-<script>.jpg): for the
// opening story, each character ending and both faction endings, every page as the player
// sees it when its last word is typed, drawn by the game's own story drawing offscreen (every
// quad at its place and alpha, the narration, an ending's offer band), beside the page's
// lines. The scripts are the game's own, played tick by tick as the game plays them, on the
// pictures just made and with silent tunes.
#include "tools/databuild/pictures/story_frames.h"

#include "tools/databuild/figures/figure_render.h"

#include "engine/engine.h"
#include "frontend/frontend.h"
#include "game/game.h"
#include "story/story.h"

#include <GL/gl.h>
#include <allegro.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

constexpr int SHOT_W = 480, SHOT_H = 360;   // the screen as a 480 x 360 window shows it
constexpr int SHEET_PAD = 8;
constexpr int SHEET_COLUMNS = 2;           // pages side by side, read across then down
constexpr int SHEET_COLUMN_W = SHOT_W + 2 * SHEET_PAD + 520;
constexpr int SHEET_WIDTH = SHEET_COLUMNS * SHEET_COLUMN_W;
constexpr int SHEET_TEXT_X = SHOT_W + 3 * SHEET_PAD;   // from the column's left
constexpr int SHEET_TEXT_PX = 15, SHEET_LINE_H = 20;
constexpr int SHEET_CAPTION_PX = 11, SHEET_CAPTION_H = 16;   // the pictures on show over the lines
constexpr int SHEET_TITLE_PX = 22, SHEET_TITLE_H = 40;
constexpr int SHEET_QUALITY = 88;
constexpr int SHEET_TICKS = 30000;       // more than the longest script takes

// ---- silent tunes ----------------------------------------------------------------------------
// The scripts start their tunes; here they play into nothing.
static AUDIOSTREAM silent_stream;
static u8 silent_buffer[1 << 16];

static AUDIOSTREAM *silent_open(int samples, int stereo, int)
{
    return static_cast<size_t>(samples) * (stereo ? 4 : 2) <= sizeof silent_buffer ? &silent_stream : nullptr;
}
static void *silent_buffer_of(AUDIOSTREAM *) { return silent_buffer; }
static void silent_nothing(AUDIOSTREAM *) {}
static void silent_volume(AUDIOSTREAM *, int) {}
static const AudioSink silent_sink = {silent_open, silent_buffer_of, silent_nothing, silent_nothing, silent_volume};

static const char *const story_tunes[] = {"musica/cinematic1.ogg", "musica/tavrosk2.ogg", "musica/ending.ogg"};

// An archive of the story's pictures and fonts and a short silent tune under each of its tunes' names,
// opened as the game's asset archive; null after a message.
static ArchiveHandle sheet_archive_open(std::string *path)
{
    std::vector<ZipEntry> picked;
    for (const ZipEntry &entry : archive_entries)
        if (!entry.name.compare(0, 6, "intro/") || !entry.name.compare(0, 8, "finales/") || !entry.name.compare(0, 7, "titulo/") ||
            !entry.name.compare(0, 5, "misc/"))
            picked.push_back(entry);
    std::vector<i16> quiet(11025, 0);
    Bytes ogg;
    if (!ogg_write(ogg, quiet.data(), static_cast<u32>(quiet.size()), 1, 22050, 0.0f))
        return nullptr;
    for (const char *tune : story_tunes)
        picked.push_back({tune, ogg});
    char scratch[] = "/tmp/tavrosk-story-XXXXXX";
    int fd = mkstemp(scratch);
    if (fd < 0)
        return nullptr;
    close(fd);
    *path = scratch;
    return zip_write(scratch, picked) ? archive_open(scratch) : nullptr;
}

// ---- one page ----------------------------------------------------------------------------------
// A page of a script as the screen shows it when its last word is typed.
struct BoardPage {
    std::vector<std::string> lines;   // the page's lines, pause spaces cut
    std::string shown;                // the pictures on show, by name
    std::vector<u8> shot;             // SHOT_W x SHOT_H RGB, rows from the top
};

// Adds a picture slot's entry to a list of names, once.
static void name_add(std::string *names, u32 slot)
{
    const char *entry = slot < SCREEN_TEXTURES ? story_slot_entries[slot] : nullptr;
    if (entry && names->find(entry) == std::string::npos)
        *names += (names->empty() ? "" : "  ") + std::string(entry);
}

// The pictures on show now (as strong as a picture that is looked at, or more), for the caption.
static std::string pictures_shown()
{
    std::string names;
    if (game_state == STATE_CHARACTER_ENDING) {
        if (ending_texture > 0 && 1.0f - story_picture_fade >= STORY_SHOWN_ALPHA)
            name_add(&names, ending_prev_texture);
        if (story_picture_fade >= STORY_SHOWN_ALPHA)
            name_add(&names, ending_texture);
        return names;
    }
    for (u32 i = 0; i < story_quad_count && i < STORY_QUADS; i++)
        if (story_quads[i].alpha >= STORY_SHOWN_ALPHA)
            name_add(&names, story_quads[i].texture);
    return names;
}

// The screen drawn as the game's frame draws it (the colour, then the depth cleared, then the
// screen's drawer), SHOT_W x SHOT_H, read back rows from the top.
static std::vector<u8> screen_shot()
{
    glViewport(0, 0, SHOT_W, SHOT_H);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (game_state == STATE_CHARACTER_ENDING)
        ending_draw();
    else
        story_screen_draw();
    std::vector<u8> rgb(static_cast<size_t>(SHOT_W) * SHOT_H * 3), flipped(rgb.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, SHOT_W, SHOT_H, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    size_t row = static_cast<size_t>(SHOT_W) * 3;
    for (int y = 0; y < SHOT_H; y++)
        std::copy(rgb.begin() + static_cast<long>(y * row), rgb.begin() + static_cast<long>((y + 1) * row),
                  flipped.begin() + static_cast<long>((SHOT_H - 1 - y) * row));
    return flipped;
}

static BoardPage page_now()
{
    BoardPage page;
    for (const char *line : story_lines) {
        size_t length = strlen(line);
        while (length > 0 && line[length - 1] == ' ')
            length--;
        page.lines.push_back(std::string(line, length));
    }
    page.shown = pictures_shown();
    page.shot = screen_shot();
    return page;
}

// ---- walking a script --------------------------------------------------------------------------
enum SheetScript : u8 {
    SHEET_INTRO,
    SHEET_ENDING,
    SHEET_ARES_WON,
    SHEET_HEROES_WON
};

// One tick of the script as the logic tick runs it; false once it has ended.
static bool sheet_tick(int script)
{
    switch (script) {
    case SHEET_INTRO:
        if (story_told())
            return false;
        intro_tick();
        return true;
    case SHEET_ENDING:
        if (ending_wait_step())
            ending_tick();
        return story_end_stamp == 0;
    default:
        story_ticks++;
        faction_ending_tick();
        return story_end_stamp == 0;
    }
}

// Plays one script to its end, a page noted when its last word is typed; false when it does
// not start.
static bool sheet_walk(int script, int character, std::vector<BoardPage> *pages)
{
    int started = 1;
    switch (script) {
    case SHEET_INTRO: started = intro_start(); break;
    case SHEET_ENDING:
        p1_character = character;
        started = ending_start();
        break;
    case SHEET_ARES_WON: started = faction_ending_start_ares(); break;
    default: started = faction_ending_start_heroes(); break;
    }
    if (started != 0)
        return false;
    int last = -1;
    for (int t = 0; t < SHEET_TICKS && sheet_tick(script); t++)
        if (story_line_moment(&last) && story_page_words_done())
            pages->push_back(page_now());
    music_stop();
    texture_table_delete(screen_textures, SCREEN_TEXTURES);
    return true;
}

// ---- drawing the board ---------------------------------------------------------------------------
static int sheet_block_height()
{
    return SHOT_H + 2 * SHEET_PAD;
}

static void sheet_shot(PaintCanvas &sheet, const std::vector<u8> &shot, int x0, int y0)
{
    for (int y = 0; y < SHOT_H; y++)
        for (int x = 0; x < SHOT_W; x++) {
            const u8 *p = &shot[(static_cast<size_t>(y) * SHOT_W + x) * 3];
            sheet.px[static_cast<size_t>(y0 + y) * sheet.w + x0 + x] = paint_rgb(p[0], p[1], p[2]);
        }
}

// Every page: the screen, and beside it the pictures on show and the page's lines.
static PaintCanvas sheet_draw(const char *title, const std::vector<BoardPage> &pages)
{
    int rows = (static_cast<int>(pages.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    PaintCanvas sheet = paint_canvas(SHEET_WIDTH, SHEET_TITLE_H + rows * sheet_block_height(), paint_rgb(30, 30, 38));
    font_text_paint(sheet, SHEET_PAD, SHEET_TITLE_PX + SHEET_PAD, SHEET_TITLE_PX, title, paint_rgb(230, 200, 120));
    for (size_t i = 0; i < pages.size(); i++) {
        const BoardPage &page = pages[i];
        int x = static_cast<int>(i % SHEET_COLUMNS) * SHEET_COLUMN_W;
        int y = SHEET_TITLE_H + static_cast<int>(i / SHEET_COLUMNS) * sheet_block_height();
        paint_rect(sheet, x, y, x + SHEET_COLUMN_W, y + 1, paint_rgb(60, 60, 70), 1.0f);
        sheet_shot(sheet, page.shot, x + SHEET_PAD, y + SHEET_PAD);
        std::string caption = page.shown.empty() ? "(told on black)" : page.shown;
        font_text_paint(sheet, x + SHEET_TEXT_X, y + SHEET_PAD + SHEET_CAPTION_PX, SHEET_CAPTION_PX, caption.c_str(),
                        paint_rgb(150, 150, 160));
        for (size_t k = 0; k < page.lines.size(); k++)
            font_text_paint(sheet, x + SHEET_TEXT_X, y + SHEET_PAD + SHEET_CAPTION_H + SHEET_LINE_H * static_cast<int>(k + 1) - 5,
                            SHEET_TEXT_PX, page.lines[k].c_str(), paint_rgb(240, 240, 240));
    }
    return sheet;
}

static bool sheet_write(const char *data_dir, const char *name, const PaintCanvas &sheet)
{
    std::string folder = std::string(data_dir) + "/../figure-sheets";
    mkdir(folder.c_str(), 0755);
    std::string path = folder + "/screens-" + name + ".jpg";
    Bytes jpeg;
    if (!jpeg_write(jpeg, sheet.w, sheet.h, paint_bytes(sheet).data(), SHEET_QUALITY) || !file_write(path.c_str(), jpeg)) {
        fprintf(stderr, "databuild: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

static const char *const ending_sheet_names[CHARACTER_COUNT] = {
    "jason", "odysseus", "atalanta", "perseus", "hippolyte", "polyphemus",
    "minotaur", "medusa", "sphinx", "hydra", "ares", "atropos"};

// Walks and draws one script's board.
static bool sheet_make(const char *data_dir, int script, int character)
{
    const char *name = script == SHEET_INTRO      ? story_scripts[STORY_INTRO].name
                       : script == SHEET_ENDING   ? ending_sheet_names[character]
                       : script == SHEET_ARES_WON ? story_scripts[STORY_ARES_WON].name
                                                  : story_scripts[STORY_HEROES_WON].name;
    std::vector<BoardPage> pages;
    if (!sheet_walk(script, character, &pages)) {
        fprintf(stderr, "databuild: the story \"%s\" does not start for its board\n", name);
        return false;
    }
    return sheet_write(data_dir, name, sheet_draw(name, pages));
}

// The fonts the story prints with, from the scratch archive; false when they cannot be read.
static bool sheet_fonts_in()
{
    font_text_texture = texture_load(asset_archive, "misc/letra.tga", TEXTURE_MIPMAP_RGBA_FULL);
    font_letters_texture = texture_load(asset_archive, "misc/textb.tga", TEXTURE_MIPMAP_RGBA_FULL);
    font_digits_texture = texture_load(asset_archive, "misc/number.tga", TEXTURE_MIPMAP_RGBA_FULL);
    return font_text_texture && fonts_build();
}

static void sheet_fonts_out()
{
    fonts_free();
    texture_table_delete(&font_text_texture, 1);
    texture_table_delete(&font_letters_texture, 1);
    texture_table_delete(&font_digits_texture, 1);
}

// Every board, with the game's view of the screen: its projection and state as the window
// sets them, at the boards' size.
static bool sheets_make_all(const char *data_dir)
{
    int width = screen_width, height = screen_height;
    screen_width = SHOT_W, screen_height = SHOT_H;
    gl_init_state();
    game_mode = GAME_MODE_ARCADE_P1;
    u8 offered = ladder_profile_offered;
    ladder_profile_offered = 1;   // every ending told as a won ladder tells it, the offer on show
    bool ok = sheet_make(data_dir, SHEET_INTRO, 0);
    for (int id = 0; ok && id < CHARACTER_COUNT; id++)
        ok = sheet_make(data_dir, SHEET_ENDING, id);
    ok = ok && sheet_make(data_dir, SHEET_ARES_WON, 0) && sheet_make(data_dir, SHEET_HEROES_WON, 0);
    ladder_profile_offered = offered;
    texture_table_delete(&glow_texture, 1);
    screen_width = width, screen_height = height;
    return ok;
}

// Whether this build holds the fonts the boards print with (a build of some steps only may not).
static bool sheet_fonts_built()
{
    for (const ZipEntry &entry : archive_entries)
        if (entry.name == "misc/letra.tga")
            return true;
    return false;
}

bool story_sheets_write(const char *data_dir)
{
    if (!sheet_fonts_built()) {
        fprintf(stderr, "databuild: no fonts in this build: the story's boards are left out\n");
        return true;
    }
    if (!figure_render_start())
        return false;
    std::string path;
    ArchiveHandle archive = sheet_archive_open(&path);
    if (!archive) {
        fprintf(stderr, "databuild: no scratch archive for the story's boards\n");
        return false;
    }
    ArchiveHandle previous = asset_archive;
    const AudioSink *previous_sink = audio_sink;
    asset_archive = archive;
    audio_sink = &silent_sink;
    bool ok = sheet_fonts_in();
    if (!ok)
        fprintf(stderr, "databuild: no fonts for the story's boards\n");
    ok = ok && sheets_make_all(data_dir);
    sheet_fonts_out();
    audio_sink = previous_sink;
    asset_archive = previous;
    archive_close(archive);
    unlink(path.c_str());
    return ok;
}
