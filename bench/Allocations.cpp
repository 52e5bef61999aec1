/*
 * Replaces the program's global operator new and delete with malloc and free, and counts the calls
 * of new on each thread.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

}  // namespace

size_t bench::allocationCount() {
    return count;
}

void* operator new(size_t size) {
    ++count;
    // malloc may answer a request for zero bytes with null, which would pass for a failure.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
