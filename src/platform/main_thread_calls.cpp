/*
 * Passes calls to the main thread through a queue of pointers to entries on the callers' stacks.
 * An entry stays valid while queued because its caller waits for done, which run_pending sets
 * after the call and close sets without it.
 */
#include "platform/main_thread_calls.h"

namespace umo {

bool MainThreadCalls::run_and_wait(const Call& call, const Call& wake) {
    std::unique_lock lock(mutex_);
    if (closed_) return false;
    Pending p{&call};
    pending_.push_back(&p);
    // Runs with the mutex held, so wake must not call back into this object.
    if (wake) wake();
    cv_.wait(lock, [&] { return p.done; });
    return p.ran;
}

int MainThreadCalls::run_pending() {
    int ran = 0;
    std::unique_lock lock(mutex_);
    while (!pending_.empty()) {
        Pending* p = pending_.front();
        pending_.pop_front();
        // Unlocked during the call, so that it can close the queue and other threads can add to
        // it.
        lock.unlock();
        (*p->call)();
        lock.lock();
        p->ran = true;
        p->done = true;
        ++ran;
        cv_.notify_all();
    }
    return ran;
}

bool MainThreadCalls::close() {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    closed_ = true;
    for (Pending* p : pending_) p->done = true;
    pending_.clear();
    cv_.notify_all();
    return true;
}

bool MainThreadCalls::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

}  // namespace umo
