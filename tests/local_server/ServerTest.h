#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

#include "local_server/LocalServer.h"
#include "net/actions/AccountActions.h"
#include "net/actions/ContentActions.h"
#include "net/actions/FriendActions.h"
#include "net/actions/LoginActions.h"
#include "net/actions/MonsterActions.h"
#include "net/actions/QuestActions.h"
#include "net/actions/ShopActions.h"

namespace emberlyn::local_server {

/// A server with one account, spoken to over HTTP with the client's own requests and answers.
class ServerTest : public testing::Test {
public:
    /// Noon of the server's clock.
    static constexpr std::int64_t kStart = 1768449600;
    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;

    struct Place {
        int area;
        int mission;
        int task;
    };
    static constexpr Place kFirstTask{4, 41, 411};

    ServerTest();
    ~ServerTest() override;

    /// From now on the requests are this account's.
    void playAs(const Account& who);
    void playAs(const PlayerInfo& who) { playAs({who.player_id, who.game_id, who.game_code}); }

    /// The body of the answer; "" when there is none.
    std::string post(const std::string& request) const;
    std::string download(const std::string& url) const;

    /// The answer, which must be well-formed.
    template <class Answer = APIResponse>
    Answer ask(const std::string& request) const {
        Answer answer;
        EXPECT_EQ(answer.parseResponse(post(request)), "") << request;
        return answer;
    }

    /// Sends an action, which must succeed in normal service.
    template <class Action, class... Values>
    Action send(const Values&... values) const {
        const std::string request = Action::getAPI(values...);
        const auto answer = ask<Action>(request);
        EXPECT_EQ(answer.status, 1) << request;
        EXPECT_EQ(answer.server_status, 1) << request;
        return answer;
    }

    /// The request must be turned down, in normal service, and change nothing.
    void expectRefused(const std::string& request) const;

    AutoStartGame logIn() const { return send<AutoStartGame>(account.gameCode, "", "", ""); }
    /// Makes an account as a client does, and plays as it.
    NewGame newGame(int firstMonster = 44, const std::string& invitationCode = "");
    std::string startRequest(Place place) const;
    /// With the first helper on offer.
    StartQuest start(Place place = kFirstTask) const;
    CompleteQuest complete(Place place = kFirstTask) const;
    CompleteQuest win(Place place = kFirstTask) const;
    AccountState state() const { return server->accountState(account.playerId); }
    int give(int monsterId, int level = 1) const;

    std::filesystem::path folder;
    std::string device = "first-device";
    std::unique_ptr<LocalServer> server;
    std::string endpoint;
    Account account;
    std::string id;
};

}  // namespace emberlyn::local_server
