/*
 * Tests how content packages are fetched, unpacked and recorded, using zip archives made on the
 * spot and served by a local HTTP server. A test puts the bytes in served, and the requested path
 * decides whether the server delivers, refuses, cuts off or hangs. outcomeOf runs a
 * CustomAssetsManager alone and returns its result as one number, with the fixture as its
 * delegate; openScreen runs the whole ContentDownloadLayer, including stored versions and the
 * master list. The checks then look at the image folder and the settings, above all at what a
 * failure must leave untouched.
 */
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <future>

#include "content/ContentDownloadLayer.h"
#include "content/ImageFolder.h"
#include "content/Package.h"
#include "data/SettingsKeys.h"
#include "engine/services/Settings.h"
#include "engine/widgets/ProgressBar.h"
#include "support/FolderContents.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/AppUpdatePopup.h"

namespace emberlyn {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The eight signature bytes of a PNG and then plain text. The text gives a test something to find
// and damage in an archive.
const std::string kPng = "\x89PNG\r\n\x1A\n and the picture";
const std::string kArchive = ImageFolder::kTemporaryPackageName;
// Lies outside the error codes expected here, 0, 1 and 3, so that one int can hold either outcome.
constexpr int kSuccess = -1;

class PackageDownload : public GameTest, public CustomAssetsManagerDelegateProtocol {
protected:
    // Unpacking needs the folder to exist; a test below removes it to provoke the failure to
    // write.
    PackageDownload() { fs::create_directory(ImageFolder::path()); }

    /// Stored without compression, so that a test can find and damage an entry's bytes.
    std::string zipOf(const Entries& entries) {
        const std::string path = dataFolder() + "made.zip";
        const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            // The name goes in exactly as given, which is how tests get entries such as
            // "../escaped" or "./a.png". A name ending in a slash with no bytes stands for a
            // folder.
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0,
                                0);
            zipWriteInFileInZip(archive, bytes.data(), bytes.size());
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
        // Read after zipClose, because closing writes the central directory, without which the
        // bytes are no archive.
        const std::string bytes = *Files::read(path);
        Files::remove(path);
        return bytes;
    }
    /// A small picture, and then one of a PNG signature and zeros, deflated: as small on disk as
    /// a real package.
    std::string bombOf(std::uint64_t size) {
        const std::string path = dataFolder() + "bomb.zip";
        const zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        zipOpenNewFileInZip64(archive, "a.png", nullptr, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, 9, 0);
        zipWriteInFileInZip(archive, kPng.data(), kPng.size());
        zipCloseFileInZip(archive);
        zipOpenNewFileInZip64(archive, "ico_mon1.png", nullptr, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, 9, 0);
        zipWriteInFileInZip(archive, kPng.data(), 8);
        const std::string zeros(1 << 20, '\0');
        // The signature already counts for 8 bytes. A size of 3 MiB is thus written as two blocks
        // of 1 MiB and one of 1 MiB less 8. The size must be at least 8, or the unsigned
        // subtraction wraps round.
        for (std::uint64_t left = size - 8; left > 0;) {
            const auto block = static_cast<unsigned>(std::min<std::uint64_t>(left, zeros.size()));
            zipWriteInFileInZip(archive, zeros.data(), block);
            left -= block;
        }
        zipCloseFileInZip(archive);
        zipClose(archive, nullptr);
        const std::string bytes = *Files::read(path);
        Files::remove(path);
        return bytes;
    }
    /// Pictures of a PNG signature and zeros, deflated once and stored as they are in each entry,
    /// so that even a package of hundreds of MiB takes little time to make.
    std::string picturesOf(int count, std::uint64_t size) {
        const std::string once = dataFolder() + "once.zip";
        std::string picture(size, '\0');
        picture.replace(0, 8, kPng, 0, 8);
        const zipFile made = zipOpen64(once.c_str(), APPEND_STATUS_CREATE);
        zipOpenNewFileInZip64(made, "once.png", nullptr, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, 9, 0);
        zipWriteInFileInZip(made, picture.data(), picture.size());
        zipCloseFileInZip(made);
        zipClose(made, nullptr);
        const unzFile read = unzOpen64(once.c_str());
        unz_file_info64 info{};
        // Opening an archive makes its first entry the current one, and here that is the sole
        // entry. Its compressed size and checksum are needed below.
        unzGetCurrentFileInfo64(read, &info, nullptr, 0, nullptr, 0, nullptr, 0);
        std::string deflated(info.compressed_size, '\0');
        // The last argument asks for raw reading, so the bytes come out still deflated and fill
        // exactly compressed_size.
        unzOpenCurrentFile2(read, nullptr, nullptr, 1);
        unzReadCurrentFile(read, deflated.data(), deflated.size());
        unzCloseCurrentFile(read);
        unzClose(read);
        Files::remove(once);

        const std::string path = dataFolder() + "pictures.zip";
        const zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        for (int i = 0; i < count; ++i) {
            // With a count of 3 the names are ico_mon1.png, mon1.png and mon2.png. The first
            // matches the icon that a test puts in place beforehand, to see whether it gets
            // replaced.
            const std::string name = i == 0 ? "ico_mon1.png" : fmt::format("mon{}.png", i);
            // The 1 after the level marks the data as raw: minizip takes the bytes as already
            // deflated and does not compress them again.
            zipOpenNewFileInZip2_64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, 9, 1, 0);
            zipWriteInFileInZip(archive, deflated.data(), deflated.size());
            // minizip has seen nothing but deflated bytes, so it must be told the unpacked size
            // and the checksum for the headers.
            zipCloseFileInZipRaw64(archive, size, info.crc);
        }
        zipClose(archive, nullptr);
        const std::string bytes = *Files::read(path);
        Files::remove(path);
        return bytes;
    }
    int outcomeOf(const std::string& path) {
        // Cleared first, or the outcome of an earlier call would satisfy the wait below at once.
        outcome.reset();
        CustomAssetsManager manager(host.url() + path, *this, 0, 10);
        manager.update();
        // The worker's end and the delegate's call are separate events, so after the worker is
        // done the outcome itself is still awaited. The manager must live until then.
        manager.waitForWorker();
        waitUntil("the download's end", [this] { return outcome.has_value(); });
        return *outcome;
    }
    void onError(CustomAssetsManager::ErrorCode code) override { outcome = static_cast<int>(code); }
    void onSuccess(int) override { outcome = kSuccess; }

    ContentDownloadLayer* openScreen(const std::vector<std::string>& paths, int stepOffset = 0) {
        std::vector<DownloadImageZipInfo> packages(paths.size());
        for (int i = 0; i < std::ssize(paths); ++i) {
            // Batch numbers start at 1 and give the settings key, so the first path belongs to
            // KEY_IMAGE_ZIP_BATCH_1. The version is 7 throughout, so a stored "7" means that the
            // package is already there.
            packages[i].batch_id = i + 1;
            packages[i].version = 7;
            packages[i].zip_link = host.url() + paths[i];
        }
        // Waits for the real worker before a frame runs, so that game time does not race ahead of
        // the download. The screen is looked up afresh because it may have removed itself.
        beforeFrame = [this] {
            if (auto* screen = find<ContentDownloadLayer>()) screen->waitForWorker();
        };
        return show(Node::create())
            ->addChild(ContentDownloadLayer::create(packages, "3", stepOffset));
    }
    /// Puts in the image folder what earlier packages would have brought.
    static void bring(const Entries& entries) {
        for (const auto& [name, bytes] : entries) {
            const fs::path path = ImageFolder::path() + "/" + name;
            // A name ending in a slash is itself a folder to create; for a file it is the parent
            // that must exist before the write.
            fs::create_directories(name.ends_with('/') ? path : path.parent_path());
            if (!name.ends_with('/')) Files::write(path, bytes);
        }
    }
    static std::string stored(const std::string& key) {
        return Settings::sharedInstance().getString(key);
    }

    std::string served;
    // Raised on the server's thread and read on the test's, hence atomic.
    std::atomic<int> requests = 0;
    std::optional<int> outcome;
    // The handler sets hanging when the request has arrived, and then waits for released before it
    // answers. A promise can be set once, so a test may ask for /hang.zip a single time.
    std::promise<void> hanging;
    std::promise<void> released;
    // Declared after the members that its handler uses, so they exist before the server starts and
    // are destroyed after it.
    LoopbackServer host{[this](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        if (request.path == "/cut.zip") return LoopbackServer::cutOffAfter(response, served);
        // No return here: the body is still sent, so the status alone has to make the download
        // fail.
        if (request.path == "/refused.zip") response.status = 403;
        if (request.path == "/hang.zip") {
            hanging.set_value();
            released.get_future().wait();
        }
        response.set_content(served, "application/zip");
    }};
};

TEST_F(PackageDownload, UnpacksFilesAndFolders) {
    served = zipOf({{"a.png", kPng}, {"more/", ""}, {"more/b.txt", std::string(20000, 'b')}});
    EXPECT_EQ(outcomeOf("/good.zip"), kSuccess);
    EXPECT_EQ(Files::read("a.png"), kPng);
    EXPECT_EQ(Files::read("more/b.txt"), std::string(20000, 'b'));
    // The downloaded archive must be gone once its contents are in place.
    EXPECT_FALSE(fs::exists(CustomAssetsManager::temporaryPackagePath()));
}

TEST_F(PackageDownload, NamesSpeltWithDotsOrDoubledSlashesLandWhereTheySay) {
    served = zipOf({{"./a.png", kPng},
                    {"./more/", ""},
                    {"more/./b.png", kPng},
                    {".//more//c.png", kPng},
                    {"./more/./deeper/", ""},
                    {"more/deeper/./d.png", kPng}});
    EXPECT_EQ(outcomeOf("/dots.zip"), kSuccess);
    // Compares the complete tree, in which a folder has no contents, so a stray file or a folder
    // named "." would fail too. For example ".//more//c.png" must land at more/c.png.
    EXPECT_EQ(contentsOf(ImageFolder::path()), (FolderContents{
                                                   {"a.png", kPng},
                                                   {"more", std::nullopt},
                                                   {"more/b.png", kPng},
                                                   {"more/c.png", kPng},
                                                   {"more/deeper", std::nullopt},
                                                   {"more/deeper/d.png", kPng},
                                               }));
}

TEST_F(PackageDownload, EachFailureHasItsCodeAndWritesNothing) {
    const std::string good = zipOf({{"a.png", kPng}});
    std::string flipped = good;
    // Turns the "p" of "picture" into a "q". The entry is stored uncompressed, so the archive
    // stays well formed and just the checksum no longer matches.
    flipped[flipped.find("picture")] ^= 1;
    // Code 1 stands for packages that are not obtained and 3 for those that arrive but cannot be
    // accepted. /no-archive serves good bytes, so its path alone decides. /short.zip loses 30
    // bytes, more than the 22 of a zip's end record without a comment. Several cases put a good
    // a.png first, to show that it is not kept when a later entry is bad.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"/refused.zip", good, 1},
        {"/cut.zip", good, 1},
        {"/no-archive", good, 1},
        {"/text.zip", "not an archive", 3},
        {"/short.zip", good.substr(0, good.size() - 30), 3},
        {"/checksum.zip", flipped, 3},
        {"/parent.zip", zipOf({{"../escaped", "x"}}), 3},
        {"/folder.zip", zipOf({{"../escaped/", ""}}), 3},
        {"/absolute.zip", zipOf({{dataFolder() + "escaped", "x"}}), 3},
        {"/unannounced.zip", zipOf({{"more/a.png", kPng}}), 3},
        {"/long.zip", zipOf({{std::string(600, 'n'), "x"}}), 3},
        // Where the package itself lies while it is unpacked.
        {"/archive.zip", zipOf({{"a.png", kPng}, {kArchive, kPng}}), 3},
        {"/aside.zip", zipOf({{"a.png", kPng}, {unpackingFolderOf(kArchive), ""}}), 3},
        {"/aside-picture.zip",
         zipOf({{"a.png", kPng}, {unpackingFolderOf(kArchive) + "b.png", kPng}}), 3},
        // The same places, spelt another way.
        {"/dot-archive.zip", zipOf({{"a.png", kPng}, {"./" + kArchive, kPng}}), 3},
        {"/doubled-archive.zip", zipOf({{"a.png", kPng}, {".//" + kArchive, kPng}}), 3},
        {"/dot-aside.zip", zipOf({{"a.png", kPng}, {"./" + unpackingFolderOf(kArchive), ""}}), 3},
        {"/dot-aside-picture.zip",
         zipOf({{"a.png", kPng}, {"./" + unpackingFolderOf(kArchive) + "b.png", kPng}}), 3},
    };
    for (const auto& [path, bytes, code] : cases) {
        served = bytes;
        EXPECT_EQ(outcomeOf(path), code) << path;
        // The cases share one folder, so this also proves that no earlier case left something
        // behind.
        EXPECT_TRUE(ImageFolder::isEmpty()) << path;
        EXPECT_FALSE(fs::exists(dataFolder() + "escaped")) << path;
    }
    // Comes last, since the folder is not made again. The bytes served are still those of the
    // final case, but now there is no place to put them, which has its own code, 0.
    fs::remove(ImageFolder::path());
    EXPECT_EQ(outcomeOf("/nowhere-to-write.zip"), 0);
}

TEST_F(PackageDownload, AnEntryThatUnpacksTooFarSpoilsThePackageAndNothingOfItIsKept) {
    const std::string icon = ImageFolder::path() + "/ico_mon1.png";
    const auto unpackingTo = [&](std::uint64_t size) {
        // Resets both pictures, so that a.png can come just from this package and the icon's size
        // tells whether it was replaced.
        Files::remove(ImageFolder::path() + "/a.png");
        Files::write(icon, kPng);
        served = bombOf(size);
        return outcomeOf("/bomb.zip");
    };
    // The bound itself is still allowed; one byte more, in the loop below, is not.
    ASSERT_EQ(unpackingTo(kLargestPackageEntry), kSuccess);
    EXPECT_EQ(fs::file_size(icon), kLargestPackageEntry);
    EXPECT_TRUE(fs::exists(ImageFolder::path() + "/a.png"));

    for (const std::uint64_t size : {kLargestPackageEntry + 1, std::uint64_t{200} << 20}) {
        EXPECT_EQ(unpackingTo(size), 3) << size;
        // The package's first entry, a.png, is fine by itself and would have been unpacked before
        // the large one, yet it must not remain.
        EXPECT_THAT(*Files::listDirectory(ImageFolder::path()),
                    testing::ElementsAre(".", "..", "ico_mon1.png"));
        EXPECT_EQ(fs::file_size(icon), kPng.size());
    }
    // served still holds the last package of the loop. Its small size shows that the size of a
    // download says little about what it unpacks to.
    EXPECT_LT(served.size(), 250'000u) << "the archive of 200 MiB";

    // Nor does a header that understates the size let more through than it states.
    for (const std::uint32_t signature : {0x04034b50u, 0x02014b50u}) {
        const std::string_view bytes(reinterpret_cast<const char*>(&signature), 4);
        // The second header of its kind belongs to ico_mon1.png, as a.png comes first in both the
        // entries and the central directory.
        const std::size_t header = served.find(bytes, served.find(bytes) + 1);
        ASSERT_NE(header, served.npos);
        const std::uint32_t claimed = 1000;
        // A zip states the unpacked size 22 bytes into a local header and 24 bytes into a central
        // one. Both are made to say 1000, so that they agree with each other and not with the
        // data.
        served.replace(header + (signature == 0x04034b50u ? 22 : 24), 4,
                       reinterpret_cast<const char*>(&claimed), 4);
    }
    EXPECT_EQ(outcomeOf("/understated.zip"), 3);
    EXPECT_EQ(fs::file_size(icon), kPng.size());
}

TEST_F(PackageDownload, APackageThatUnpacksTooFarAltogetherIsRefusedAndNothingOfItIsKept) {
    const std::string folder = ImageFolder::path() + "/";
    constexpr int kEntriesAtTheBound = kLargestPackage / kLargestPackageEntry;
    served = picturesOf(kEntriesAtTheBound, kLargestPackageEntry);
    ASSERT_EQ(outcomeOf("/full.zip"), kSuccess);
    // The 2 are "." and "..", so nothing may lie in the folder besides the pictures.
    EXPECT_EQ(Files::listDirectory(folder)->size(), 2u + kEntriesAtTheBound);
    EXPECT_EQ(fs::file_size(folder + "ico_mon1.png"), kLargestPackageEntry);

    // Each entry within its own bound, as in a package of 24 such entries in 394 KB.
    fs::remove_all(folder);
    fs::create_directory(folder);
    Files::write(folder + "ico_mon1.png", kPng);
    // One entry more than fits, each a byte below its own bound, so that the total alone can be
    // the reason for refusal. If an entry could have 10 bytes and a package 40, this would be 5
    // entries of 9, or 45.
    served = picturesOf(kEntriesAtTheBound + 1, kLargestPackageEntry - 1);
    EXPECT_EQ(outcomeOf("/overfull.zip"), 3);
    EXPECT_THAT(*Files::listDirectory(folder), testing::ElementsAre(".", "..", "ico_mon1.png"));
    EXPECT_EQ(fs::file_size(folder + "ico_mon1.png"), kPng.size());
    // The folder used while unpacking must go as well, not just the pictures in it.
    EXPECT_FALSE(fs::exists(unpackingFolderOf(CustomAssetsManager::temporaryPackagePath())));
    EXPECT_LT(served.size(), 1'000'000u) << "the archive of 272 MiB";
    fs::remove_all(folder);
}

TEST_F(PackageDownload, APackageMayAddToFoldersThatEarlierPackagesBrought) {
    const std::string newer = kPng + ", newer";
    // The order matters, because each package builds on the folders that earlier ones left. The
    // second is refused since more/deeper is neither in place nor named in it, and its b.png,
    // which would fit, must wait for the third.
    const std::tuple<const char*, Entries, int> packages[] = {
        {"a folder of its own", {{"more/", ""}, {"more/a.png", kPng}}, kSuccess},
        {"a folder that is nowhere needs its entry",
         {{"more/b.png", kPng}, {"more/deeper/c.png", kPng}},
         3},
        {"a picture joins a folder in place", {{"more/b.png", kPng}}, kSuccess},
        {"a folder joins one in place",
         {{"more/deeper/", ""}, {"more/deeper/c.png", kPng}},
         kSuccess},
        {"a picture joins a nested folder in place", {{"more/deeper/d.png", kPng}}, kSuccess},
        {"a folder joins a nested one in place", {{"more/deeper/deepest/", ""}}, kSuccess},
        {"three deep", {{"more/deeper/deepest/e.png", kPng}}, kSuccess},
        {"folders in place named again, and a newer picture",
         {{"more/", ""}, {"more/deeper/", ""}, {"more/a.png", newer}},
         kSuccess},
    };
    // Inside the loop the name outcome means the expected code and hides the fixture's member,
    // which outcomeOf still writes.
    for (const auto& [what, entries, outcome] : packages) {
        served = zipOf(entries);
        EXPECT_EQ(outcomeOf("/package.zip"), outcome) << what;
    }
    // more/a.png holds the newer bytes from the last package, while the other pictures survive
    // folders being named again.
    EXPECT_EQ(contentsOf(ImageFolder::path()), (FolderContents{
                                                   {"more", std::nullopt},
                                                   {"more/a.png", newer},
                                                   {"more/b.png", kPng},
                                                   {"more/deeper", std::nullopt},
                                                   {"more/deeper/c.png", kPng},
                                                   {"more/deeper/d.png", kPng},
                                                   {"more/deeper/deepest", std::nullopt},
                                                   {"more/deeper/deepest/e.png", kPng},
                                               }));
}

TEST_F(PackageDownload, APackageThatDoesNotFitIsRefusedWholeAndTheFolderStaysAsItWas) {
    // Forty pictures around the entry that does not fit, the first of them newer than one in place,
    // so that whatever order the entries are moved in, some come before it.
    const auto around = [](const Entries& misfit) {
        Entries entries;
        for (int i = 1; i <= 40; ++i) {
            entries.emplace_back(fmt::format("mon{}.png", i), kPng + ", newer");
            if (i == 20) entries.insert(entries.end(), misfit.begin(), misfit.end());
        }
        return entries;
    };
    // The second column is what lies in the folder beforehand, the third the package that clashes
    // with it.
    const std::tuple<const char*, Entries, Entries> cases[] = {
        {"a file over a folder", {{"b/", ""}, {"b/c.png", kPng}}, around({{"b", kPng}})},
        {"a folder over a file", {{"b", kPng}}, around({{"b/", ""}, {"b/c.png", kPng}})},
        {"a folder over a file in a folder that joins",
         {{"more/deeper", kPng}},
         around({{"more/", ""}, {"more/deeper/", ""}, {"more/deeper/c.png", kPng}})},
        {"a file over a folder in a folder that joins",
         {{"more/deeper/", ""}},
         around({{"more/deeper", kPng}})},
    };
    for (const auto& [what, inPlace, package] : cases) {
        fs::remove_all(ImageFolder::path());
        bring(inPlace);
        // An older mon1.png than the package's, so a half-finished move would show as changed
        // contents and not just as extra files.
        bring({{"mon1.png", kPng}});
        const FolderContents before = contentsOf(ImageFolder::path());
        served = zipOf(package);
        openScreen({"/misfit.zip"});
        waitForText(getStringWithKey("Retry"));
        EXPECT_EQ(contentsOf(ImageFolder::path()), before) << what;
        // The version must stay unstored, or the refused package would be skipped next time.
        EXPECT_EQ(stored("KEY_IMAGE_ZIP_BATCH_1"), "") << what;

        // The second try goes straight to the manager and must fail in the same way, which shows
        // that the first left nothing that changes the result.
        EXPECT_EQ(outcomeOf("/misfit.zip"), 3) << what << ", tried again";
        EXPECT_EQ(contentsOf(ImageFolder::path()), before) << what << ", tried again";
    }
}

TEST_F(PackageDownload, AManagerThatIsDestroyedStopsItsWorker) {
    {
        CustomAssetsManager manager(host.url() + "/hang.zip", *this, 0, 10);
        manager.update();
        // Waits until the request has reached the server, so that the manager is destroyed in the
        // middle of a download and not before it.
        hanging.get_future().wait();
    }
    // Released after the manager is gone: its destructor therefore has to finish without an
    // answer, or the test would never get here.
    released.set_value();
    // Gives a late call to the delegate the chance to arrive, which it must not.
    runFrames(3);
    EXPECT_FALSE(outcome);
}

TEST_F(PackageDownload, TheScreenSkipsStoredVersionsAndKeepsWhatSucceeded) {
    served = zipOf({{"a.png", kPng}});
    // Equal to the version that openScreen gives the package, so the first one is skipped,
    // although its path would be refused.
    Settings::sharedInstance().setString("KEY_IMAGE_ZIP_BATCH_1", "7");
    openScreen({"/refused.zip", "/good.zip", "/refused.zip"}, 1);
    // One step done before, two packages to fetch and the master list make four steps, so the
    // screen starts at 1 of 4. The good package brings it to 2 of 4 before the third is refused.
    EXPECT_TRUE(showsText("25%"));
    waitForText(getStringWithKey("Retry"));
    EXPECT_TRUE(showsText("50%"));
    EXPECT_EQ(stored("KEY_IMAGE_ZIP_BATCH_2"), "7");
    EXPECT_EQ(stored("KEY_IMAGE_ZIP_BATCH_3"), "");
}

TEST_F(PackageDownload, TheBarCountsEachPackageAndTheMasterListAsOneStep) {
    served = zipOf({{"a.png", kPng}});
    struct Row {
        const char* what;
        std::vector<std::string> paths;
        bool firstStored;
        int stepOffset;
        const char* shown;
        // With half of the package that the screen is on.
        const char* half;
    };
    // The percentage is the steps done, including stepOffset, over stepOffset + packages still to
    // fetch + 1 for the list, rounded down. In the row "after a retry, the second of three" that
    // is 1 of 1 + 2 + 1, or 25%, and with half a package 1.5 of 4, or 37%. With everything stored
    // and an offset of 2 it is 2 of 3, or 66%.
    const Row rows[] = {
        {"the first of two", {"/refused.zip", "/good.zip"}, false, 0, "0%", "16%"},
        {"the second of two", {"/good.zip", "/refused.zip"}, false, 0, "33%", "50%"},
        {"both done, the list refused", {"/good.zip", "/good.zip"}, false, 0, "66%", nullptr},
        {"after a retry, the second of three",
         {"/stored.zip", "/refused.zip", "/good.zip"},
         true,
         1,
         "25%",
         "37%"},
        {"after a retry, the third of three",
         {"/stored.zip", "/good.zip", "/refused.zip"},
         true,
         1,
         "50%",
         "62%"},
        {"all stored before, the list refused", {"/stored.zip"}, true, 2, "66%", nullptr},
    };
    const auto percentageShown = [this] {
        for (const std::string& text : shownTexts())
            if (text.ends_with('%')) return text;
        return std::string("no percentage");
    };
    for (const Row& row : rows) {
        fs::remove_all(ImageFolder::path());
        // All three versions are set anew for a row, because successful packages of earlier rows
        // have stored theirs.
        Settings::sharedInstance().setString("KEY_IMAGE_ZIP_BATCH_1", row.firstStored ? "7" : "");
        for (int batch = 2; batch <= 3; ++batch)
            Settings::sharedInstance().setString(fmt::format("KEY_IMAGE_ZIP_BATCH_{}", batch), "");
        // Rows without a half have no failing package, so maintenance is what makes the list fail
        // and stops the screen there.
        server().setMaintenance(row.half == nullptr);
        ContentDownloadLayer* screen = openScreen(row.paths, row.stepOffset);
        waitForText(getStringWithKey("Retry"));
        EXPECT_EQ(percentageShown(), row.shown) << row.what;
        if (!row.half) continue;
        // Called by hand while the screen stands still on the refused package, since a real
        // download would not reliably pause halfway.
        screen->onProgress(50);
        EXPECT_EQ(percentageShown(), row.half) << row.what;
        // The bar is not rounded down as the text is, for example 37.5 against 37, hence the
        // tolerance of 1.
        EXPECT_NEAR(find<ProgressBar>()->getPercentage(), std::stof(row.half), 1) << row.what;
    }
    server().setMaintenance(false);
}

TEST_F(PackageDownload, APackageIsFetchedAgainWhenTheServerHasAnotherVersionOfIt) {
    served = zipOf({{"a.png", kPng}});
    // The stored version is compared for equality and not for order: "8" is fetched again just
    // like "6", and an empty one counts as not yet fetched.
    const std::pair<const char*, int> cases[] = {{"", 1}, {"6", 1}, {"7", 0}, {"8", 1}};
    for (const auto& [version, fetches] : cases) {
        Settings::sharedInstance().setString("KEY_IMAGE_ZIP_BATCH_1", version);
        // The counter runs on across openings, so it starts again for each version.
        requests = 0;
        openScreen({"/package.zip"});
        waitForText("100%");
        EXPECT_EQ(requests, fetches) << "stored " << version << ", on the server 7";
        EXPECT_EQ(stored("KEY_IMAGE_ZIP_BATCH_1"), "7");
    }
}

TEST_F(PackageDownload, APictureThatIsNoPngClearsEverything) {
    served = zipOf({{"a.png", "<html>"}});
    // The first package counts as stored and is skipped, so the bad picture comes from the second.
    Settings::sharedInstance().setString("KEY_IMAGE_ZIP_BATCH_1", "7");
    openScreen({"/stored.zip", "/good.zip"});
    waitUntil("the screen to go", [this] { return !find<ContentDownloadLayer>(); });
    EXPECT_TRUE(ImageFolder::isEmpty());
    // The version of the first package goes too, though that package was not at fault: its
    // pictures were cleared with the folder, and a version left behind would keep them from being
    // fetched again.
    EXPECT_EQ(stored("KEY_IMAGE_ZIP_BATCH_1"), "");
}

TEST_F(PackageDownload, TheMasterVersionIsStoredOnlyWithItsList) {
    server().setMaintenance(true);
    // Without packages the master list is the first thing the screen asks for.
    openScreen({});
    waitForText(getStringWithKey("Our_server_is_under_maintenance"));
    server().setMaintenance(false);

    allowLog("cannot write");
    // A folder in the file's place makes the write fail although the list arrives. The log line
    // this causes is allowed beforehand.
    fs::create_directory(dataFolder() + "MasterList.txt");
    pressKey("Retry");
    waitForText(getStringWithKey("Unable_to_save_data"));
    // Had the version been stored now, the list would be taken for current while no file holds it.
    EXPECT_EQ(stored(setting::kMonsterMasterVersion), "");

    fs::remove(dataFolder() + "MasterList.txt");
    pressKey("Retry");
    waitForText("100%");
    // The version that openScreen passes, stored once the file could be written.
    EXPECT_EQ(stored(setting::kMonsterMasterVersion), "3");
}

TEST_F(PackageDownload, AnOldAppIsLeftOnlyTheWayToUpdate) {
    server().requireAppVersion("99.0");
    ContentDownloadLayer* screen = openScreen({});
    waitForText(getStringWithKey("Update_Immediately"));
    // Asserted, as the next line takes the first child. A single child also means that nothing
    // else, such as a retry button, is left on the screen beside the popup.
    ASSERT_EQ(screen->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<AppUpdatePopup*>(screen->getFirstChild()), nullptr);
    EXPECT_EQ(stored(setting::kMonsterMasterVersion), "");
}

}  // namespace
}  // namespace emberlyn
