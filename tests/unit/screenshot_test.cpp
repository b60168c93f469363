// The screenshot's name search: the first free number, never the highest plus one; a name
// that anything holds counts as taken, a link to nowhere included.
#include "engine/engine.h"
#include "support/test_paths.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

static void touch(const std::string &path)
{
    FILE *file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    fclose(file);
}

// The number of the file made, which is kept so the next search sees it; -1 when none was.
static int create_next(const std::string &dir)
{
    int number = -1;
    int fd = screenshot_file_create(dir.c_str(), &number);
    if (fd < 0)
        return -1;
    close(fd);
    return number;
}

TEST(ScreenshotName, TheFirstFreeNumberInTheFolder)
{
    std::string dir = test_scratch_dir("screenshot-names") + "/";
    EXPECT_EQ(create_next(dir), 0);
    touch(dir + "scr00002.jpg");
    EXPECT_EQ(create_next(dir), 1);
    // Other names do not count.
    touch(dir + "scr3.jpg");
    touch(dir + "scr00003.png");
    EXPECT_EQ(create_next(dir), 3);
}

TEST(ScreenshotName, ALinkToNowhereTakesItsNumberAndMakesNothingWhereItPoints)
{
    std::string dir = test_scratch_dir("screenshot-links") + "/";
    std::string target = dir + "elsewhere.jpg";
    ASSERT_EQ(symlink(target.c_str(), (dir + "scr00000.jpg").c_str()), 0);
    EXPECT_EQ(create_next(dir), 1);
    EXPECT_NE(access(target.c_str(), F_OK), 0);
}

TEST(ScreenshotName, NoFolderMakesNoFileAndNamesNumberZero)
{
    int number = -1;
    EXPECT_LT(screenshot_file_create("/nonexistent-tavrosk-folder/", &number), 0);
    EXPECT_EQ(number, 0);
}
