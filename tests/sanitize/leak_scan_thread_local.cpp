// leak_scan_thread_local.cpp: a sanitizer-build program that ends with a loaded library's
// thread-local block starting 16 bytes into a page, as the libLLVM block of Mesa's software
// driver does in some test process or other. With the sanitizer options the suite runs under,
// the leak scan at exit must go through and find nothing; exit status 77 means the heap could
// not be steered to put the block there.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

constexpr size_t BLOCK_SIZE = 24;       // as thread_local_library.cpp's block
constexpr uintptr_t PAGE_BYTES = 4096;
constexpr int STEER_TRIES = 1 << 16;
constexpr int SKIPPED = 77;

// The allocator hands out chunks of one size downwards through each batch, so the next one
// most likely lies one step below the last: take chunks until that place starts 16 bytes into
// a page. The chunks taken are kept, so that none is handed out again.
static bool heap_steer_next_block()
{
    static uintptr_t kept[STEER_TRIES];
    kept[0] = reinterpret_cast<uintptr_t>(malloc(BLOCK_SIZE));
    for (int i = 1; i < STEER_TRIES; ++i) {
        kept[i] = reinterpret_cast<uintptr_t>(malloc(BLOCK_SIZE));
        uintptr_t step = kept[i - 1] - kept[i];
        if ((kept[i] - step) % PAGE_BYTES == 16)
            return true;
    }
    return false;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s thread-local-library\n", argv[0]);
        return 2;
    }
    void *library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto thread_local_block = reinterpret_cast<void *(*)()>(dlsym(library, "thread_local_block"));
    if (!thread_local_block || !heap_steer_next_block())
        return SKIPPED;
    uintptr_t block = reinterpret_cast<uintptr_t>(thread_local_block());
    if (block % PAGE_BYTES != 16) {
        fprintf(stderr, "the block came at %#lx\n", static_cast<unsigned long>(block));
        return SKIPPED;
    }
    printf("the thread-local block starts at %#lx\n", static_cast<unsigned long>(block));
    return 0;
}
