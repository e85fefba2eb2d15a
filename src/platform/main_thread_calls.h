#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace umo {

// Calls other threads hand to the main thread: each caller waits until its
// call has run there, or until the queue closes with the window.
class MainThreadCalls {
  public:
    using Call = std::function<void()>;

    // From another thread: queues call, runs wake (to rouse the message
    // loop) and waits. Returns whether the call ran; false once closed.
    bool run_and_wait(const Call& call, const Call& wake);
    // On the main thread: runs every queued call; returns how many ran.
    int run_pending();
    // Releases every waiter and refuses later calls. False when it was
    // already closed.
    bool close();
    bool closed() const;

  private:
    struct Pending {
        const Call* call;
        bool done = false;
        bool ran = false;
    };

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Pending*> pending_;
    bool closed_ = false;
};

}  // namespace umo
