/*
 * Downloads pictures from a loopback web server and looks up monster icons in a temporary data
 * folder, to check which cases give the real picture and which end in a failure or the blank icon.
 * The fixture is its own download delegate: both callbacks append to one list, so a test can
 * compare the order and the kind of the outcomes. The icon test has to write its files and load a
 * master list before it asks for an icon.
 */
#include <filesystem>

#include "content/ImageConnection.h"
#include "content/ImagePreloadManager.h"
#include "content/MonsterImageManager.h"
#include "data/MonsterMasterList.h"
#include "engine/services/Files.h"
#include "support/LoopbackServer.h"
#include "support/SampleAnswers.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

class PicturesTest : public StageTest, public ImageConnectionDelegate {
protected:
    void imageConnectionDidFail(ImageConnection*) override { outcomes.push_back("failed"); }
    void imageConnectionDidFinishLoadingWithTexture(const Ref<Texture>& texture,
                                                    ImageConnection*) override {
        outcomes.push_back(iToS(texture->getContentSize().width));
    }

    // The bytes of a packaged picture, used as the server's answer and as the content of the icon
    // files.
    const std::string png = Files::read("monsterIcon_none_bg.png").value();
    std::vector<std::string> outcomes;
};

TEST_F(PicturesTest, ADownloadEndsInATextureOrAFailure) {
    allowLog("");
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/cut") return LoopbackServer::cutOffAfter(response, png);
        // The body is still a valid picture, so only the status can make this one fail.
        if (request.path == "/refused") response.status = 404;
        // Here status and content type promise a picture, so the failure has to come from decoding
        // the body.
        response.set_content(request.path == "/text" ? "<html>" : png, "image/png");
    });
    const std::string longPath = "/" + std::string(500, 'a');
    for (const char* path : {longPath.c_str(), "/refused", "/text", "/cut"}) {
        const Ref<ImageConnection> connection = ImageConnection::create(server.url() + path);
        connection->delegate = this;
        connection->startDownload();
    }
    // Without a delegate this download must add nothing to the outcomes, though it is served a
    // good picture.
    ImageConnection::create(server.url() + "/nobody-listens")->startDownload();

    runFrames(2);
    // The expected width comes from the same picture loaded from disk, so a match shows the
    // download was decoded.
    const std::string width = iToS(Sprite::create("monsterIcon_none_bg.png")->getWidth());
    EXPECT_THAT(outcomes, testing::ElementsAre(width, "failed", "failed", "failed"));
}

TEST_F(PicturesTest, AnIconFallsBackUnlessItWasDownloaded) {
    const std::string folder = dataFolder() + "image_data_dir/";
    std::filesystem::create_directories(folder);
    // Id 0 gets a valid file too, yet must still fall back below: a picture on disk is not enough
    // for it.
    Files::write(folder + "ico_mon0.png", png);
    Files::write(folder + "ico_mon900.png", png);
    Files::write(folder + "ico_mon901.png", "damaged");
    Files::setSearchPaths({folder, Files::resourceFolder()});
    MonsterMasterList::storeMasterListStringData(sample::masterList({900}));
    ASSERT_TRUE(MonsterMasterList::sharedList().updateListInfo());

    const Ref<Sprite> icon = MonsterImageManager::getMonsterIconAndFrame(900, 2, 128);
    EXPECT_EQ(icon->getPictureName(), "ico_mon900.png");
    const Sprite* frame = findPicture("monsterIcon_water.png", icon);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getPosition(), icon->getContentSize().center());
    EXPECT_EQ(std::pair(icon->getOpacity(), frame->getOpacity()), std::pair(128, 128));

    allowLog("ico_mon901.png");
    // Three ways to the blank icon: an id that stands for no monster, one for which no file was
    // written, and one whose file does not decode.
    for (const int id : {0, 90, 901}) {
        EXPECT_EQ(MonsterImageManager::getMonsterIconAndFrame(id, 1)->getPictureName(),
                  "monsterIcon_none_bg.png");
    }
    // The battle's portraits take the bare icon.
    EXPECT_EQ(MonsterImageManager::getMonsterIconWithID("901")->getPictureName(),
              "monsterIcon_none_bg.png");
}

TEST_F(PicturesTest, FrameAndPreloadNames) {
    // Element 6 adds nothing to the name between fire and water, while a 0 in the next case turns
    // the whole name to none.
    EXPECT_EQ(MonsterImageManager::getMonsterFrameFilename({1, 6, 2}),
              "monsterIcon_fire_water.png");
    EXPECT_EQ(MonsterImageManager::getMonsterFrameFilename({1, 0}), "monsterIcon_none.png");
    EXPECT_EQ(ImagePreloadManager::gamePlayImageNames(false).size(), 67u);
    // The tutorial adds 12 names to the 67 of a normal battle.
    EXPECT_EQ(ImagePreloadManager::gamePlayImageNames(true).size(), 79u);
}

}  // namespace
}  // namespace emberlyn
