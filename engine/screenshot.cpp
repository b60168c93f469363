// Screenshots: the frame read back and saved as the first free scr%05d.jpg beside the program,
// so that no earlier picture is ever overwritten.
#include "engine/engine.h"

#include <GL/gl.h>
#include <allegro.h>
#include <jpgalleg.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

constexpr int SCREENSHOT_QUALITY = 100;
constexpr int SCREENSHOT_COLOUR_DEPTH = 24;
constexpr size_t SCREENSHOT_NAME_SIZE = 32;   // "scr" + up to 10 digits + ".jpg"

static std::string screenshot_path(const char *dir, int number)
{
    char name[SCREENSHOT_NAME_SIZE];
    snprintf(name, sizeof name, "scr%05d.jpg", number);
    return std::string(dir ? dir : "") + name;
}

int screenshot_file_create(const char *dir, int *number)
{
    for (int n = 0; n <= SCREENSHOT_NUMBER_MAX; n++) {
        // Made new, never opened: O_EXCL takes a name that anything (a file, a FIFO, a link,
        // even one to nowhere) already holds as taken, and in the same step, so nothing can
        // be planted between the search and the write.
        int fd = open(screenshot_path(dir, n).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *number = n;
            return fd;
        }
        if (errno != EEXIST) {
            *number = n;
            return -1;
        }
    }
    *number = SCREENSHOT_NUMBER_MAX + 1;
    errno = EEXIST;
    return -1;
}

// The window's pixels as a bitmap of the game library, top row first (GL reads the bottom
// row first). Returns 0 when memory is short.
static BITMAP *screenshot_grab(int width, int height)
{
    u8 *pixels = static_cast<u8 *>(malloc(static_cast<size_t>(width) * height * 3));
    BITMAP *bitmap = pixels ? create_bitmap_ex(SCREENSHOT_COLOUR_DEPTH, width, height) : nullptr;
    if (!bitmap) {
        free(pixels);
        return nullptr;
    }
    // Rows come tightly packed whatever the width: a window clamped to the desktop need not
    // be a multiple of 4 pixels wide.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    for (int y = 0; y < height; y++) {
        const u8 *row = pixels + static_cast<size_t>(height - 1 - y) * width * 3;
        for (int x = 0; x < width; x++)
            putpixel(bitmap, x, y, makecol24(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
    free(pixels);
    return bitmap;
}

// The picture as JPEG bytes (the caller frees them), or 0: what save_jpg_ex would write at
// quality 100 with 4:2:2 chroma, encoded in memory because save_jpg_ex opens its file by name
// and would follow a link planted there; the file is made new instead (screenshot_file_create).
// JPGalleg fails rather than overrun a buffer that is too small; the picture uncompressed is
// more than a screen's JPEG ever takes, and a second, far larger try covers noise at full
// quality.
static u8 *screenshot_encode(BITMAP *bitmap, int *size)
{
    constexpr int HEADER_BYTES = 4096;
    const int bytes_per_pixel[] = {3, 8};
    for (int per_pixel : bytes_per_pixel) {
        int room = bitmap->w * bitmap->h * per_pixel + HEADER_BYTES;
        u8 *jpeg = static_cast<u8 *>(malloc(static_cast<size_t>(room)));
        if (!jpeg)
            return nullptr;
        *size = room;
        int failed = save_memory_jpg_ex(jpeg, size, bitmap, nullptr, SCREENSHOT_QUALITY, JPG_SAMPLING_422, nullptr);
        if (!failed)
            return jpeg;
        free(jpeg);
        if (failed != JPG_ERROR_OUTPUT_BUFFER_TOO_SMALL)
            return nullptr;
    }
    return nullptr;
}

static int screenshot_write_all(int fd, const u8 *bytes, size_t size)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        done += static_cast<size_t>(n);
    }
    return 1;
}

// A file made and then not finished is removed, so that it takes no number and shows nothing;
// only while the name still holds the file this run made (made: its fstat at creation).
static void screenshot_discard(const struct stat *made, const std::string &path)
{
    struct stat named;
    if (lstat(path.c_str(), &named) == 0 && made->st_dev == named.st_dev && made->st_ino == named.st_ino)
        unlink(path.c_str());
}

int screenshot_save_in(const char *dir)
{
    int width = screen_width, height = screen_height;
    if (width <= 0 || height <= 0)
        return 0;
    BITMAP *bitmap = screenshot_grab(width, height);
    int size = 0;
    u8 *jpeg = bitmap ? screenshot_encode(bitmap, &size) : nullptr;
    if (bitmap)
        destroy_bitmap(bitmap);
    if (!jpeg) {
        log_printf("\n -Screenshot not saved: %s", bitmap ? jpgalleg_error_string() : "out of memory");
        return 0;
    }
    int number = 0;
    int fd = screenshot_file_create(dir, &number);
    std::string path = screenshot_path(dir, number);
    if (fd < 0) {
        if (number > SCREENSHOT_NUMBER_MAX)
            log_printf("\n -Screenshot not saved: scr00000.jpg to scr%05d.jpg all exist", SCREENSHOT_NUMBER_MAX);
        else
            log_printf("\n -Screenshot %s not saved: %s", path.c_str(), strerror(errno));
        free(jpeg);
        return 0;
    }
    struct stat made = {};
    fstat(fd, &made);
    int written = screenshot_write_all(fd, jpeg, static_cast<size_t>(size));
    free(jpeg);
    int error = errno;
    if (close(fd) != 0 && written) {
        written = 0;
        error = errno;
    }
    if (!written) {
        screenshot_discard(&made, path);
        log_printf("\n -Screenshot %s not saved: %s", path.c_str(), strerror(error));
        return 0;
    }
    return 1;
}

void screenshot_save()
{
    screenshot_save_in(base_dir);
}
