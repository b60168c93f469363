// The character tuning files: twenty text lines, each a label word and its values; a row is
// such a line counted from 0, the blank lines between them skipped.
//   row 0        label defence walk_speed walk_rate
//   rows 1-18    label damage param rate flag
//   row 19       label summon_damage
// A player may edit these files, so every byte is suspect: numbers are read without the
// locale, non-finite values and values far outside what a move can take are refused, and
// whatever is missing keeps its old value.
#include "combat/combat.h"

#include "engine/engine.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

constexpr int TUNING_LINE_COUNT = 20;
constexpr int TUNING_MAX_VALUES = 4;
constexpr long TUNING_FILE_LIMIT = 1 << 20;   // far above any real file; refuse the rest

// How a value of a row is checked before it is stored.
enum TuningCheck : u8 {
    TUNING_FRACTION,     // a damage or the defence: clamped to 0..1
    TUNING_WALK_SPEED,   // world units per tick: taken as written within its range
    TUNING_RATE,         // a key-duration factor: taken as written within its range
    TUNING_ANY           // read by nothing in a fight: any finite number
};

// The ranges a written value must fall in; a value outside is refused and the built-in one
// kept. They are wide (the shipped files hold walk speeds of 0.15 to 0.45 and rates of 0.85
// to 1.25): only values no balance means are turned away, such as a speed that throws the
// fighters out of the arena in a tick or a rate that freezes a move for ever.
struct TuningRange {
    f32 low, high;
};
static const TuningRange tuning_ranges[] = {
    // low   high
    {0.0f, 1.0f},      // TUNING_FRACTION (never refused: clamped)
    {0.0f, 4.0f},      // TUNING_WALK_SPEED: a backward walk is no speed
    {0.1f, 10.0f},     // TUNING_RATE: a move ten times quicker or slower than built
    {-1e9f, 1e9f},     // TUNING_ANY
};
static_assert(sizeof tuning_ranges / sizeof tuning_ranges[0] == TUNING_ANY + 1, "one range per check");

// Where each value of a row goes; no field is a null pointer past the row's value count.
struct TuningLine {
    int count;
    f32 *floats[TUNING_MAX_VALUES];
    u8 *flag;                            // the fourth value of rows 1-18
    TuningCheck check[TUNING_MAX_VALUES];
};

// Where the values of row `row` go.
static TuningLine tuning_line(Fighter *fighter, int row)
{
    if (row == 0)
        return {3, {&fighter->damage[0], &fighter->walk_speed, &fighter->anim_rate[0], nullptr},
                nullptr, {TUNING_FRACTION, TUNING_WALK_SPEED, TUNING_RATE, TUNING_ANY}};
    if (row == TUNING_LINE_COUNT - 1)
        return {1, {&fighter->damage[row], nullptr, nullptr, nullptr}, nullptr,
                {TUNING_FRACTION, TUNING_ANY, TUNING_ANY, TUNING_ANY}};
    return {4, {&fighter->damage[row], &fighter->move_param[row - 1], &fighter->anim_rate[row], nullptr},
            &fighter->move_flag[row - 1], {TUNING_FRACTION, TUNING_ANY, TUNING_RATE, TUNING_ANY}};
}

// Why a written value was refused.
enum TuningFault : u8 {
    TUNING_NOT_FINITE,      // "nan", "inf" as written
    TUNING_OUT_OF_RANGE,    // a number beyond what a float holds, such as 1e308
    TUNING_NOT_FOR_MOVE     // a number, outside its check's range
};
static const char *const tuning_fault_texts[] = {
    "not a finite number",
    "out of the range of a number",
    "not a value the move can take",
};
static_assert(sizeof tuning_fault_texts / sizeof tuning_fault_texts[0] == TUNING_NOT_FOR_MOVE + 1, "one text per fault");

constexpr int TUNING_WORD_SIZE = 32;   // of a refused value as written, NUL included

// The first value a file had refused, for its one log line.
struct TuningRefusal {
    int count;
    int line;                        // as an editor counts: the first is 1
    TuningFault fault;
    char written[TUNING_WORD_SIZE];  // the value as the file holds it, cut to fit
};

static bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

static const char *skip_blanks(const char *at, const char *end)
{
    while (at < end && is_blank(*at))
        at++;
    return at;
}

static const char *skip_word(const char *at, const char *end)
{
    while (at < end && !is_blank(*at))
        at++;
    return at;
}

// Reads a decimal number at the start of [at, end) (a leading '+' allowed). Returns 1 with
// *value set, 0 when no number starts there, -1 with *fault set for a number no float holds
// or one that is not finite.
static int parse_float(const char *at, const char *end, f32 *value, TuningFault *fault)
{
    if (at < end && *at == '+')
        at++;
    float parsed = 0.0f;
    std::from_chars_result result = std::from_chars(at, end, parsed);
    if (result.ptr == at)
        return 0;
    if (result.ec != std::errc() || !std::isfinite(parsed)) {
        *fault = result.ec != std::errc() ? TUNING_OUT_OF_RANGE : TUNING_NOT_FINITE;
        return -1;
    }
    *value = parsed;
    return 1;
}

static int parse_flag(const char *at, const char *end, u8 *value)
{
    if (at < end && *at == '+')
        at++;
    long parsed = 0;
    std::from_chars_result result = std::from_chars(at, end, parsed);
    if (result.ptr == at)
        return 0;
    if (result.ec != std::errc())   // out of range: keep the sign, as a clamp would
        parsed = (*at == '-') ? 0 : 1;
    *value = parsed < 1 ? 0 : 1;
    return 1;
}

static f32 clamp_fraction(f32 value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// Counts a refusal; the first is kept for the log with the word [at, end) as written.
static void tuning_refuse(TuningRefusal *refusal, int file_line, TuningFault fault, const char *at, const char *end)
{
    if (refusal->count++ > 0)
        return;
    refusal->line = file_line;
    refusal->fault = fault;
    size_t length = std::min<size_t>(static_cast<size_t>(end - at), TUNING_WORD_SIZE - 1);
    memcpy(refusal->written, at, length);
    refusal->written[length] = '\0';
}

// Whether a number may be stored under its check (a fraction always may: it is clamped).
static bool tuning_value_fits(TuningCheck check, f32 value)
{
    const TuningRange &range = tuning_ranges[check];
    return check == TUNING_FRACTION || (value >= range.low && value <= range.high);
}

// Stores the values of one line [at, end) after its label (data row `row`, the file's line
// `file_line`). Returns how many were found; a refused value counts as present but leaves its
// field alone.
static int tuning_read_line(Fighter *fighter, int row, int file_line, const char *at, const char *end,
                            TuningRefusal *refusal)
{
    TuningLine target = tuning_line(fighter, row);
    at = skip_word(skip_blanks(at, end), end);          // the label
    for (int v = 0; v < target.count; v++) {
        at = skip_blanks(at, end);
        if (at >= end)
            return v;
        if (v == 3) {
            if (!parse_flag(at, end, target.flag))
                return v;
        } else {
            f32 value = 0.0f;
            TuningFault fault = TUNING_NOT_FOR_MOVE;
            int got = parse_float(at, end, &value, &fault);
            if (got == 0)
                return v;
            if (got < 0 || !tuning_value_fits(target.check[v], value))
                tuning_refuse(refusal, file_line, fault, at, skip_word(at, end));
            else
                *target.floats[v] = target.check[v] == TUNING_FRACTION ? clamp_fraction(value) : value;
        }
        at = skip_word(at, end);
    }
    return target.count;
}

// Reads the whole file into a new buffer (freed by the caller); 0 after a log line naming the
// file when it cannot be read. Opened without waiting and read only when it is a regular
// file: a FIFO or a device in its place would hang the fight load for ever.
static char *tuning_load_text(const char *path, long *size)
{
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        log_printf("\n     -%s: %s, built-in values kept", path, strerror(errno));
        return nullptr;
    }
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        log_printf("\n     -%s: not a regular file, built-in values kept", path);
        return nullptr;
    }
    // Sized by the file (the files are a few hundred bytes), never past the limit; one spare
    // byte so an empty file still gets a buffer.
    long length = status.st_size < TUNING_FILE_LIMIT ? static_cast<long>(status.st_size) : TUNING_FILE_LIMIT;
    char *text = static_cast<char *>(malloc(static_cast<size_t>(length) + 1));
    long done = 0;
    while (text && done < length) {
        ssize_t n = read(fd, text + done, static_cast<size_t>(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    close(fd);
    *size = done;
    if (text && done == 0)
        log_printf("\n     -%s is empty, built-in values kept", path);
    return text;
}

// What a fighter fights with where its tuning file gives nothing: a file that is missing,
// unreadable or short must not leave moves that hurt no one or play in no time. Middling
// values of the shipped files. The walk speed is the character loader's own default.
constexpr f32 TUNING_BUILTIN_DEFENCE = 0.15f;
constexpr f32 TUNING_BUILTIN_DAMAGE = 0.2f;
constexpr f32 TUNING_BUILTIN_SUMMON_DAMAGE = 0.3f;
constexpr f32 TUNING_BUILTIN_RATE = 1.0f;

void tuning_builtin_set(Fighter *fighter)
{
    fighter->damage[0] = TUNING_BUILTIN_DEFENCE;
    for (int row = 1; row < TUNING_LINE_COUNT - 1; row++) {
        fighter->damage[row] = TUNING_BUILTIN_DAMAGE;
        fighter->move_param[row - 1] = 0.0f;
        fighter->move_flag[row - 1] = 1;
    }
    fighter->damage[TUNING_LINE_COUNT - 1] = TUNING_BUILTIN_SUMMON_DAMAGE;
    for (f32 &rate : fighter->anim_rate)
        rate = TUNING_BUILTIN_RATE;
}

int read_damage_file(const char *path, Fighter *fighter)
{
    long size = 0;
    char *text = path ? tuning_load_text(path, &size) : nullptr;
    if (!text || size == 0) {
        free(text);
        return 0;
    }
    const char *at = text;
    const char *end = text + size;
    int row = 0;         // data rows read: the lines that are not blank
    int file_line = 0;   // the file's lines, as an editor numbers them from 1
    int first_short = -1;
    TuningRefusal refusal = {};
    while (row < TUNING_LINE_COUNT && at < end) {
        const char *line_end = at;
        while (line_end < end && *line_end != '\n')
            line_end++;
        file_line++;
        // Blank lines are skipped, so a stray empty line does not shift the rest.
        if (skip_blanks(at, line_end) < line_end) {
            if (tuning_read_line(fighter, row, file_line, at, line_end, &refusal) < tuning_line(fighter, row).count &&
                first_short < 0)
                first_short = file_line;
            row++;
        }
        at = line_end + 1;
    }
    free(text);
    if (row < TUNING_LINE_COUNT && first_short < 0)
        first_short = file_line + 1;   // the first line the file does not have
    // A file with refused values is not reported good: the values it meant are not in play.
    if (refusal.count)
        log_printf("\n     -%s line %d: \"%s\" refused, %s (%d refused in all); the values before kept", path,
                   refusal.line, refusal.written, tuning_fault_texts[refusal.fault], refusal.count);
    if (first_short >= 0)
        log_printf("\n     -%s incomplete from line %d: missing values kept", path, first_short);
    if (refusal.count || first_short >= 0)
        return 0;
    return 1;
}
