/*
 * Puts a test at the point where a quest can be started. SetUp logs in the account, then asks for
 * the missions, tasks and helpers in turn and stores the choices in player(), which askToStart and
 * build read afterwards, so both depend on SetUp having run. Requests made here go through ask,
 * which gives up on a refused answer instead of handing it on.
 */
#pragma once

#include "battle/save/GameSaveManager.h"
#include "data/TextHelpers.h"
#include "engine/services/Files.h"
#include "net/actions/QuestActions.h"
#include "screens/quest/BattleBuilder.h"
#include "support/BattleFixture.h"
#include "support/GameTest.h"
#include "ui/BaseLayer.h"

namespace emberlyn {

/// A player who is logged in to the local server, with a quest and a helper chosen.
class QuestFixture : public BattleFixture, public GameTest {
protected:
    static constexpr int kArea = 4, kMission = 41, kTask = 411;

    void SetUp() override {
        logIn(account);
        chooseQuest();
    }

    static bool isSaved() { return Files::exists(GameSaveManager::getGameSavePath()); }
    void waitForKey(const char* key) { waitForText(getStringWithKey(key)); }

    StartQuest askToStart() {
        return ask<StartQuest>(StartQuest::getAPI(player().playerIdText, kArea, kMission, kTask,
                                                  player().chosenHelper.fd_player_id, -1, {}));
    }

    static Ref<GameData> build(const StartQuest& answer) {
        return buildBattle(answer, player(), player().teams.at(player().currentTeamIndex));
    }

    // Initialised while the fixture is constructed, before SetUp runs, because logIn needs it
    // there.
    const local_server::Account account = server().createAccount();

private:
    template <class Answer>
    Answer ask(const std::string& request) {
        Answer answer;
        const std::string body = fetch(request);
        // parseAnswer reports trouble as a non-empty string, yet an answer that parses can still
        // say that the request failed, so both are checked.
        if (!BaseLayer::parseAnswer(answer, "", body).empty() || !answer.succeeded())
            giveUp("refused: " + body);
        return answer;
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
        // The last helper offered; askToStart sends its fd_player_id.
        player().chosenHelper = helpers.questHelperList.back();
    }
};

}  // namespace emberlyn
