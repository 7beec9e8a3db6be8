/*
 * Runs queued jobs one by one on its own thread. add() and run() change jobs_ under mutex_ and
 * announce it through changed_, on which both the loop and waitUntilIdle() sleep.
 */
#include "engine/services/WorkerThread.h"

namespace emberlyn {

WorkerThread::WorkerThread() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

void WorkerThread::add(Job job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void WorkerThread::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void WorkerThread::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop request if jobs remain, so the second test is what
    // drops them.
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        // The emptied slot stays in the queue while the job runs unlocked, so waitUntilIdle() does
        // not return early and add() is not blocked.
        const Job job = std::move(jobs_.front());
        lock.unlock();
        job(stop);
        lock.lock();
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace emberlyn
