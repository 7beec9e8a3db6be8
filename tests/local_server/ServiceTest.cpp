/*
 * Tests the server as a whole: what survives a kill, when it declines to start, which requests it
 * refuses, and how it reports sessions, maintenance and deliberate breakages. Most tests talk to
 * the fixture's server in this process; the first one starts the separate program and points the
 * fixture's endpoint at it, so the same helpers then reach that process. Many checks read the
 * account's state directly from the server, because an answer alone does not show whether the
 * action took place.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>
#include <rapidjson/document.h>

#include <fstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;
using Service = ServerTest;

// Changes the first occurrence only. If the text lacks it, find gives npos and replace throws
// std::out_of_range, so a test cannot go on with an unaltered request by mistake.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

/// The real program, killed without warning when this goes.
class ServerProcess final {
public:
    // Returns only once the program has written its first line or closed its output, so the
    // endpoint can be used straight away. The folder is taken by value because the argument array
    // needs writable characters.
    explicit ServerProcess(std::string dataDir) {
        std::string program = fs::path(Files::resourceFolder()).replace_filename("emberlyn-server");
        std::string option = "--data-dir";
        char* arguments[] = {program.data(), option.data(), dataDir.data(), nullptr};
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy of the write end. If this one stayed open, a child that died
        // without a word would never bring the end of file, and the loop below would wait for
        // ever.
        close(output[1]);
        // The address is the last word of the first line.
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) {
            // Each space throws away what was gathered, so "a b c" leaves "c".
            endpoint = c == ' ' ? "" : endpoint + c;
        }
        close(output[0]);
    }

    // SIGKILL cannot be caught, so the program gets no chance to save anything on its way out.
    // Waiting for it makes sure that it is gone before a successor opens the same folder. The test
    // for a positive pid matters because kill with 0 would hit the whole process group of the
    // tests.
    ~ServerProcess() {
        if (pid_ > 0 && kill(pid_, SIGKILL) == 0) waitpid(pid_, nullptr, 0);
    }

    std::string endpoint;

private:
    pid_t pid_ = 0;
};

TEST_F(Service, AnAccountMadePlayedAndKilledComesBackWhole) {
    // An optional lets the test choose the moment of the kill: reset runs the destructor, and
    // emplace starts a successor on the same data.
    std::optional<ServerProcess> process(folder / "server");
    endpoint = process->endpoint;
    const auto made = newGame();
    send<SetPlayerPassword>(id, "Sesame1234");
    send<PurchaseAndroidProduct>(id, "ek_packgems2", "receipt", "signature");
    send<DrawGemMonster>(id);
    const auto won = win();
    // This quest is left open on purpose. The complete call after the restart can succeed only if
    // the started quest was kept too.
    start();

    process.reset();
    process.emplace(folder / "server");
    // The links handed out earlier contain the address, so the banner below loads only if the
    // restarted program listens where the first one did.
    EXPECT_EQ(process->endpoint, endpoint);
    EXPECT_THAT(download(made.banner_image_link), StartsWith("\x89PNG"));

    const auto back = send<LoadGame>(std::to_string(account.gameId), "Sesame1234", "", "", "", "");
    EXPECT_EQ(back.playerInfo.game_code, account.gameCode);
    EXPECT_EQ(back.playerInfo.name, "新玩家");
    EXPECT_EQ(back.playerInfo.exp, won.playerInfo.exp);
    // The real clock may have turned the game day meanwhile, which only adds.
    EXPECT_GE(back.playerInfo.gold, won.playerInfo.gold);
    EXPECT_EQ(back.playerMonsterList.size(), 5u);
    EXPECT_EQ(back.playerMonsterTeamInfo, made.playerMonsterTeamInfo);
    EXPECT_EQ(back.tutorial_progress, 2);
    // The receipt from before the kill is accepted again but must not pay twice. The gem count
    // after the next quest is just one above the one at login, which leaves no room for a second
    // pack.
    send<PurchaseAndroidProduct>(id, "ek_packgems2", "receipt", "signature");
    const auto resumed = complete();
    EXPECT_EQ(resumed.tutorial_progress, 3);
    EXPECT_EQ(resumed.playerInfo.gem, back.playerInfo.gem + 1);

    for (const auto& file : fs::directory_iterator(folder / "server")) {
        EXPECT_EQ(Files::read(file.path()).value().find("Sesame1234"), std::string::npos);
        // Masking out the owner's bits must leave nothing: 0600 passes, while 0644 would leave
        // 0044, read access for group and others.
        EXPECT_EQ(file.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << file;
    }
}

TEST_F(Service, StartsOnAnotherPortOnlyWhenNoneWasAskedFor) {
    std::string log;
    setLogSink([&](LogLevel, const std::string& line) { log += line; });
    // The fixture's server already holds this port. A port that was asked for is not exchanged for
    // another, so the start fails.
    EXPECT_EQ(LocalServer::start({.port = server->port()}), nullptr);
    EXPECT_THAT(log, HasSubstr("cannot listen"));
    EXPECT_EQ(LocalServer::start({.resourceDir = folder}), nullptr);
    EXPECT_THAT(log, HasSubstr("monsters.tsv"));
    // 4096 letters x lack the header that SQLite expects at the start of a database file.
    std::ofstream(folder / "server.sqlite") << std::string(4096, 'x');
    EXPECT_EQ(LocalServer::start({.dataDir = folder}), nullptr);
    // The sink holds a reference to the local log, so it must be removed before the test ends.
    setLogSink({});

    // Neither names a port, so the second server moves to another one, even though both use the
    // same folder.
    const auto first = LocalServer::start({.dataDir = folder / "shared"});
    const auto second = LocalServer::start({.dataDir = folder / "shared"});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->port(), second->port());
}

TEST_F(Service, ADamagedDatabaseIsNamedInOneLineAndLeftAsItIs) {
    const fs::path data = folder / "damaged";
    const fs::path file = data / "server.sqlite";
    // The server is a temporary that is destroyed at the end of this statement, so nothing has the
    // database open when the file is read and spoilt below.
    ASSERT_TRUE(LocalServer::start({.dataDir = data, .forTests = true})->createAccount().playerId);
    // The last page is one that starting up would not read by itself.
    std::string spoilt = Files::read(file).value();
    ASSERT_GT(spoilt.size(), 4096u);
    // Overwrites the first 100 bytes of the last 4096 with as many others, so the file keeps its
    // length and only its content is wrong.
    spoilt.replace(spoilt.size() - 4096, 100, 100, '\xff');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << spoilt;
    const auto listing = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) names.insert(entry.path());
        return names;
    };
    const auto before = listing();

    std::vector<std::string> lines;
    setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(LocalServer::start({.dataDir = data}), nullptr);
    setLogSink({});
    ASSERT_THAT(lines, testing::SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr(file.string() + " is damaged"));
    EXPECT_THAT(lines[0], HasSubstr("move the folder " + data.string() + " elsewhere"));
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    EXPECT_EQ(Files::read(file), spoilt);
    // An unchanged listing shows that the failed start left no journal, copy or renamed file
    // behind.
    EXPECT_EQ(listing(), before);
}

TEST_F(Service, ServesItsPagesAndNoOtherFiles) {
    EXPECT_THAT(download(server->helpUrl()), HasSubstr("遊戲說明"));
    EXPECT_THAT(download(logIn().banner_redirect_link), HasSubstr("最新消息"));
    // The dots climb out of the packages folder, and the answer must be empty.
    EXPECT_EQ(download(endpoint + "/packages/../game.tsv"), "");
}

TEST_F(Service, BadRequestsAreRefusedAndChangeNothing) {
    const Account other = server->createAccount();
    // Gives the account means to buy a slot, so a forged purchase that got through would show in
    // the state and not fail merely for lack of gems.
    server->setWallet(account.playerId, {.gems = 10});
    const std::string good = AddMonsterSlot::getAPI(id);
    const std::string sell = SellMonster::getAPI(id, {});
    // Besides wrong credentials and other players' ids, the list tries the limits of parsing:
    // twenty nines overflow a 64-bit number, 200,000 open brackets would exhaust a recursive
    // parser, and the two bytes e4 b8 are a three-byte UTF-8 character without its end. The name
    // of thirteen letters is too long.
    for (const std::string& request : {
             std::string(),
             std::string("\xff&=&&%"),
             replaced(good, "api_user=", "api_user=x"),
             replaced(good, "api_pass=", "api_pass=x"),
             replaced(good, "AddMonsterSlot", "DropTables"),
             replaced(good, account.gameCode, other.gameCode),
             replaced(good, account.gameCode, ""),
             replaced(good, account.gameCode, "' OR '1'='1"),
             AddMonsterSlot::getAPI(std::to_string(other.playerId)),
             AddMonsterSlot::getAPI(id + "x"),
             AddMonsterSlot::getAPI("99999999999999999999"),
             replaced(sell, "[]", "[\"1\"]"),
             replaced(sell, "[]", "7"),
             replaced(sell, "[]", std::string(200'000, '[')),
             SetPlayerName::getAPI(id, ""),
             SetPlayerName::getAPI(id, "\xe4\xb8"),
             SetPlayerName::getAPI(id, "thirteenchars"),
             SetPlayerPassword::getAPI(id, "short"),
             NewGame::getAPI("Ann", "", "pirates", "44", "", "", "", ""),
             NewGame::getAPI("Ann", "", "phoenix", "60", "", "", "", ""),
             LoadGame::getAPI(std::to_string(account.gameId), "", "", "", "", ""),
             LoadGame::getAPI("10000001", "", "", "", "", ""),
         }) {
        expectRefused(request);
    }
    // The request behind most of the variants works as it is, so their refusals came from the
    // alterations.
    EXPECT_EQ(ask(good).status, 1);
}

TEST_F(Service, FreeTextsArriveAsTyped) {
    // These characters have a meaning in form encoding. Decoding twice would turn %41 into A, and
    // an unescaped ampersand would end the name early.
    send<SetPlayerName>(id, "a&b+%41'\"\\");
    EXPECT_EQ(logIn().playerInfo.name, "a&b+%41'\"\\");
}

TEST_F(Service, SimultaneousRequestsCannotOverspend) {
    server->setWallet(account.playerId, {.gems = 3});
    const std::string request = AddMonsterSlot::getAPI(id);
    std::vector<std::jthread> clients;
    for (int i = 0; i < 5; ++i) clients.emplace_back([&] { post(request); });
    // Destroying a jthread joins it, so all five requests are over before the state is read.
    clients.clear();
    EXPECT_EQ(state().wallet.gems, 0);
    EXPECT_EQ(state().boxSize, 45);
}

TEST_F(Service, OnlyTheDeviceOfTheLatestLoginPlays) {
    logIn();
    // The platform side refers to this string, so requests come from the second device from here
    // on, without a login.
    device = "second-device";
    EXPECT_EQ(ask(GetQuestAreaList::getAPI(id)).game_session, 0);
    logIn();
    send<GetQuestAreaList>(id);

    // The ended session meets the next login with 0 as well, and the request after it. Only the
    // second login opens a new session.
    server->endSession(account.playerId);
    EXPECT_EQ(ask(AutoStartGame::getAPI(account.gameCode, "", "", "")).game_session, 0);
    EXPECT_EQ(ask(GetQuestAreaList::getAPI(id)).game_session, 0);
    EXPECT_EQ(logIn().game_session, 1);
}

TEST_F(Service, TheEnvelopeTellsOfMaintenanceLocksAndVersions) {
    server->setMaintenance(true);
    EXPECT_EQ(ask<GetMonsterMasterList>(GetMonsterMasterList::getAPI()).server_status, 0);
    EXPECT_EQ(ask(UpdatePlayerLiked::getAPI(id)).status, 0);
    server->setMaintenance(false);

    server->setLocked(account.playerId, true);
    EXPECT_EQ(ask(UpdatePlayerLiked::getAPI(id)).player_status, 0);
    // A like that succeeds pays a gem, so an empty wallet shows that neither of the turned-down
    // ones was carried out.
    EXPECT_EQ(state().wallet.gems, 0);

    const auto before = send<GetMonsterDownloadZip>();
    server->raiseMasterVersion();
    server->raisePackageVersion(2);
    server->requireAppVersion("9.0");
    const auto after = send<GetMonsterDownloadZip>();
    EXPECT_EQ(after.download_monster_master_version, before.download_monster_master_version + 1);
    // Package 2 is the entry at index 1.
    EXPECT_EQ(after.downloadZipList.at(1).version, before.downloadZipList.at(1).version + 1);
    EXPECT_EQ(before.skip_version, 1);
    EXPECT_EQ(after.skip_version, 0);
    EXPECT_EQ(after.android_version, "9.0");
}

TEST_F(Service, BrokenAnswersWaitForTheirActionAndOnlyALostOneActs) {
    for (const Breakage breakage : {Breakage::BadJson, Breakage::MissingKey, Breakage::Refused,
                                    Breakage::Empty, Breakage::HttpError, Breakage::Lost}) {
        // The breakages queue up in this order, and each waits for a request of the named action.
        // The login below therefore passes unharmed and uses none of them up.
        server->breakNextAnswer(breakage, "UpdatePlayerLiked");
    }
    logIn();
    const std::string like = UpdatePlayerLiked::getAPI(id);
    EXPECT_EQ(APIResponse().parseResponse(post(like)), "2004");
    EXPECT_EQ(APIResponse().parseResponse(post(like)), "2005");
    expectRefused(like);
    // Empty and HttpError look the same through post, which returns an empty string for both.
    EXPECT_EQ(post(like) + post(like), "");
    EXPECT_EQ(state().wallet.gems, 0);
    // The lost answer is the one breakage here whose action is carried out: the client sees
    // nothing, yet the gem arrives.
    EXPECT_EQ(post(like), "");
    EXPECT_EQ(state().wallet.gems, 1);

    server->setReachable(false);
    EXPECT_EQ(post(like), "");
    server->setReachable(true);
    EXPECT_EQ(ask(like).status, 1);
    // Six broken answers and the last good one make seven. The request sent while the server was
    // unreachable is not counted.
    EXPECT_EQ(server->requestCount("UpdatePlayerLiked"), 7);
    EXPECT_EQ(server->lastRequest("UpdatePlayerLiked"), like);
}

TEST_F(Service, ACutOffOrMistypedAnswerComesAfterItsAction) {
    const AutoStartGame login = logIn();
    server->breakNextAnswer(Breakage::CutOff, "UpdatePlayerLiked");
    // Goes past post, which would hide the kind of error. A read error means that the connection
    // was made and the answer broke off.
    const auto cut = httplib::Client(endpoint).Post(
        "/api/request.do", UpdatePlayerLiked::getAPI(id), "application/x-www-form-urlencoded");
    EXPECT_EQ(cut.error(), httplib::Error::Read);
    EXPECT_EQ(state().wallet.gems, 1);

    // Each seed changes one value of the login's answer, which stays JSON.
    const std::string request = AutoStartGame::getAPI(account.gameCode, "", "", "");
    std::set<std::string> answers;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        server->setSeed(seed);
        // Without an action name, the breakage hits whichever answer comes next.
        server->breakNextAnswer(Breakage::Mistyped);
        const std::string answer = post(request);
        rapidjson::Document document;
        EXPECT_FALSE(document.Parse(answer.c_str()).HasParseError()) << answer;
        answers.insert(answer);
    }
    EXPECT_GT(answers.size(), 15u);
    // One login at the start and one for each of the twenty seeds.
    EXPECT_EQ(server->requestCount("AutoStartGame"), 21);
    EXPECT_EQ(ask<AutoStartGame>(request).playerInfo.player_id, login.playerInfo.player_id);
}

}  // namespace
}  // namespace emberlyn::local_server
