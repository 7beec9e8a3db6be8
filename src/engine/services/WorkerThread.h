#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace emberlyn {

/// A thread that runs jobs in order. Destroying it asks the running job to stop, drops the rest
/// and waits for the thread.
class WorkerThread final {
public:
    using Job = std::function<void(std::stop_token)>;

    WorkerThread();
    void add(Job job);
    void waitUntilIdle();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;  // The running job stays at the front.
    std::jthread thread_;
};

}  // namespace emberlyn
