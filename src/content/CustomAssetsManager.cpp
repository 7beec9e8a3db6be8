/*
 * Fetches one zip package to a fixed temporary path and unpacks it from there. `update()` starts a
 * worker that calls no delegate itself: it queues closures under `mutex_`, and the timer started
 * in the constructor takes them out one by one and runs them. `running_` has no lock, so
 * `update()` has to be called on the thread where the messages run. The temporary path is the same
 * for every manager, so two of them must not download at once.
 */
#include "content/CustomAssetsManager.h"

#include <filesystem>
#include <fstream>

#include "content/ImageFolder.h"
#include "content/Package.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/HttpTransfer.h"

namespace emberlyn {
namespace {

/// A package may take long, but not without a byte arriving for this many seconds.
constexpr int kStallTimeout = 60;

}  // namespace

std::string CustomAssetsManager::temporaryPackagePath() {
    return ImageFolder::path() + "/" + ImageFolder::kTemporaryPackageName;
}

void CustomAssetsManager::removeTemporaryFiles() {
    Files::remove(temporaryPackagePath());
    std::error_code ignored;
    std::filesystem::remove_all(unpackingFolderOf(temporaryPackagePath()), ignored);
}

CustomAssetsManager::CustomAssetsManager(std::string packageUrl,
                                         CustomAssetsManagerDelegateProtocol& delegate, int index,
                                         int connectionTimeout)
    : packageUrl_(std::move(packageUrl)),
      delegate_(delegate),
      index_(index),
      connectionTimeout_(connectionTimeout) {
    // Runs from the start, because a message may be waiting as soon as `update()` has returned.
    pump_.start(0, [this] { dispatchOneMessage(); });
}

void CustomAssetsManager::update() {
    // Tests and sets in one step, so a second call does nothing until an error or success message
    // has cleared the flag.
    if (std::exchange(running_, true)) return;
    if (packageUrl_.find(".zip") == std::string::npos) {
        logDebug("no package url, or the package is not a zip file");
        // This error takes the queue too, so the delegate hears of it after `update()` has
        // returned and not from inside the call.
        return sendErrorMessage(ErrorCode::Network);
    }
    // On a restart the assignment first joins the previous thread, which has queued its last
    // message by then. Both paths are worked out here, before the thread starts; `unpackPackage`
    // needs the folder's trailing "/".
    worker_ = std::jthread([this, archive = temporaryPackagePath(),
                            folder = ImageFolder::path() + "/"](const std::stop_token& stop) {
        downloadAndUnpack(archive, folder, stop);
    });
}

void CustomAssetsManager::waitForWorker() {
    if (worker_.joinable()) worker_.join();
}

void CustomAssetsManager::downloadAndUnpack(const std::string& archivePath,
                                            const std::string& folder,
                                            const std::stop_token& stop) {
    // Empties an archive left from before. The stream makes no folders, so a missing image folder
    // ends in `CreateFile`.
    std::ofstream archive(archivePath, std::ios::binary);
    if (!archive) return sendErrorMessage(ErrorCode::CreateFile);

    const HttpTransfer transfer{
        .request = {.url = packageUrl_},
        .connectTimeout = connectionTimeout_,
        .stallTimeout = kStallTimeout,
        .onBytes =
            [&](std::string_view bytes) {
                return archive.write(bytes.data(), std::ssize(bytes)).good();
            },
        // One message a frame is read, so repeats of a percentage would only hold up the end.
        .onProgress =
            [this, reported = -1](double share) mutable {
                // Truncated to whole percents: 0.504 and 0.509 both give 50, and the second is
                // dropped. Starting at -1 lets 0 through.
                const int percent = static_cast<int>(share * 100);
                if (std::exchange(reported, percent) != percent)
                    sendMessage([this, percent] { delegate_.onProgress(percent); });
            },
    };
    const bool downloaded = transfer.run(stop).succeeded;
    archive.close();
    // Closing flushes the last bytes and can fail as well, hence the test of the stream
    // afterwards. A failed write is thus reported as `Network`.
    if (!downloaded || !archive) return sendErrorMessage(ErrorCode::Network);
    if (!unpackPackage(archivePath, folder, stop)) return sendErrorMessage(ErrorCode::Uncompress);
    sendMessage([this] { handleUpdateSucceed(); });
}

void CustomAssetsManager::sendMessage(std::function<void()> message) {
    const std::scoped_lock lock(mutex_);
    messages_.push_back(std::move(message));
}

void CustomAssetsManager::sendErrorMessage(ErrorCode code) {
    sendMessage([this, code] {
        // Flag and files are cleared before the delegate is told, so that it may call `update()`
        // from `onError` without losing the new download's files.
        running_ = false;
        removeTemporaryFiles();
        delegate_.onError(code);
    });
}

void CustomAssetsManager::dispatchOneMessage() {
    std::unique_lock lock(mutex_);
    if (messages_.empty()) return;
    // Taken out and run without the lock: a message can lead back to `sendMessage`, which locks
    // the same mutex, and the worker need not wait for the delegate.
    const auto message = std::move(messages_.front());
    messages_.pop_front();
    lock.unlock();
    message();
}

void CustomAssetsManager::handleUpdateSucceed() {
    running_ = false;
    ImageFolder::putFirstInSearchPaths();
    // Only the archive is left to remove, as `unpackPackage` has already cleared its own folder.
    Files::remove(temporaryPackagePath());
    delegate_.onSuccess(index_);
}

}  // namespace emberlyn
