// thread_local_library.cpp: a loaded library with a small thread-local block, for the leak-scan
// check of the sanitizer build (leak_scan_thread_local.cpp).

// Small enough for the allocator's smallest chunks with the least redzone: the ones whose
// start can lie 16 bytes into a page.
thread_local char thread_local_bytes[24];

extern "C" void *thread_local_block()
{
    thread_local_bytes[0] = 1;
    return thread_local_bytes;
}
