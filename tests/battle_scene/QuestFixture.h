#pragma once

#include "app/ApplyLogin.h"
#include "battle_scene/GameSaveManager.h"
#include "data/Configuration.h"
#include "data/Localization.h"
#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "data/UserGameData.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Settings.h"
#include "local_server/LocalServer.h"
#include "net/actions/ContentActions.h"
#include "net/actions/QuestActions.h"
#include "screens/quest/BattleBuilder.h"
#include "support/BattleFixture.h"
#include "support/FakePlatformSide.h"
#include "ui/BaseLayer.h"

namespace emberlyn {

/// A player who is logged in to the local server, with a quest and a helper chosen.
class QuestFixture : public BattleFixture {
protected:
    static constexpr int kArea = 4, kMission = 41, kTask = 411;

    void SetUp() override {
        FakePlatformSide::install();
        server = local_server::LocalServer::start({.seed = 1, .forTests = true});
        ASSERT_TRUE(server);
        Configuration::sharedInstance().serverEndpoint = server->endpoint();
        account = server->createAccount();
        Settings& settings = Settings::sharedInstance();
        settings.setString(setting::kGameCode, account.gameCode);
        settings.setString(setting::kPlayerId, iToS(account.playerId));
        settings.setString(setting::kMonsterMasterVersion, iToS(server->masterVersion()));
        storeMasterList();
        logIn();
        chooseQuest();
    }

    static UserGameData& player() { return UserGameData::sharedInstance(); }
    static bool isSaved() { return Files::exists(GameSaveManager::getGameSavePath()); }
    void pressKey(const char* key) { press(getStringWithKey(key)); }
    void waitForKey(const char* key) { waitForText(getStringWithKey(key)); }

    void logIn() {
        applyLoginAnswer(ask<AutoStartGame>(AutoStartGame::getAPI(account.gameCode, "", "", "")));
    }

    StartQuest askToStart() {
        return ask<StartQuest>(StartQuest::getAPI(player().playerIdText, kArea, kMission, kTask,
                                                  player().chosenHelper.fd_player_id, -1, {}));
    }

    static Ref<GameData> build(const StartQuest& answer) {
        return buildBattle(answer, player(), player().teams.at(player().currentTeamIndex));
    }

    std::unique_ptr<local_server::LocalServer> server;
    local_server::Account account;

private:
    std::string post(const std::string& request) {
        std::string body;
        HttpClient::sharedInstance().send(
            {HttpRequest::Method::Post, server->requestUrl(), request},
            [&body](const HttpResponse& response) { body = response.body; });
        runFrames();
        return body;
    }

    template <class Answer>
    Answer ask(const std::string& request) {
        Answer answer;
        const std::string body = post(request);
        if (!answer.parseResponse(body).empty() || !answer.succeeded()) giveUp("refused: " + body);
        return answer;
    }

    void storeMasterList() {
        // The game offers only the icons that it finds among its downloads.
        std::filesystem::create_directory_symlink(Files::resourceFolder() + "/server/monsters",
                                                  dataFolder() + kImageFolderName);
        MonsterMasterList::storeMasterListStringData(post(GetMonsterMasterList::getAPI()));
        ASSERT_TRUE(MonsterMasterList::sharedList().updateListInfo());
    }

    void chooseQuest() {
        const std::string id = player().playerIdText;
        const auto missions = ask<GetQuestMissionList>(GetQuestMissionList::getAPI(id, kArea));
        player().chosenAreaId = kArea;
        player().chosenAreaTitle = missions.area_title;
        player().chosenMission = missions.questMissionList.at(0);
        player().chosenTask = ask<GetQuestTaskList>(GetQuestTaskList::getAPI(id, kArea, kMission))
                                  .questTaskList.at(0);
        const auto helpers =
            ask<GetQuestHelperList>(GetQuestHelperList::getAPI(id, kArea, kMission, kTask));
        player().chosenHelper = helpers.questHelperList.back();
    }
};

}  // namespace emberlyn
