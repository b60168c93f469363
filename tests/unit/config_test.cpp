#include "engine/engine.h"
#include "support/test_paths.h"
#include "tools/writers/writers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

static Bytes read_file(const std::string &path)
{
    return file_read(path.c_str());
}

static u32 le32(const Bytes &b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<u32>(b[at + 3]) << 24;
}

class ConfigFileTest : public ::testing::Test {
protected:
    std::string dir = test_scratch_dir("config");
    std::string path = dir + "/qx.cfg";
    std::string log_path = dir + "/data/initlog.txt";
    void SetUp() override
    {
        snprintf(base_dir, sizeof base_dir, "%s/", dir.c_str());
        mkdir((dir + "/data").c_str(), 0755);
    }
    // A fresh log, and bytes of another size than the settings' at file, which qx.cfg is, or
    // leads to when linked.
    ::testing::AssertionResult foreign_file_place(const std::string &file, const Bytes &bytes, bool linked)
    {
        remove(path.c_str());
        remove(log_path.c_str());
        if (!file_write(file.c_str(), bytes))
            return ::testing::AssertionFailure() << "cannot write " << file;
        if (linked && symlink(file.c_str(), path.c_str()) != 0)
            return ::testing::AssertionFailure() << "cannot link " << path << ": " << strerror(errno);
        return ::testing::AssertionSuccess();
    }
    // Reads these bytes as the settings file, checks the log's note on them (what follows the
    // path; "" for none), and returns what the save then writes (empty when a step failed).
    Bytes load_and_save(const Bytes &file, const std::string &note)
    {
        if (!file_write(path.c_str(), file) || config_load(path.c_str()) != 1) {
            ADD_FAILURE() << "cannot read " << path;
            return {};
        }
        remove(log_path.c_str());
        config_log_note();
        Bytes log = read_file(log_path);
        EXPECT_EQ(std::string(log.begin(), log.end()), note.empty() ? "" : "\n -" + path + note);
        if (config_save(path.c_str()) != 1)
            return {};
        Bytes saved = read_file(path);
        EXPECT_EQ(saved.size(), CONFIG_FILE_SIZE);
        return saved.size() == CONFIG_FILE_SIZE ? saved : Bytes{};
    }
};

TEST_F(ConfigFileTest, MissingFileGetsDefaultsAndIsWritten)
{
    bind_key_up[0] = 99;   // a player who deletes the file still gets the default keys
    bind_key_start[1] = 0;
    difficulty = 5;
    EXPECT_EQ(config_load(path.c_str()), 0);
    Bytes file = read_file(path);
    ASSERT_EQ(file.size(), CONFIG_FILE_SIZE);
    EXPECT_EQ(file[0], 0);    // 640 x 480
    EXPECT_EQ(file[1], 16);
    float gamma;
    u32 bits = le32(file, 8);
    memcpy(&gamma, &bits, 4);
    EXPECT_EQ(gamma, 1.0f);
    EXPECT_EQ(le32(file, 13), 64u);
    EXPECT_EQ(le32(file, 17), 64u);
    EXPECT_EQ(le32(file, 21), 2u);
    EXPECT_EQ(le32(file, 25), 0u);
    EXPECT_EQ(file[29], 2);
    EXPECT_EQ(le32(file, 31), 84u);    // player 1 up: the up arrow
    EXPECT_EQ(le32(file, 116), 75u);   // player 2 start: space
    EXPECT_EQ(file[5], 1);             // windowed
    for (size_t i = 144; i < 168; i++)
        EXPECT_EQ(file[i], 0) << "progress byte " << i;
}

// Every field sits at its fixed offset, both players and the doubled byte included.
TEST_F(ConfigFileTest, FieldsRoundTripAtTheirOffsets)
{
    config_set_defaults();
    bind_key_start[1] = 75;
    bind_joy_index[1] = -1;
    bind_joy_stick[1] = 2;
    bind_joy_start[1] = 9;
    credits = 123456;
    unlocked_ares = 1;
    profile_perseus = 2;
    profile_atropos = 1;
    blood = 255;
    ASSERT_EQ(config_save(path.c_str()), 1);
    Bytes file = read_file(path);
    ASSERT_EQ(file.size(), CONFIG_FILE_SIZE);
    EXPECT_EQ(le32(file, 116), 75u);
    EXPECT_EQ(static_cast<i32>(le32(file, 120)), -1);
    EXPECT_EQ(le32(file, 124), 2u);
    EXPECT_EQ(le32(file, 140), 9u);
    EXPECT_EQ(le32(file, 146), 123456u);
    EXPECT_EQ(file[151], 1);
    EXPECT_EQ(file[154], 1);
    EXPECT_EQ(file[156], 2);
    EXPECT_EQ(file[167], 1);
    EXPECT_EQ(file[168], 255);

    credits = 0;
    blood = 0;
    bind_joy_index[1] = 0;
    ASSERT_EQ(config_load(path.c_str()), 1);
    EXPECT_EQ(credits, 123456u);
    EXPECT_EQ(blood, 255);
    EXPECT_EQ(bind_joy_index[1], -1);
    EXPECT_EQ(bind_joy_stick[1], 2);
}

// The byte at 154 is read last, so it decides the shared global.
TEST_F(ConfigFileTest, SecondAresByteWins)
{
    Bytes file(CONFIG_FILE_SIZE, 0);
    file[1] = 16;
    file[151] = 0;
    file[154] = 1;
    ASSERT_TRUE(file_write(path.c_str(), file));
    config_load(path.c_str());
    EXPECT_EQ(unlocked_ares, 1);
}

// A short file fills only the whole fields it holds, the rest take the first-run values;
// damaged values fall back.
TEST_F(ConfigFileTest, ShortAndDamagedFiles)
{
    config_set_defaults();
    bind_key_up[0] = 33;
    credits = 77;
    Bytes file(30, 0);
    file[0] = 3;
    file[1] = 24;                 // not a depth the game offers
    put_u32(file, 0);             // keeps the vector at 34 bytes: field at 30 whole, 31 cut
    const float nan = std::nanf("");
    memcpy(&file[8], &nan, 4);
    file[29] = 5;
    ASSERT_TRUE(file_write(path.c_str(), file));
    ASSERT_EQ(config_load(path.c_str()), 1);
    EXPECT_EQ(resolution_index, 3);
    EXPECT_EQ(colour_depth, 16);
    EXPECT_EQ(brightness, 1.0f);
    EXPECT_EQ(difficulty, 5);
    EXPECT_EQ(bind_key_up[0], 84);   // offset 31 cut by the end of the file: the default
    EXPECT_EQ(credits, 0u);

    const float bright = 9.0f;
    memcpy(&file[8], &bright, 4);
    ASSERT_TRUE(file_write(path.c_str(), file));
    config_load(path.c_str());
    EXPECT_EQ(brightness, 1.0f);
}

// A file that exists but cannot be read is never replaced by this run's defaults.
TEST_F(ConfigFileTest, UnreadableFileIsNotOverwritten)
{
    mkdir(path.c_str(), 0755);   // a folder where the file should be
    EXPECT_EQ(config_load(path.c_str()), 0);
    EXPECT_EQ(rounds_to_win, 2u);
    EXPECT_EQ(config_save(path.c_str()), 0);
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// An emptied or cut file must not leave zeros that the shutdown would save as complete:
// no rounds to win, silence, no key bound.
TEST_F(ConfigFileTest, ShortFilesTakeTheDefaultsPastTheirEnd)
{
    for (size_t size : {size_t(0), size_t(30)}) {
        Bytes file(size, 0);
        if (size > 29) {
            file[0] = 2;
            file[1] = 32;
            const float bright = 1.5f;
            memcpy(&file[8], &bright, 4);
            file[29] = 4;
        }
        ASSERT_TRUE(file_write(path.c_str(), file));
        rounds_to_win = effects_volume = music_volume = 0;
        bind_key_left[0] = bind_key_kick[1] = 0;
        difficulty = 0;
        ASSERT_EQ(config_load(path.c_str()), 1) << size << " bytes";
        EXPECT_EQ(difficulty, size ? 4 : 2) << size << " bytes";
        EXPECT_EQ(resolution_index, size ? 2 : 0) << size << " bytes";
        EXPECT_EQ(brightness, size ? 1.5f : 1.0f) << size << " bytes";
        if (size == 30)
            continue;   // the options it holds are zeros by design of the case above
        EXPECT_EQ(rounds_to_win, 2u);
        EXPECT_EQ(effects_volume, 64u);
        EXPECT_EQ(music_volume, 64u);
        EXPECT_EQ(screen_mode, 1);
        EXPECT_EQ(bind_key_left[0], 82);
        EXPECT_EQ(bind_key_kick[1], 12);
    }
    EXPECT_EQ(bind_key_left[0], 82);
    EXPECT_EQ(bind_key_kick[1], 12);
}

// The reader runs before the log is created; its note reaches the log afterwards. A file of
// any size but the right one is named there, whether its end was cut or more was added.
TEST_F(ConfigFileTest, AFileOfTheWrongSizeIsNamedInTheLog)
{
    struct Case {
        size_t size;
        std::string note;
    } cases[] = {
        {30, " holds 30 of 169 bytes, using the default settings past its end"},
        {200, " holds 200 bytes, more than 169: the bytes past them are ignored, and the whole file is kept beside "
              "it before the next save"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        Bytes file(c.size, 0);
        file[0] = 2;
        file[1] = 32;
        ASSERT_TRUE(file_write(path.c_str(), file));
        ASSERT_EQ(config_load(path.c_str()), 1);
        EXPECT_EQ(resolution_index, 2) << "what the file holds is read";
        remove(log_path.c_str());
        config_log_note();
        Bytes log = read_file(log_path);
        std::string text(log.begin(), log.end());
        EXPECT_EQ(text.compare(0, path.size() + 3 + c.note.size(), "\n -" + path + c.note), 0) << text;
        remove(log_path.c_str());
        config_log_note();
        EXPECT_TRUE(read_file(log_path).empty()) << "the note is written once";
    }
}

// A file of another size than the settings' (a settings link that leads to someone's
// document, a file cut short) is kept byte for byte beside itself before the first save
// replaces it, and the log says where; a name planted where the copy goes is passed over, not
// written through. A file of the settings' size is simply replaced.
TEST_F(ConfigFileTest, AFileOfAnotherSizeIsKeptBesideItBeforeTheSaveReplacesIt)
{
    std::string other = test_scratch_dir("config-foreign");
    std::string document = other + "/letter.txt";
    Bytes letter(1492);
    for (size_t i = 0; i < letter.size(); i++)
        letter[i] = static_cast<u8>('a' + i % 26);
    struct Case {
        const char *what;
        std::string file;   // where the foreign bytes lie
        bool linked;        // qx.cfg is a link to it
        Bytes bytes;
    } cases[] = {
        {"a link to a document", document, true, letter},
        {"a short file", path, false, Bytes(30, 7)},
    };
    std::string planted = other + "/planted-target";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(foreign_file_place(c.file, c.bytes, c.linked));
        // Something already at the first name: a link to where no copy may appear.
        ASSERT_EQ(symlink(planted.c_str(), (c.file + ".old").c_str()), 0);
        config_load(path.c_str());
        credits = 31337;
        ASSERT_EQ(config_save(path.c_str()), 1);
        EXPECT_EQ(read_file(c.file + ".old.1"), c.bytes) << "the file kept byte for byte";
        EXPECT_NE(access(planted.c_str(), F_OK), 0) << "written through the planted link";
        Bytes saved = read_file(c.file);
        ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
        EXPECT_EQ(le32(saved, 146), 31337u);
        Bytes log = read_file(log_path);
        EXPECT_NE(std::string(log.begin(), log.end())
                      .find(" held " + std::to_string(c.bytes.size()) + " bytes, not 169: renamed to " +
                            c.file + ".old.1"),
                  std::string::npos)
            << std::string(log.begin(), log.end());
        // Now of the settings' size: the next save keeps no second copy.
        ASSERT_EQ(config_save(path.c_str()), 1);
        EXPECT_NE(access((c.file + ".old.2").c_str(), F_OK), 0);
        remove((c.file + ".old").c_str());
        remove((c.file + ".old.1").c_str());
    }
    remove(path.c_str());
}

// A settings file of gigabytes (sparse, so it takes no room) is kept aside by its name alone:
// the kept file is the same file, with no byte of it written again, and the save lands.
TEST_F(ConfigFileTest, AHugeFileIsKeptAsideWithoutCopyingIt)
{
    constexpr off_t HUGE_SIZE = (off_t(4) << 30) + 1;
    config_set_first_run();
    credits = 100;
    ASSERT_EQ(config_save(path.c_str()), 1);
    ASSERT_EQ(truncate(path.c_str(), HUGE_SIZE), 0) << strerror(errno);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_EQ(config_load(path.c_str()), 1);
    EXPECT_EQ(credits, 100u) << "the settings at its start are read";
    credits = 31337;
    ASSERT_EQ(config_save(path.c_str()), 1);
    struct stat kept;
    ASSERT_EQ(stat((path + ".old").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, before.st_ino) << "copied, not kept";
    EXPECT_EQ(kept.st_size, HUGE_SIZE);
    EXPECT_EQ(kept.st_blocks, before.st_blocks) << "bytes written into the kept file";
    Bytes saved = read_file(path);
    ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
    EXPECT_EQ(le32(saved, 146), 31337u);
    remove((path + ".old").c_str());
}

// When no name beside a file of another size will take it (every one planted), the session's
// progress is saved all the same: a document that the settings link leads to stays as it was
// and the link gives way to a plain file; the game's own file is replaced. Nothing planted is
// written through.
TEST_F(ConfigFileTest, TheSaveLandsWhenAFileOfAnotherSizeCannotBeKeptAside)
{
    constexpr int BACKUP_NAMES = 100;   // .old, .old.1 .. .old.99
    std::string other = test_scratch_dir("config-unkept");
    std::string document = other + "/letter.txt";
    std::string planted = other + "/planted-target";
    struct Case {
        const char *what;
        std::string file;   // where the foreign bytes lie
        bool linked;        // qx.cfg is a link to it
        Bytes bytes;
        const char *note;
    } cases[] = {
        {"a link to a document", document, true, Bytes(1492, 'd'), "left as it was, and the settings replace the link"},
        {"the game's own file", path, false, Bytes(200, 7), "the settings replace it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(foreign_file_place(c.file, c.bytes, c.linked));
        std::vector<std::string> names;
        for (int n = 0; n < BACKUP_NAMES; n++) {
            names.push_back(c.file + (n ? ".old." + std::to_string(n) : ".old"));
            ASSERT_EQ(symlink(planted.c_str(), names.back().c_str()), 0);
        }
        config_load(path.c_str());
        credits = 2468;
        EXPECT_EQ(config_save(path.c_str()), 1);
        struct stat info;
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        Bytes saved = read_file(path);
        ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
        EXPECT_EQ(le32(saved, 146), 2468u);
        if (c.linked) {
            EXPECT_EQ(read_file(document), c.bytes) << "the document was changed";
        }
        EXPECT_NE(access(planted.c_str(), F_OK), 0) << "written through a planted link";
        Bytes log = read_file(log_path);
        std::string text(log.begin(), log.end());
        EXPECT_NE(text.find(" held " + std::to_string(c.bytes.size()) + " bytes, not 169, and could not be kept "
                            "beside itself (File exists): " + c.note),
                  std::string::npos)
            << text;
        for (const std::string &name : names)
            remove(name.c_str());
    }
    remove(path.c_str());
}

// Options the menus never set are brought back on load (a round time of 3 gave a clock of 00
// and instant TIME OVERs), and a player whose keys are not keys of the game, or who has no
// START or HARD SWING, gets the default keys; what the menus offer is read as it stands.
TEST_F(ConfigFileTest, OutOfRangeOptionsAndUnusableKeysFallBackWithALogLine)
{
    auto put = [](Bytes &file, size_t at, u32 value) {
        for (int i = 0; i < 4; i++)
            file[at + i] = static_cast<u8>(value >> (8 * i));
    };
    Bytes file(CONFIG_FILE_SIZE, 0);
    file[1] = 16;
    const float one = 1.0f;
    memcpy(&file[8], &one, 4);
    put(file, 13, 999);            // effects volume
    put(file, 17, 0xFFFFFFFFu);    // music volume
    put(file, 21, 0);              // rounds to win
    put(file, 25, 3);              // round time
    file[29] = 3;                  // difficulty: the page skips 3
    const u32 good_keys[] = {84, 85, 82, 83, 26, 24, 3, 67};
    for (int k = 0; k < 8; k++) {
        put(file, 31 + 4 * k, good_keys[k]);
        put(file, 88 + 4 * k, good_keys[k]);
    }
    put(file, 31 + 4 * 2, 0x41414141u);   // player 1's LEFT: no key of the game
    put(file, 88 + 4 * 7, 0);             // player 2's START: unbound
    ASSERT_TRUE(file_write(path.c_str(), file));
    ASSERT_EQ(config_load(path.c_str()), 1);
    EXPECT_EQ(effects_volume, 64u);
    EXPECT_EQ(music_volume, 128u);
    EXPECT_EQ(rounds_to_win, 2u);
    EXPECT_EQ(round_time_option, 0u);
    EXPECT_EQ(difficulty, 2);
    EXPECT_EQ(bind_key_left[0], 82) << "player 1's default LEFT";
    EXPECT_EQ(bind_key_start[1], 75) << "player 2's default START";
    EXPECT_EQ(bind_key_hard_swing[1], 10) << "player 2's keys are the defaults as a whole";
    remove(log_path.c_str());
    config_log_note();
    Bytes log = read_file(log_path);
    std::string text(log.begin(), log.end());
    EXPECT_NE(text.find(path + ": 5 options outside what the menus offer, set back to the default"), std::string::npos)
        << text;
    for (int player : {1, 2})
        EXPECT_NE(text.find(path + ": player " + std::to_string(player) + "'s keys are not keys of the game"),
                  std::string::npos)
            << text;

    // In range, each as the menus leave it: read as it stands, nothing logged.
    put(file, 13, 0);
    put(file, 17, 128);
    put(file, 21, 3);
    put(file, 25, 2);
    file[29] = 5;
    put(file, 31 + 4 * 2, 82);
    put(file, 88 + 4 * 7, 115 - 1);   // the last key of the older numbering
    put(file, 88 + 4 * 6, 0);         // KICK unbound: a player may leave it so
    ASSERT_TRUE(file_write(path.c_str(), file));
    ASSERT_EQ(config_load(path.c_str()), 1);
    EXPECT_EQ(effects_volume, 0u);
    EXPECT_EQ(music_volume, 128u);
    EXPECT_EQ(rounds_to_win, 3u);
    EXPECT_EQ(round_time_option, 2u);
    EXPECT_EQ(difficulty, 5);
    EXPECT_EQ(bind_key_start[1], 114);
    EXPECT_EQ(bind_key_kick[1], 0);
    remove(log_path.c_str());
    config_log_note();
    EXPECT_TRUE(read_file(log_path).empty());
}

// A resolution the launcher has no size for, and credits past what any award leaves (the shop
// showed 0xFFFFFFFF as "CREDITS: 1" and refused every purchase), are set back at load and the
// log says so; the last size and the cap itself are read as they stand.
TEST_F(ConfigFileTest, AnUnknownResolutionAndCreditsPastTheCapAreSetBackWithALogLine)
{
    const std::string options_note = ": 1 option outside what the menus offer, set back to the default";
    auto credits_note = [](const char *stored) {
        return std::string(": ") + stored + " credits, more than the 999999 a player can hold, set back to 999999";
    };
    struct Case {
        u8 resolution;
        u32 credits;
        u8 resolution_read;
        u32 credits_read;
        std::string note;   // after the path; "" for none
    } cases[] = {
        {5, 0, 0, 0, options_note},
        {109, 0, 0, 0, options_note},
        {255, 0, 0, 0, options_note},
        {4, 999999, 4, 999999, ""},
        {0, 1000000, 0, 999999, credits_note("1000000")},
        {0, 1234567890, 0, 999999, credits_note("1234567890")},
        {0, 0xFFFFFFFFu, 0, 999999, credits_note("4294967295")},
    };
    config_set_first_run();
    ASSERT_EQ(config_save(path.c_str()), 1);
    Bytes file = read_file(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.resolution) + " " + std::to_string(c.credits));
        file[0] = c.resolution;
        for (int i = 0; i < 4; i++)
            file[146 + i] = static_cast<u8>(c.credits >> (8 * i));
        Bytes saved = load_and_save(file, c.note);
        ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
        EXPECT_EQ(resolution_index, c.resolution_read);
        EXPECT_EQ(credits, c.credits_read);
        EXPECT_EQ(saved[0], c.resolution_read);
        EXPECT_EQ(le32(saved, 146), c.credits_read);
    }
}

// A biography byte is 0 (not offered), 1 (for sale) or 2 (bought); any other value was kept
// and put the biography up for sale without a ladder won. It goes back to not offered, the
// log says how many did, and the three values the game writes are read as they stand.
TEST_F(ConfigFileTest, ABiographyByteOfNoStateIsSetBackWithALogLine)
{
    constexpr size_t PROFILES = 156, PROFILE_COUNT = 12;
    struct Case {
        const char *name;
        std::vector<std::pair<size_t, u8>> stored;   // (biography, byte); the others 0
        std::vector<u8> read;                        // the twelve bytes read and saved
        std::string note;                            // after the path; "" for none
    } cases[] = {
        {"the game's own values", {{0, 1}, {5, 2}, {11, 1}}, {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1}, ""},
        {"one past bought", {{0, 3}, {1, 2}}, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         ": 1 biography neither offered nor bought, set back to not offered"},
        {"the top values", {{4, 128}, {6, 1}, {11, 255}}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
         ": 2 biographies neither offered nor bought, set back to not offered"},
    };
    config_set_first_run();
    ASSERT_EQ(config_save(path.c_str()), 1);
    Bytes file = read_file(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(file.begin() + PROFILES, file.begin() + PROFILES + PROFILE_COUNT, 0);
        for (const auto &[profile, byte] : c.stored)
            file[PROFILES + profile] = byte;
        Bytes saved = load_and_save(file, c.note);
        ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
        EXPECT_EQ(std::vector<u8>(saved.begin() + PROFILES, saved.begin() + PROFILES + PROFILE_COUNT), c.read);
    }
}

// A settings file that is a link to nothing makes no file where it points: the run plays on
// the defaults, says so, and the save at exit puts a plain file in the link's place.
TEST_F(ConfigFileTest, ALinkToAMissingFileIsReplacedNotFollowed)
{
    std::string other = test_scratch_dir("config-dangling");
    struct Case {
        const char *what;
        std::string link;       // what qx.cfg points to
        std::string missing;    // the file that must not appear
    } cases[] = {
        {"absolute link", other + "/settings.cfg", other + "/settings.cfg"},
        {"relative link", "../" + other.substr(other.rfind('/') + 1) + "/settings.cfg", other + "/settings.cfg"},
        {"link into a missing folder", other + "/gone/settings.cfg", other + "/gone/settings.cfg"},
        {"link to a link to nothing", other + "/hop", other + "/settings.cfg"},
    };
    ASSERT_EQ(symlink((other + "/settings.cfg").c_str(), (other + "/hop").c_str()), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        remove(path.c_str());
        remove(log_path.c_str());
        ASSERT_EQ(symlink(c.link.c_str(), path.c_str()), 0);
        rounds_to_win = 9;
        EXPECT_EQ(config_load(path.c_str()), 0);
        EXPECT_EQ(rounds_to_win, 2u);
        EXPECT_EQ(bind_key_up[0], 84) << "the default keys";
        EXPECT_NE(access(c.missing.c_str(), F_OK), 0) << "the start made a file where the link points";
        struct stat info;
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays until the exit";
        config_log_note();
        Bytes log = read_file(log_path);
        EXPECT_EQ(std::string(log.begin(), log.end()),
                  "\n -" + path + " is a link to a missing file, using the default settings; the save at exit "
                  "replaces the link with a plain file");

        credits = 555;
        EXPECT_EQ(config_save(path.c_str()), 1);
        EXPECT_NE(access(c.missing.c_str(), F_OK), 0) << "the save made a file where the link pointed";
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        Bytes saved = read_file(path);
        ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
        EXPECT_EQ(le32(saved, 146), 555u);
    }
    remove(path.c_str());
}

// A settings file the player cannot write, or marked read-only for everyone (the test runs as
// the superuser, whom the mode does not stop), is left as it is: same bytes, same mode.
TEST_F(ConfigFileTest, AReadOnlyFileIsNotReplaced)
{
    ASSERT_EQ(config_load(path.c_str()), 0);   // a first run writes the defaults
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    Bytes before = read_file(path);
    credits = 777;
    remove(log_path.c_str());
    EXPECT_EQ(config_save(path.c_str()), 0);
    EXPECT_EQ(read_file(path), before);
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0) << "no temporary file is left";
    Bytes log = read_file(log_path);
    EXPECT_NE(std::string(log.begin(), log.end()).find("\n -Couldn't write " + path + ": the file is read-only"),
              std::string::npos);
    chmod(path.c_str(), 0644);
}

// A save replaces the file with a new one that keeps its mode, and a symbolic link stays a
// link: its target gets the settings, written through a temporary file beside the target.
TEST_F(ConfigFileTest, TheSaveKeepsTheModeAndFollowsSymbolicLinks)
{
    std::string other = test_scratch_dir("config-link-target");
    std::string target = other + "/kept.cfg";
    struct Case {
        const char *what;
        std::string link;   // what path links to, "" for a plain file
        mode_t mode;
    } cases[] = {
        {"plain file", "", 0600},
        {"absolute link", target, 0640},
        {"relative link", "../" + other.substr(other.rfind('/') + 1) + "/kept.cfg", 0644},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        remove(path.c_str());
        remove(target.c_str());
        std::string written = c.link.empty() ? path : target;
        ASSERT_TRUE(file_write(written.c_str(), Bytes(CONFIG_FILE_SIZE, 0)));
        ASSERT_EQ(chmod(written.c_str(), c.mode), 0);
        if (!c.link.empty()) {
            ASSERT_EQ(symlink(c.link.c_str(), path.c_str()), 0);
        }
        credits = 4242;
        ASSERT_EQ(config_save(path.c_str()), 1);
        Bytes saved = read_file(written);
        ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
        EXPECT_EQ(le32(saved, 146), 4242u);
        struct stat info;
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_EQ(S_ISLNK(info.st_mode), !c.link.empty());
        ASSERT_EQ(stat(written.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
        EXPECT_NE(access((target + ".tmp").c_str(), F_OK), 0);
    }
    remove(path.c_str());
}

// What a shared data folder may hold where the save or the read expects a plain file. Each
// case plants something, and the save must leave it, and any file it leads to, as it was.
struct PlantedCase {
    const char *what;
    const char *planted;    // relative to the scratch folder
    const char *kind;       // "fifo" or "device"
    const char *link;       // 0, or qx.cfg made a link to this (relative to the folder)
    const char *reason;     // in the log line of the refused save
};
static const PlantedCase planted_cases[] = {
    {"settings linked to a FIFO", "pipe", "fifo", "pipe", "not a regular file"},
    {"settings linked to a device", "null", "device", "null", "not a regular file"},
    {"settings that are a FIFO", "qx.cfg", "fifo", nullptr, "not a regular file"},
};

class PlantedFileTest : public ConfigFileTest {
protected:
    std::string victim = dir + "/victim.txt";
    const Bytes victim_bytes = Bytes{'k', 'e', 'e', 'p'};

    // Plants one case; false (with the test skipped) where the system does not allow it.
    bool plant(const PlantedCase &c)
    {
        std::string at = dir + "/" + c.planted;
        if (strcmp(c.kind, "fifo") == 0)
            return mkfifo(at.c_str(), 0644) == 0;
        return mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    // A clean folder, then the case planted and qx.cfg linked as it says; false where the
    // system does not allow it (only the superuser may make a device node).
    bool plant_case(const PlantedCase &c)
    {
        clear();
        if (!plant(c)) {
            EXPECT_EQ(errno, EPERM) << "cannot plant " << c.planted << ": " << strerror(errno);
            return false;
        }
        bool linked = !c.link || symlink(c.link, path.c_str()) == 0;
        EXPECT_TRUE(linked) << strerror(errno);
        return linked;
    }
    void remove_planted()
    {
        for (const char *name : {"qx.cfg", "qx.cfg.tmp", "pipe", "null", "pipe.tmp", "null.tmp"})
            remove((dir + "/" + name).c_str());
    }
    void clear()
    {
        remove_planted();
        // A good read: a refused one earlier in the run blocks saves to this path.
        file_write(path.c_str(), Bytes(CONFIG_FILE_SIZE, 0));
        config_load(path.c_str());
        remove_planted();
        remove(victim.c_str());
        remove((dir + "/data/initlog.txt").c_str());
    }
    // The names in the folder that begin with "qx.cfg", sorted.
    std::vector<std::string> config_names()
    {
        std::vector<std::string> names;
        DIR *folder = opendir(dir.c_str());
        if (!folder)
            return names;
        while (const struct dirent *entry = readdir(folder))
            if (strncmp(entry->d_name, "qx.cfg", 6) == 0)
                names.push_back(entry->d_name);
        closedir(folder);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string log_text()
    {
        Bytes log = read_file(dir + "/data/initlog.txt");
        return std::string(log.begin(), log.end());
    }
};

TEST_F(PlantedFileTest, ASaveWritesNothingThroughWhatWasPlanted)
{
    for (const PlantedCase &c : planted_cases) {
        SCOPED_TRACE(c.what);
        if (!plant_case(c))
            continue;
        struct stat planted_before;
        ASSERT_EQ(lstat((dir + "/" + c.planted).c_str(), &planted_before), 0);
        credits = 31337;
        EXPECT_EQ(config_save(path.c_str()), 0);
        struct stat planted_after;
        ASSERT_EQ(lstat((dir + "/" + c.planted).c_str(), &planted_after), 0);
        EXPECT_EQ(planted_after.st_mode & S_IFMT, planted_before.st_mode & S_IFMT) << "the planted node was replaced";
        EXPECT_EQ(planted_after.st_ino, planted_before.st_ino);
        EXPECT_NE(log_text().find("\n -Couldn't write " + path + ": " + c.reason), std::string::npos) << log_text();
    }
    clear();
}

// Whatever stands at the temporary name an earlier version used (a link to another file, a
// folder, someone else's file, a save of ours that died) blocks no save, session after
// session: each save's temporary name is new, and nothing at the old one is touched.
TEST_F(PlantedFileTest, NothingAtATemporaryNameStopsTheSave)
{
    const std::string temp = path + ".tmp";
    struct Case {
        const char *what;
        std::function<bool()> plant;
    } cases[] = {
        {"link to another file",
         [&] { return file_write(victim.c_str(), victim_bytes) && symlink(victim.c_str(), temp.c_str()) == 0; }},
        {"dangling link", [&] { return symlink(victim.c_str(), temp.c_str()) == 0; }},
        {"folder", [&] { return mkdir(temp.c_str(), 0755) == 0; }},
        {"someone else's file", [&] { return file_write(temp.c_str(), victim_bytes) && chown(temp.c_str(), 4321, 4321) == 0; }},
        {"a save of ours that died", [&] { return file_write(temp.c_str(), victim_bytes); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        rmdir(temp.c_str());
        ASSERT_TRUE(c.plant()) << strerror(errno);
        struct stat before;
        ASSERT_EQ(lstat(temp.c_str(), &before), 0);
        for (u32 session = 1; session <= 2; session++) {
            credits = 1000 + session;
            EXPECT_EQ(config_save(path.c_str()), 1) << "session " << session << ": " << log_text();
            Bytes saved = read_file(path);
            ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
            EXPECT_EQ(le32(saved, 146), 1000 + session);
        }
        struct stat after;
        ASSERT_EQ(lstat(temp.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (!S_ISDIR(after.st_mode) && access(temp.c_str(), F_OK) == 0) {
            EXPECT_EQ(read_file(temp), victim_bytes) << "what the old name leads to is kept";
        }
        EXPECT_EQ(config_names(), std::vector<std::string>({"qx.cfg", "qx.cfg.tmp"})) << "no temporary file is left";
        EXPECT_EQ(log_text().find("Couldn't write"), std::string::npos) << log_text();
        rmdir(temp.c_str());
    }
    clear();
}

// A FIFO or a device where the settings belong is no settings file: the read neither waits on
// it nor takes its bytes, the run plays on the defaults, and its shutdown writes nothing there.
TEST_F(PlantedFileTest, AReadRefusesAnythingButARegularFile)
{
    for (const PlantedCase &c : planted_cases) {
        SCOPED_TRACE(c.what);
        if (!plant_case(c))
            continue;
        rounds_to_win = 9;
        EXPECT_EQ(config_load(path.c_str()), 0);
        EXPECT_EQ(rounds_to_win, 2u);
        EXPECT_EQ(bind_key_up[0], 84) << "the default keys";
        config_log_note();
        EXPECT_NE(log_text().find("\n -Couldn't read " + path + " (not a regular file), using the default settings"),
                  std::string::npos)
            << log_text();
        EXPECT_EQ(config_save(path.c_str()), 0);
        struct stat after;
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_FALSE(S_ISREG(after.st_mode));
    }
    clear();
}
