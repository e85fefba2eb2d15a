#include "core/memory_reserve.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace umo {

namespace {

std::atomic<void*> reserve{nullptr};

void give_back_reserve() {
    // Unlike a plain failure this one also returns memory: the next
    // allocation of the unwinding stack succeeds.
    std::free(reserve.exchange(nullptr));
    throw std::bad_alloc();
}

}  // namespace

void keep_memory_reserve() {
    if (reserve.load() != nullptr) return;
    void* block = std::malloc(kMemoryReserveBytes);
    if (!block) return;
    void* none = nullptr;
    if (!reserve.compare_exchange_strong(none, block)) std::free(block);
    std::set_new_handler(give_back_reserve);
}

}  // namespace umo
