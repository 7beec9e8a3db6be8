/*
 * Runs the game server inside the process and lets its owner steer it. A posted body goes from
 * HttpFront to Parts::respond, which counts it and either passes it to GameService or spoils the
 * answer in a way queued by breakNextAnswer. The methods that set up accounts, time or content go
 * through the service's withWorld or adjust, and so fall between two requests. The counts and the
 * queue have a mutex of their own, because the front's threads use them at the same time as the
 * owner.
 */
#include "local_server/LocalServer.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <random>
#include <stdexcept>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/Configuration.h"
#include "data/Formulas.h"
#include "data/TimeHelpers.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "local_server/Battles.h"
#include "local_server/GameService.h"
#include "local_server/HttpFront.h"
#include "local_server/Paths.h"
#include "local_server/Secrets.h"

namespace emberlyn::local_server {
namespace {

namespace fs = std::filesystem;
using Conditions = GameService::Conditions;

/// No device has this id: "&" ends a value.
constexpr const char* kNoDevice = "&";
// The progress at which setTutorialProgress fills an empty last place in the first team.
constexpr int kTeamLessonProgress = 3;

// An empty folder gives an empty path, which Database takes as a database in memory.
fs::path databaseFileIn(const fs::path& dataDir) {
    if (dataDir.empty()) return {};
    // create_directories returns true only when it made the folder, so the permissions of an
    // existing one stay as they are.
    if (fs::create_directories(dataDir)) fs::permissions(dataDir, fs::perms::owner_all);
    return dataDir / "server.sqlite";
}

// Takes the user and the password each from the options, or from the configuration when the option
// is empty. The base URL is still unknown here; Parts::listen fills it in once a port is bound.
Conditions conditionsFor(const Options& options) {
    Conditions conditions{.apiUser = options.apiUser,
                          .apiPassword = options.apiPassword,
                          .quickPasswordHashing = options.forTests};
    if (options.apiUser.empty()) conditions.apiUser = Configuration::sharedInstance().apiUser;
    if (options.apiPassword.empty()) {
        conditions.apiPassword = Configuration::sharedInstance().apiPassword;
    }
    if (conditions.apiUser.empty() || conditions.apiPassword.empty()) {
        throw std::runtime_error("no API user and password are configured");
    }
    return conditions;
}

// Maps URL paths to files on disk. The front looks a request up in this map and answers 404 for a
// path that is not in it, so a new file has to be entered here to be reachable.
std::map<std::string, ServedFile> servedFiles(const fs::path& resources, const Content& content) {
    const std::string html = "text/html; charset=utf-8";
    std::map<std::string, ServedFile> files{
        {kBannerPath, {resources / "server_banner.png", "image/png"}},
        {kNewsPath, {resources / "server/site/news.html", html}},
        {kHelpPath, {resources / "server/site/help.html", html}},
    };
    for (const Package& package : content.packages) {
        files[kPackageFolder + package.file] = {resources / "server/packages" / package.file,
                                                "application/zip"};
    }
    return files;
}

std::string urlOf(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

/// Replaces one value of a JSON text, the whole included, with one of another type.
std::string giveAnotherType(const std::string& text, std::minstd_rand& luck) {
    rapidjson::Document document;
    if (document.Parse(text.data(), text.size()).HasParseError()) return text;
    // The list grows while it is walked, level by level, until it holds each value of the
    // document. The index survives the reallocations that would invalidate an iterator. Member
    // names are not collected, so keys stay intact.
    std::vector<rapidjson::Value*> values{&document};
    for (std::size_t next = 0; next < values.size(); ++next) {
        rapidjson::Value& value = *values[next];
        if (value.IsObject()) {
            for (auto& member : value.GetObject()) values.push_back(&member.value);
        } else if (value.IsArray()) {
            for (auto& element : value.GetArray()) values.push_back(&element);
        }
    }
    // The document itself is always in the list, so the remainder is never taken by 0.
    rapidjson::Value& chosen = *values[luck() % values.size()];
    auto& allocator = document.GetAllocator();
    // Holds candidates of the types that the chosen value does not have. A string, for example,
    // can become null, true, 1, -1, an empty object or an empty array: six candidates, of which a
    // draw of 8 takes index 2, the number 1.
    std::vector<rapidjson::Value> others;
    if (!chosen.IsNull()) others.emplace_back();
    if (!chosen.IsBool()) others.emplace_back(true);
    if (!chosen.IsNumber()) others.emplace_back(1), others.emplace_back(-1);
    if (!chosen.IsString()) others.emplace_back("1", allocator), others.emplace_back("", allocator);
    if (!chosen.IsObject()) others.emplace_back(rapidjson::kObjectType);
    if (!chosen.IsArray()) others.emplace_back(rapidjson::kArrayType);
    // Replaces the value with everything below it. The new strings come from the document's own
    // allocator, so they live until it is written out.
    chosen = others[luck() % others.size()];
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    document.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

// Holds the state behind LocalServer. It stays at one address on the heap, because the front's
// responder keeps a pointer to it while start hands the ownership over.
struct LocalServer::Parts {
    // One seed drives both generators. Without it the game's luck is random, while the spoiling
    // starts from 1 and so makes the same draws in each run.
    Parts(const Options& options, const fs::path& resources, const Content& content)
        : service(content, databaseFileIn(options.dataDir), conditionsFor(options),
                  options.seed.value_or(std::random_device()())),
          files(servedFiles(resources, content)),
          keepsRequests(options.forTests),
          spoiling(options.seed.value_or(1)) {}

    /// False when the port cannot be had.
    bool listen(int wantedPort) {
        // The front gets a copy of the files, since setReachable may need them again for a new
        // front.
        auto opened = std::make_unique<HttpFront>(
            [this](const std::string& body) { return respond(body); }, files);
        const int bound = opened->bind(wantedPort);
        // Nothing has changed yet, so the caller can try another port.
        if (bound == 0) return false;
        port = bound;
        // Has to come before serve, or the first answers could carry links without a host.
        // Requests may arrive before `front` is assigned below, which does no harm as respond does
        // not use it.
        service.adjust([&](Conditions& conditions, Content&) { conditions.baseUrl = urlOf(port); });
        opened->serve();
        front = std::move(opened);
        return true;
    }

    // Runs on the front's threads. The request is counted and its breakage taken first, so a
    // spoiled request counts like any other.
    HttpReply respond(const std::string& body) {
        const Request request(body);
        const auto breakage = noteRequest(request.raw("api_action"), body);
        if (!breakage) return {.body = service.answer(request)};
        switch (*breakage) {
            // Status 200 with an empty body.
            case Breakage::Empty: return {};
            case Breakage::BadJson: return {.body = "{\"status\":"};
            case Breakage::MissingKey: return {.body = "{\"status\":1}"};
            case Breakage::Refused: return {.body = service.refuse(request)};
            // The action runs and is committed but its answer is thrown away, so the client sees
            // the same status 500 as for HttpError, where the action does not run at all.
            case Breakage::Lost: service.answer(request); break;
            case Breakage::HttpError: break;
            // Here too the action takes full effect; only the transfer breaks.
            case Breakage::CutOff: return {.body = service.answer(request), .cutOff = true};
            case Breakage::Mistyped: return {.body = mistype(service.answer(request))};
        }
        return {.status = 500};
    }

    // The service has finished the answer before this lock is taken, so the two mutexes are not
    // held together.
    std::string mistype(const std::string& answer) {
        const std::lock_guard lock(mutex);
        return giveAnotherType(answer, spoiling);
    }

    /// Counts the request, and takes the breakage that waits for it.
    std::optional<Breakage> noteRequest(const std::string& action, const std::string& body) {
        const std::lock_guard lock(mutex);
        // Unknown names are left out, so that arbitrary requests cannot make the maps grow. The
        // table of actions does not change after construction, so it is read without the service's
        // mutex.
        if (service.knows(action)) {
            ++counts[action];
            if (keepsRequests) lastRequests[action] = body;
        }
        // Takes the oldest entry that fits; an empty name fits any request. With ("a", Lost)
        // before ("", Empty) in the queue, a request "b" takes Empty, and Lost keeps waiting for
        // "a".
        const auto waiting = std::ranges::find_if(breakages, [&](const auto& entry) {
            return entry.first.empty() || entry.first == action;
        });
        if (waiting == breakages.end()) return std::nullopt;
        const Breakage breakage = waiting->second;
        breakages.erase(waiting);
        return breakage;
    }

    // Loads a player, brings the stamina up to date, applies `edit` and saves, all in one
    // transaction, so a throwing `edit` stores nothing. `edit` must not call the service's
    // withWorld or adjust, because the mutex is already held and is not recursive.
    template <class Edit>
    void editPlayer(int playerId, Edit edit) {
        service.withWorld([&](World& world) {
            Player player = world.player(playerId);
            player.regainStamina(world.now);
            edit(world, player);
            world.store.save(player);
        });
    }

    GameService service;
    const std::map<std::string, ServedFile> files;
    const bool keepsRequests;
    // Keeps its value while the front is closed, so that the endpoint stays the same and
    // setReachable can take the port again.
    int port = 0;

    std::mutex mutex;  ///< Guards the four members below.
    std::map<std::string, int> counts;
    std::map<std::string, std::string> lastRequests;
    std::deque<std::pair<std::string, Breakage>> breakages;
    std::minstd_rand spoiling;

    /// Last, so that its threads end before anything that they use.
    std::unique_ptr<HttpFront> front;
};

std::unique_ptr<LocalServer> LocalServer::start(const Options& options) {
    try {
        // Made absolute so that a later change of the working directory does not move the served
        // files.
        const fs::path resources = fs::absolute(
            options.resourceDir.empty() ? fs::path(Files::resourceFolder()) : options.resourceDir);
        auto parts =
            std::make_unique<Parts>(options, resources, Content::load(resources / "server"));
        // Trying the port of the last run first keeps the address the same from one start to the
        // next.
        const int lastPort =
            parts->service.withWorld([](World& world) { return world.store.lastPort(); });
        // A port asked for in the options must be had. Otherwise the last one is tried and then
        // any free one: with 50123 stored but in use, the first listen returns false and listen(0)
        // picks another.
        const bool listening = options.port != 0 ? parts->listen(options.port)
                                                 : parts->listen(lastPort) || parts->listen(0);
        if (!listening) {
            throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
        }
        parts->service.withWorld([&](World& world) { world.store.setLastPort(parts->port); });
        return std::make_unique<LocalServer>(std::move(parts));
    } catch (const std::exception& failure) {
        logWarning("local server: {}", failure.what());
        return nullptr;
    }
}

LocalServer::LocalServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here, where Parts is complete, as the unique_ptr needs to delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::endpoint() const {
    return urlOf(port());
}

std::string LocalServer::requestUrl() const {
    return endpoint() + kRequestPath;
}

std::string LocalServer::helpUrl() const {
    return endpoint() + kHelpPath;
}

int LocalServer::port() const {
    return parts_->port;
}

std::time_t LocalServer::now() const {
    return parts_->service.withWorld([](World& world) { return world.now; });
}

// Stores a distance rather than a time, so the clock runs on from the new moment. If the clock
// reads 1000, setting 5000 gives an offset of 4000, and ten seconds later the server's time is
// 5010.
void LocalServer::setTime(std::time_t time) {
    parts_->service.adjust(
        [&](Conditions& conditions, Content&) { conditions.clockOffset = time - Clock::now(); });
}

void LocalServer::advanceTime(std::time_t seconds) {
    parts_->service.adjust(
        [&](Conditions& conditions, Content&) { conditions.clockOffset += seconds; });
}

void LocalServer::setSeed(std::uint32_t seed) {
    // Each generator is reseeded under its own mutex, one after the other.
    parts_->service.withWorld([&](World& world) { world.luck.seed(seed); });
    const std::lock_guard lock(parts_->mutex);
    parts_->spoiling.seed(seed);
}

void LocalServer::setMaintenance(bool on) {
    parts_->service.adjust(
        [&](Conditions& conditions, Content&) { conditions.inMaintenance = on; });
}

void LocalServer::setGemOffer(const std::vector<int>& gems, const std::string& message) {
    parts_->service.adjust([&](Conditions&, Content& content) {
        content.gemOffer = gems;
        content.gemOfferMessage = message;
    });
}

void LocalServer::setReachable(bool reachable) {
    if (!reachable) {
        // The front's destructor joins its thread, so the port is closed when this returns.
        parts_->front.reset();
    } else if (!parts_->front && !parts_->listen(port())) {
        throw std::runtime_error("the port was taken meanwhile");
    }
}

int LocalServer::masterVersion() const {
    return parts_->service.withWorld([](World& world) { return world.content.masterVersion; });
}

// Changes the number in memory only; the next start reads it from the tables again.
void LocalServer::raiseMasterVersion() {
    parts_->service.adjust([](Conditions&, Content& content) { ++content.masterVersion; });
}

void LocalServer::raisePackageVersion(int batchId) {
    parts_->service.adjust([&](Conditions&, Content& content) {
        const auto package = std::ranges::find(content.packages, batchId, &Package::batchId);
        // Thrown before anything is altered, and adjust releases its lock on the way out.
        if (package == content.packages.end()) throw std::runtime_error("no such package");
        ++package->version;
    });
}

void LocalServer::requireAppVersion(const std::string& version) {
    parts_->service.adjust(
        [&](Conditions& conditions, Content&) { conditions.requiredAppVersion = version; });
}

void LocalServer::breakNextAnswer(Breakage breakage, const std::string& action) {
    const std::lock_guard lock(parts_->mutex);
    parts_->breakages.emplace_back(action, breakage);
}

int LocalServer::requestCount(const std::string& action) const {
    const std::lock_guard lock(parts_->mutex);
    // Indexing adds a 0 for a name that was not counted yet, so even this look needs the lock.
    return parts_->counts[action];
}

std::string LocalServer::lastRequest(const std::string& action) const {
    const std::lock_guard lock(parts_->mutex);
    // Empty when the action was not requested, or when the server was not started for tests, as
    // bodies are not kept then.
    return parts_->lastRequests[action];
}

Account LocalServer::createAccount(const AccountSetup& setup) {
    const Account account = parts_->service.withWorld([&](World& world) {
        Player player = world.createPlayer(setup.name, setup.clan, setup.firstMonster);
        if (!setup.password.empty()) player.passwordHash = hashPassword(setup.password, true);
        player.socialId = setup.socialId;
        // Today is entered together with a streak and a total of 1, as after a first login.
        player.bonusDay = gameDay(world.now);
        player.loginStreak = player.loginDays = 1;
        world.store.save(player);
        return Account{player.id, player.gameId, player.gameCode};
    });
    // Stands outside the block above because editPlayer takes the service's mutex, which withWorld
    // holds until its work is done.
    setTutorialProgress(account.playerId, setup.tutorialProgress);
    return account;
}

AccountState LocalServer::accountState(int playerId) const {
    return parts_->service.withWorld([&](World& world) {
        Player player = world.player(playerId);
        // Brings only this copy up to date; it is not saved, so looking at an account does not
        // change it.
        player.regainStamina(world.now);
        AccountState state{.name = player.name,
                           .level = player.level(),
                           .stamina = player.stamina,
                           .tutorialProgress = player.tutorialProgress,
                           .boxSize = player.boxSize,
                           .wallet = player.wallet,
                           .teams = player.teams};
        for (const auto& monster : world.store.monstersOf(playerId)) {
            state.monsterIds.push_back(monster.id);
        }
        return state;
    });
}

void LocalServer::setLocked(int playerId, bool locked) {
    parts_->editPlayer(playerId, [&](World&, Player& player) { player.isLocked = locked; });
}

// Ends the session in two ways. The impossible device makes session requests fail until a login
// records a new one, and the mark makes the very next admission fail even if it is a login. After
// that one refusal the mark is gone and a login succeeds.
void LocalServer::endSession(int playerId) {
    parts_->editPlayer(playerId, [](World&, Player& player) { player.sessionDevice = kNoDevice; });
    parts_->service.adjust(
        [&](Conditions& conditions, Content&) { conditions.endedSessions.insert(playerId); });
}

void LocalServer::setTutorialProgress(int playerId, int progress) {
    parts_->editPlayer(playerId, [&](World& world, Player& player) {
        // Plays the battles in between, so that the account gains their rewards. The loop does not
        // advance the progress itself but relies on the battle calls to do so. It is skipped when
        // the progress is 0 or already at the target.
        while (player.tutorialProgress != 0 && player.tutorialProgress < progress) {
            if (int& fifth = player.teams[0].back();
                player.tutorialProgress == kTeamLessonProgress && fifth == 0) {
                // Takes the last monster in the store's list, so the player must own at least one.
                // One that is already in a team is not used twice, and the place then stays empty.
                const int newest = world.store.monstersOf(playerId).back().id;
                if (!player.isInATeam(newest)) fifth = newest;
            }
            Battle battle = planTutorialBattle(world, player).battle;
            rewardWin(world, player, battle);
        }
        // Covers the cases that the loop skips, such as going back; rewards already gained are
        // kept then.
        player.tutorialProgress = progress;
    });
}

void LocalServer::setWallet(int playerId, const Wallet& wallet) {
    parts_->editPlayer(playerId, [&](World&, Player& player) { player.wallet = wallet; });
}

void LocalServer::setStamina(int playerId, int stamina) {
    parts_->editPlayer(playerId, [&](World& world, Player& player) {
        player.stamina = stamina;
        // The base moves along with the value, so that regaining counts from this moment.
        player.staminaBase = world.now;
    });
}

void LocalServer::setLevel(int playerId, int level) {
    parts_->editPlayer(playerId, [&](World& world, Player& player) {
        // The level follows from the experience, so that is what is set, and before the refill,
        // which then works with the new level.
        player.exp = playerLvToExp(level);
        player.fillStamina(world.now);
    });
}

void LocalServer::setBoxSize(int playerId, int slots) {
    parts_->editPlayer(playerId, [&](World&, Player& player) { player.boxSize = slots; });
}

int LocalServer::giveMonster(int playerId, int monsterId, int level) {
    return parts_->service.withWorld(
        [&](World& world) { return world.giveMonster(world.player(playerId), monsterId, level); });
}

void LocalServer::setTeam(int playerId, int teamIndex, const std::vector<int>& playerMonsterIds) {
    parts_->editPlayer(playerId, [&](World&, Player& player) {
        // Throws for an index without a team, before anything is saved.
        player.teams.at(teamIndex) = playerMonsterIds;
        // Fills up with 0, an empty place, or cuts off the surplus: {7, 9} becomes 7, 9 and zeros
        // up to kTeamSize.
        player.teams[teamIndex].resize(kTeamSize);
    });
}

void LocalServer::addFriendRequest(int fromPlayerId, int toPlayerId) {
    parts_->service.withWorld(
        [&](World& world) { world.store.addRequest(fromPlayerId, toPlayerId); });
}

void LocalServer::makeFriends(int playerId, int otherPlayerId) {
    parts_->service.withWorld(
        [&](World& world) { world.store.makeFriends(playerId, otherPlayerId); });
}

void LocalServer::clearFriendsAndMessages(int playerId) {
    parts_->service.withWorld([&](World& world) {
        Store& store = world.store;
        for (const int other : store.friendsOf(playerId)) store.separate(playerId, other);
        for (const int other : store.requestsTo(playerId)) store.separate(playerId, other);
        // The messages are content shared by the players, so they are claimed for this one instead
        // of being removed.
        for (const Message& message : world.content.messages) store.claim(playerId, message.id);
    });
}

}  // namespace emberlyn::local_server
