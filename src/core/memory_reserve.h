#pragma once

#include <cstddef>

namespace umo {

// Keeps a block of memory aside for the moment an allocation fails: the
// first failure gives it back and throws std::bad_alloc, so that what runs
// while the stack unwinds finds memory (the JSON library's destructors
// allocate, and a destructor that throws ends the program), and so does the
// report of the error. A failure after that throws at once. Calling it again
// changes nothing.
void keep_memory_reserve();

constexpr size_t kMemoryReserveBytes = size_t{2} << 20;

}  // namespace umo
