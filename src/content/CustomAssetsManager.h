#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/actions/Timer.h"

namespace emberlyn {

class CustomAssetsManagerDelegateProtocol;

/// Downloads one package and unpacks it into the image folder, on a thread of its own. The delegate
/// hears of it on the main thread, one message a frame. Destroying the manager stops the thread.
class CustomAssetsManager final {
public:
    enum class ErrorCode { CreateFile = 0, Network = 1, Uncompress = 3 };

    /// Where a package lies while it is downloaded and unpacked.
    static std::string temporaryPackagePath();
    /// Removes that package and what was unpacked of it, as a download that was cut short leaves.
    static void removeTemporaryFiles();

    /// A `connectionTimeout` of 0 seconds means none.
    CustomAssetsManager(std::string packageUrl, CustomAssetsManagerDelegateProtocol& delegate,
                        int index, int connectionTimeout);

    /// Starts the download, unless it is under way.
    void update();
    /// Blocks until the thread has ended; its messages follow with the next frames.
    void waitForWorker();

private:
    void downloadAndUnpack(const std::string& archivePath, const std::string& folder,
                           const std::stop_token& stop);
    void sendMessage(std::function<void()> message);
    void sendErrorMessage(ErrorCode code);
    void dispatchOneMessage();
    void handleUpdateSucceed();

    std::string packageUrl_;
    CustomAssetsManagerDelegateProtocol& delegate_;
    int index_;
    int connectionTimeout_;
    bool running_ = false;
    std::mutex mutex_;
    std::deque<std::function<void()>> messages_;
    Timer pump_;
    std::jthread worker_;  // Last, so that it ends before what it uses.
};

class CustomAssetsManagerDelegateProtocol {
public:
    virtual ~CustomAssetsManagerDelegateProtocol() = default;
    virtual void onError(CustomAssetsManager::ErrorCode) {}
    virtual void onProgress(int /*percent*/) {}
    virtual void onSuccess(int /*index*/) {}
};

}  // namespace emberlyn
