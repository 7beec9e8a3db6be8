/*
 * Runs a LocalServer inside the test process and speaks to it through real HTTP. The constructor
 * prepares a temporary folder, the clock and the device name before it starts the server, then
 * makes an account and plays as it. Requests go out through post, which turns a failed connection
 * or a status other than 200 into an empty string, and the header's ask and send parse what it
 * returns. The account, its id text and the game code setting belong together, so a test changes
 * players through playAs.
 */
#include "local_server/ServerTest.h"

#include <httplib.h>

#include <cstdlib>
#include <stdexcept>

#include "data/SettingsKeys.h"
#include "engine/base/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "platform/PlatformSide.h"

namespace emberlyn::local_server {
namespace {

/// Gives the device's name for every fact that a request's prefix asks for.
class NamedDevice final : public PlatformSide {
public:
    explicit NamedDevice(const std::string& name) : name_(name) {}
    std::optional<PlatformResult> call(const PlatformCall&) override { return name_; }

private:
    // A reference, so assigning to the fixture's device changes what the next call reports. The
    // string must outlive this object.
    const std::string& name_;
};

}  // namespace

ServerTest::ServerTest() {
    // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
    // writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "emberlyn-server-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder = pattern;
    Files::setWritablePath(folder / "client");
    Clock::set(kStart);
    setPlatformSide(std::make_shared<NamedDevice>(device));

    server = LocalServer::start({.seed = 1, .forTests = true});
    if (!server) throw std::runtime_error("the server did not start");
    endpoint = server->endpoint();
    playAs(server->createAccount());
}

ServerTest::~ServerTest() {
    // The server goes first, while its platform side and folder still exist. Left to the member
    // destructors, it would outlast both.
    server.reset();
    setPlatformSide(nullptr);
    std::filesystem::remove_all(folder);
}

void ServerTest::playAs(const Account& who) {
    account = who;
    id = std::to_string(who.playerId);
    // Requests built by getAPI carry the game code from the settings, not from an argument.
    Settings::sharedInstance().setString(setting::kGameCode, who.gameCode);
}

std::string ServerTest::post(const std::string& request) const {
    const auto result = httplib::Client(endpoint).Post("/api/request.do", request,
                                                       "application/x-www-form-urlencoded");
    return result && result->status == 200 ? result->body : "";
}

std::string ServerTest::download(const std::string& url) const {
    // Starting after the seven characters of the scheme skips its own slashes: host:80/a.png
    // behind it splits into host:80 and /a.png. With no slash after the host, the second substr
    // throws.
    const auto path = url.find('/', std::string_view("http://").size());
    const auto result = httplib::Client(url.substr(0, path)).Get(url.substr(path));
    return result && result->status == 200 ? result->body : "";
}

void ServerTest::expectRefused(const std::string& request) const {
    // Cut short because a test may send a request of 200,000 characters.
    SCOPED_TRACE(request.substr(0, 400));
    const AccountState before = state();
    const auto answer = ask(request);
    EXPECT_EQ(answer.status, 0);
    // These stay 1, which tells a plain refusal from maintenance, a lost session or a locked
    // player.
    EXPECT_THAT((std::array{answer.server_status, answer.game_session, answer.player_status}),
                testing::Each(1));
    EXPECT_TRUE(state() == before);
}

NewGame ServerTest::newGame(int firstMonster, const std::string& invitationCode) {
    const auto answer = send<NewGame>("新玩家", invitationCode, "phoenix",
                                      std::to_string(firstMonster), "", "", "", "");
    playAs(answer.playerInfo);
    return answer;
}

std::string ServerTest::startRequest(Place place) const {
    const auto helpers =
        send<GetQuestHelperList>(id, kFirstTask.area, kFirstTask.mission, kFirstTask.task);
    // With no helper on offer, at(0) throws and the test fails here.
    return StartQuest::getAPI(id, place.area, place.mission, place.task,
                              helpers.questHelperList.at(0).fd_player_id, -1, {});
}

StartQuest ServerTest::start(Place place) const {
    const auto answer = ask<StartQuest>(startRequest(place));
    EXPECT_EQ(answer.status, 1);
    return answer;
}

CompleteQuest ServerTest::complete(Place place) const {
    return send<CompleteQuest>(id, place.area, place.mission, place.task, "", "");
}

CompleteQuest ServerTest::win(Place place) const {
    start(place);
    return complete(place);
}

int ServerTest::give(int monsterId, int level) const {
    return server->giveMonster(account.playerId, monsterId, level);
}

}  // namespace emberlyn::local_server
