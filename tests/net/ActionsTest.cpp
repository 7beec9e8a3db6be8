/*
 * Compares the request text of the network actions and the parsing of their answers with fixed
 * samples, without sending anything. An action goes through check() or checkWhole(): its request
 * must equal the common prefix plus the expected text, its sample answer must parse, and
 * spoilEachKey() then breaks that answer one key at a time to prove that no key in it is optional.
 * The AnswerTest cases cover what this scheme cannot: damaged text, optional keys and values with
 * several forms. parseResponse() returns an empty text on success, "2004" for text without a
 * readable object or array, and "2005" for readable content that breaks a rule.
 */
#include <fmt/core.h>
#include <rapidjson/document.h>

#include "data/Configuration.h"
#include "engine/services/Settings.h"
#include "net/JsonObject.h"
#include "net/actions/AccountActions.h"
#include "net/actions/ContentActions.h"
#include "net/actions/FriendActions.h"
#include "net/actions/LoginActions.h"
#include "net/actions/MonsterActions.h"
#include "net/actions/QuestActions.h"
#include "net/actions/ShopActions.h"
#include "support/FakePlatformSide.h"
#include "support/SampleAnswers.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using sample::answer;
using sample::with;
using testing::ElementsAre;
using testing::EndsWith;

// These payloads are bare key and value pairs without outer braces, so they can be joined with
// commas and handed to answer().
const std::string kMonsters = R"("playerMonsterList":[)" + sample::playerMonster(1, 4) + "]";
const std::string kFriends = R"("friendAcceptedList":[)" + sample::otherPlayer(7) + "]";
const std::string kPending = R"("friendPendingList":[)" + sample::otherPlayer(8) + "]";
const std::string kMessages =
    R"("public_message_new_count":1,"publicMessageList":[)" + sample::publicMessage() + "]";
// The optional playerMonsterList is left out on purpose. spoilEachKey() expects a refusal for each
// key it finds, and a win still parses when that list is missing or mistyped.
const std::string kWin =
    R"("tutorial_progress":2,"win_reward":{"exp":1,"fpt":2,"mission_gem":3,"gold":4,)"
    R"("monster_id":[5],"player_monster_id":[6]},"playerInfo":)" +
    sample::playerInfo();
// The price keys are left out for the same reason, as a mission without them is valid. The empty
// start date and the filled end date give AMissionsTilesAndPrice both forms of a date to read.
const std::string kMissions =
    R"("area_title":"Vale","area_id_list":[1],"questMissionList":[{"mission_id":2,)"
    R"("mission_seq_no":1,"mission_title":"Ford","mission_extra_reward_type":0,)"
    R"("mission_extra_reward_sdate":"","mission_extra_reward_edate":"","mission_list_color":1,)"
    R"("mission_fight_theme":1,"require_game_tile":4,"require_team_faction":0,)"
    R"("require_team_element":0,"require_team_max_rarity":0,"require_team_max_lvl":0,)"
    R"("require_team_max_cost":0,"mission_sdate":"","mission_edate":"2026-01-15 12:00:00",)"
    R"("mission_cleared":0}])";
const std::string kWaves =
    R"("player_sp":3,"player_sp_timer":"2026-01-15 12:00:00","required_sp":2,"drop_exp":9,)"
    R"("startQuestList":[{"roundList":[{"monster_id":1,"hp":2,"atk":3,"dfd":4,"initial_cd":5,)"
    R"("cd":6,"element_type_main_id":1,"eskill_info":"","pskill_info":"",)"
    R"("drop":{"gold":7,"monster_id":0}}]}])";
// The second team is padded with zeros, which go out unchanged. The comparison is exact, down to
// the single space after the colon of default_monster_team_id.
const Teams kTeams = {{11, 12, 13, 14, 15}, {21, 22, 0, 0, 0}};
const std::string kTeamsKey = R"(&player_monster_team_json={"default_monster_team_id": 1,)"
                              R"("playerMonsterTeamInfo":[[11,12,13,14,15],[21,22,0,0,0]]})";

/// Calls `check` once for each key at any depth with that key renamed, and once with it mistyped.
void spoilEachKey(rapidjson::Value& value, const std::function<void(const char*)>& check) {
    // Elements have no key of their own, so they are not spoiled themselves; only the keys of
    // objects inside them are. Each record of a list gets its turn, not just the first.
    if (value.IsArray()) {
        for (rapidjson::Value& element : value.GetArray()) spoilEachKey(element, check);
    }
    if (!value.IsObject()) return;
    for (auto& member : value.GetObject()) {
        // Copied, because the name has already been swapped away when check() is told which key is
        // bad.
        const std::string key = member.name.GetString();
        rapidjson::Value otherName("unknown");
        // RapidJSON keeps 1.0 as a double, so it passes neither as a whole number nor as text, a
        // list or an object.
        rapidjson::Value otherType(1.0);
        for (const auto& [part, other] :
             {std::pair(&member.name, &otherName), {&member.value, &otherType}}) {
            // Swapping back after the check leaves one fault in the document at a time. For
            // {"a":{"b":1}} there are four checks: a renamed, a mistyped, then b renamed and b
            // mistyped, with a whole again.
            part->Swap(*other);
            check(key.c_str());
            part->Swap(*other);
        }
        spoilEachKey(member.value, check);
    }
}

template <class Answer>
Answer parsed(const std::string& text) {
    Answer result;
    // A failed expectation does not stop the test, so after an error the caller still gets
    // whatever was filled in before it.
    EXPECT_EQ(result.parseResponse(text), "");
    return result;
}

class ActionsTest : public StageTest {
protected:
    template <class Answer>
    void checkWhole(const std::string& request, const std::string& expected,
                    const std::string& text) {
        // Names the action in failures raised inside parsed(), which does not know the request it
        // belongs to.
        SCOPED_TRACE(expected);
        EXPECT_EQ(request, APIResponse::getAPI() + "&api_action=" + expected);
        // The untouched text has to parse first. Otherwise the refusals below would prove nothing
        // about the spoiled key.
        EXPECT_EQ(parsed<Answer>(text).game_timestamp, kStartTime);

        rapidjson::Document document;
        document.Parse(text.c_str());
        spoilEachKey(document, [&](const char* key) {
            // A new object for each try keeps values read in an earlier try from hiding a missing
            // key.
            Answer spoilt;
            EXPECT_FALSE(parseValue(spoilt, document)) << "accepted without a good " << key;
        });
    }

    template <class Answer>
    void check(const std::string& request, const std::string& expected,
               const std::string& payload = "") {
        checkWhole<Answer>(request, expected, answer(payload));
        // An answer with status 0 must parse without the action's payload, so the payload keys are
        // required only when the status is not 0.
        EXPECT_EQ(parsed<Answer>(answer("", 0)).status, 0) << expected;
    }

    /// For the actions whose only key is the player id.
    template <class Action>
    void checkPlain(const std::string& name, const std::string& payload = "") {
        // The class and the action in the request are named separately, so a mismatch shows.
        // DrawGemMonster, for example, must yield "DrawGemMonster&player_id=42" after the prefix.
        check<Action>(Action::getAPI("42"), name + "&player_id=42", payload);
    }
};

TEST_F(ActionsTest, ThePrefixCarriesTheStoredKeysOnlyOnceTheyExist) {
    FakePlatformSide::install();
    Configuration::sharedInstance().apiUser = "user";
    Configuration::sharedInstance().apiPassword = "pass";
    const std::string head =
        "api_user=user&api_pass=pass&android_version=1.0.0&device=android&udid=device-1";
    // Neither stored key may appear while its setting is absent, not even with an empty value.
    // Once set, both go between the device id and the time zone, and KEY_MONSTER_MASTER_VERSION is
    // sent under another name.
    EXPECT_EQ(APIResponse::getAPI(), head + "&timezone=Asia/Taipei");

    Settings::sharedInstance().setString("game_code", "c0de");
    Settings::sharedInstance().setString("KEY_MONSTER_MASTER_VERSION", "7");
    EXPECT_EQ(APIResponse::getAPI(),
              head + "&game_code=c0de&download_monster_master_version=7&timezone=Asia/Taipei");
}

TEST_F(ActionsTest, ContentActionsReadTheirListWhateverTheStatus) {
    // check() does not fit here, since it wants an answer with status 0 and no payload to parse.
    // These two actions need their list even at status 0, so they call checkWhole() with such an
    // answer.
    checkWhole<GetMonsterDownloadZip>(
        GetMonsterDownloadZip::getAPI(), "GetMonsterDownloadZip",
        sample::contentAnswer(R"("downloadZipList":[{"batch_id":1,"version":2,"zip_link":"a"}])",
                              0));
    checkWhole<GetMonsterMasterList>(
        GetMonsterMasterList::getAPI(), "GetMonsterMasterList",
        sample::contentAnswer(R"("monsterMasterList":[)" + sample::monsterKind(1) + "]", 0));
}

TEST_F(ActionsTest, LoginActions) {
    const std::string payload = sample::loginPayload(1);
    // The arguments are not in the order of the request: the push token is passed second but goes
    // out last.
    check<AutoStartGame>(AutoStartGame::getAPI("c0de", "tok", "1,2", "3:2"),
                         "AutoStartGame&game_code=c0de&lock_monster_info=1,2&collection_monster_"
                         "info=3:2&push_token=tok",
                         payload + sample::kFptDrawDates + R"(,"autoStart":1)");
    check<NewGame>(NewGame::getAPI("Ada", "inv", "phoenix", "44", "tok", "5", "at", "{}"),
                   "NewGame&name=Ada&invitation_code=inv&clan_code=phoenix&monster_id=44"
                   "&push_token=tok&fb_id=5&fb_access_token=at&fb_response={}",
                   payload + sample::kFptDrawDates);
    // Empty texts keep their keys here, so "fb_id=" and the two keys after it are still sent. The
    // draw dates are missing from this payload because a key that the parser ignores would fail in
    // spoilEachKey().
    check<LoadGame>(
        LoadGame::getAPI("100042", "pw", "", "", "", ""),
        "LoadGame&game_id=100042&password=pw&fb_id=&fb_access_token=&fb_response=", payload);
}

TEST_F(ActionsTest, AccountActions) {
    check<SetPlayerName>(SetPlayerName::getAPI("42", "Ada"),
                         "SetPlayerName&player_id=42&player_name=Ada");
    check<SetPlayerPassword>(SetPlayerPassword::getAPI("42", "pw"),
                             "SetPlayerPassword&player_id=42&player_password=pw");
    check<LockFacebook>(LockFacebook::getAPI("42", "5", "at", "{}"),
                        "LockFacebook&player_id=42&fb_id=5&fb_access_token=at&fb_response={}");
    // This request carries no player id, so checkPlain() cannot be used.
    check<RedeemInvitationCode>(
        RedeemInvitationCode::getAPI("inv"), "RedeemInvitationCode&invitation_code=inv",
        R"("banner_image_link":"a","banner_redirect_link":"b","invitation_status":9)");
    checkPlain<UpdatePlayerLiked>("UpdatePlayerLiked");
    checkPlain<UpdatePlayerRated>("UpdatePlayerRated");
    checkPlain<IgnorePlayerTutorial>("IgnorePlayerTutorial");
    checkPlain<GetPublicMessageList>("GetPublicMessageList", kMessages);
    // Marking one message as read is answered with the message list again, hence the same payload
    // as for fetching it.
    check<ReadPublicMessage>(ReadPublicMessage::getAPI("42", 3),
                             "ReadPublicMessage&player_id=42&public_message_id=3", kMessages);
}

TEST_F(ActionsTest, QuestActions) {
    // Each text extends the one before by one level, from area to mission to task, so the order of
    // the keys is fixed as well.
    const std::string area = "&player_id=42&quest_area_id=1";
    const std::string mission = area + "&quest_mission_id=2";
    const std::string task = mission + "&quest_task_id=3";
    checkPlain<GetQuestAreaList>(
        "GetQuestAreaList",
        R"("questAreaList":[{"area_id":1,"area_seq_no":2,"area_title":"Vale","area_cleared":0}])");
    check<GetQuestMissionList>(GetQuestMissionList::getAPI("42", 1), "GetQuestMissionList" + area,
                               kMissions);
    // A purchase is answered with the mission list, so it is parsed as GetQuestMissionList.
    check<GetQuestMissionList>(PurchaseMission::getAPI("42", 1, 2), "PurchaseMission" + mission,
                               kMissions);
    check<GetQuestTaskList>(
        GetQuestTaskList::getAPI("42", 1, 2), "GetQuestTaskList" + mission,
        R"("mission_title":"Ford","mission_list_color":1,"questTaskList":[{"task_id":3,)"
        R"("task_seq_no":1,"task_title":"Bank","task_required_sp":2,"task_round":3,)"
        R"("task_drop_exp":9,"task_cleared":0}])");
    check<GetQuestHelperList>(GetQuestHelperList::getAPI("42", 1, 2, 3),
                              "GetQuestHelperList" + task,
                              R"("questHelperList":[)" + sample::otherPlayer(7) + "]");
    check<StartQuest>(StartQuest::getAPI("42", 1, 2, 3, 7, 1, kTeams),
                      "StartQuest" + task + "&fd_player_id=7" + kTeamsKey, kWaves);
    check<ContinueQuest>(ContinueQuest::getAPI("42", 1, 2, 3), "ContinueQuest" + task);
    check<CompleteQuest>(
        CompleteQuest::getAPI("42", 1, 2, 3, "L1", "L2"),
        "CompleteQuest" + task + "&leader_skill_code=L1&friend_leader_skill_code=L2", kWin);

    // A team index of -1 drops the whole team key, and empty skill codes drop both of theirs. This
    // differs from LoadGame, where empty texts keep their keys.
    EXPECT_THAT(StartQuest::getAPI("42", 1, 2, 3, 7, -1, kTeams), EndsWith("&fd_player_id=7"));
    EXPECT_THAT(CompleteQuest::getAPI("42", 1, 2, 3, "", ""), EndsWith(task));
}

TEST_F(ActionsTest, MonsterActions) {
    const std::string drawn = R"("player_monster_id":[1],)" + kMonsters;
    checkPlain<GetPlayerMonsterList>("GetPlayerMonsterList", kMonsters);
    checkPlain<GetPlayerMonsterTeam>(
        "GetPlayerMonsterTeam", R"("default_monster_team_id":0,"playerMonsterTeamInfo":[[1,0]])");
    checkPlain<DrawGemMonster>("DrawGemMonster", drawn);
    checkPlain<DrawFptMonster>("DrawFptMonster", drawn);
    checkPlain<Draw10FptMonster>("Draw10FptMonster", drawn);
    check<SetPlayerMonsterTeam>(SetPlayerMonsterTeam::getAPI("42", 1, kTeams),
                                "SetPlayerMonsterTeam&player_id=42" + kTeamsKey);
    check<SellMonster>(SellMonster::getAPI("42", {5, 9}),
                       R"(SellMonster&player_id=42&sell_monster_json={"sellMonsterInfo":[5,9]})",
                       R"("gold":240)");
    // An empty list is still sent as []. The player monster id follows the JSON here but comes
    // before it in MixMonster, and the exact comparison holds both to their order.
    check<EvolveMonster>(
        EvolveMonster::getAPI("42", 1, {}),
        R"(EvolveMonster&player_id=42&evo_monster_json={"evoMonsterInfo":[]}&player_monster_id=1)",
        kMonsters);
    check<MixMonster>(
        MixMonster::getAPI("42", 1, {5}),
        R"(MixMonster&player_id=42&player_monster_id=1&mix_monster_json={"mixMonsterInfo":[5]})",
        R"("player_monster_id":1,"mix_exp_factor":2,)" + kMonsters);
}

TEST_F(ActionsTest, ShopActions) {
    checkPlain<GetPurchaseGemList>("GetPurchaseGemList",
                                   R"("new_gem_list":[1,6],"new_gem_message":"Sale")");
    check<PurchaseIosProduct>(PurchaseIosProduct::getAPI("42", "pack", "r"),
                              "PurchaseIosProduct&player_id=42&product_id=pack&receipt=r",
                              R"("AddGem":6)");
    check<PurchaseAndroidProduct>(
        PurchaseAndroidProduct::getAPI("42", "pack", "r", "s"),
        "PurchaseAndroidProduct&player_id=42&product_id=pack&receipt=r&signature=s",
        R"("AddGem":6)");
    checkPlain<RecoverMaxSp>("RecoverMaxSp");
    checkPlain<AddMonsterSlot>("AddMonsterSlot");
}

TEST_F(ActionsTest, FriendActions) {
    const std::string keys = "&player_id=42&fd_player_id=7";
    const std::string lists = kFriends + "," + kPending;
    check<RequestFriend>(RequestFriend::getAPI("42", 7), "RequestFriend" + keys,
                         R"("request_fd_status":3)");
    check<AcceptFriend>(AcceptFriend::getAPI("42", 7), "AcceptFriend" + keys,
                        R"("accept_fd_status":2,)" + lists);
    check<RemoveFriend>(RemoveFriend::getAPI("42", 7), "RemoveFriend" + keys);
    // The search sends a game id under fd_game_id, not the fd_player_id that the other friend
    // requests share.
    check<SearchFriend>(SearchFriend::getAPI("42", 9001),
                        "SearchFriend&player_id=42&fd_game_id=9001",
                        R"("searchFriend":[)" + sample::otherPlayer(7) + "]");
    checkPlain<GetFriendAcceptedList>("GetFriendAcceptedList", kFriends);
    checkPlain<GetFriendPendingList>("GetFriendPendingList", kPending);

    // The status value itself is checked: a request is good with 3 and refused with 4, an
    // acceptance is good with 2 and refused with 3. The second answer carries both lists, so only
    // its status can be the cause.
    EXPECT_EQ(RequestFriend().parseResponse(answer(R"("request_fd_status":4)")), "2005");
    EXPECT_EQ(AcceptFriend().parseResponse(answer(R"("accept_fd_status":3,)" + lists)), "2005");
}

TEST_F(ActionsTest, FreeTextsCannotAddKeysAndTheSignatureIsNotEncodedTwice) {
    const std::string raw = "火 a&b=c+d%";
    // Only &, + and % are replaced, as %26, %2b and %25. The space, the equals sign and the
    // character outside ASCII stay as they are.
    const std::string safe = "火 a%26b=c%2bd%25";
    EXPECT_THAT(NewGame::getAPI(raw, raw, "phoenix", "1", raw, "5", raw, raw),
                EndsWith(fmt::format("&name={0}&invitation_code={0}&clan_code=phoenix&monster_id=1"
                                     "&push_token={0}&fb_id=5&fb_access_token={0}&fb_response={0}",
                                     safe)));
    EXPECT_THAT(LoadGame::getAPI("1", raw, "", "", "", ""), testing::HasSubstr("password=" + safe));
    EXPECT_THAT(SetPlayerName::getAPI("42", raw), EndsWith(safe));
    EXPECT_THAT(SetPlayerPassword::getAPI("42", raw), EndsWith(safe));
    EXPECT_THAT(RedeemInvitationCode::getAPI(raw), EndsWith(safe));
    // The signature arrives already encoded and must pass unchanged. Encoding it again would turn
    // a%2b into a%252b.
    EXPECT_THAT(PurchaseAndroidProduct::getAPI("42", "pack", raw, "a%2b"),
                EndsWith("&receipt=" + safe + "&signature=a%2b"));
}

TEST(AnswerTest, BadTextsGiveTheirClientCode) {
    // The zero byte checks that parsing goes by the length of the text and does not stop early.
    // The million brackets would exhaust the stack of a parser that recurses without a limit.
    // 2147483648 is one more than a 32-bit int holds, and the changed capital shows that the
    // comparison is exact. Surrounding white space and unknown keys are accepted.
    const std::pair<std::string, const char*> cases[] = {
        {"", "2004"},
        {"{", "2004"},
        {"12", "2004"},
        {answer() + "x", "2004"},
        {answer() + '\0' + "x", "2004"},
        {std::string(1'000'000, '['), "2004"},
        {"{}", "2005"},
        {"[]", "2005"},
        {with(answer(), R"("corvane")", R"("Corvane")"), "2005"},
        {with(answer(), "2026-01-15", "soon"), "2005"},
        {with(answer(), ":60", ":2147483648"), "2005"},
        {" " + answer(R"("unknown":null)") + "\n", ""},
    };
    for (const auto& [text, code] : cases) {
        // The cut keeps the million brackets out of the failure message.
        EXPECT_EQ(APIResponse().parseResponse(text), code) << text.substr(0, 300);
    }
}

TEST(AnswerTest, AnExpiredMissionCarriesNothingElse) {
    const std::string expired = answer(R"("mission_expired":1)");
    EXPECT_EQ(parsed<GetQuestTaskList>(expired).mission_expired, 1);
    EXPECT_EQ(parsed<GetQuestHelperList>(expired).mission_expired, 1);
    EXPECT_EQ(parsed<StartQuest>(expired).mission_expired, 1);
    // The flag is accepted as 1 and refused as 0, even with complete waves beside it.
    EXPECT_EQ(StartQuest().parseResponse(answer(R"("mission_expired":0,)" + kWaves)), "2005");
}

TEST(AnswerTest, AListKeepsTheRecordsBeforeTheBadOne) {
    const std::string good = sample::publicMessage();
    const std::string withoutGift = with(good, R"("bonus_gem":1)", R"("bonus_gem":0)");
    GetPublicMessageList list;
    // The single message becomes three, of which the third is bad because its bonus_gem is 0. The
    // error is reported, yet the two records read before it stay in the list.
    EXPECT_EQ(
        list.parseResponse(answer(with(kMessages, good, good + "," + good + "," + withoutGift))),
        "2005");
    EXPECT_EQ(list.publicMessageList.size(), 2u);
}

TEST(AnswerTest, AWinMayComeWithoutTheMonsterList) {
    EXPECT_FALSE(parsed<CompleteQuest>(answer(kWin)).hasPlayerMonsterList);
    // A value that is not a list counts as no list at all, while a real list with a bad record, as
    // in the last check, fails the whole answer.
    EXPECT_FALSE(
        parsed<CompleteQuest>(answer(kWin + R"(,"playerMonsterList":0)")).hasPlayerMonsterList);
    const auto win = parsed<CompleteQuest>(answer(kWin + "," + kMonsters));
    EXPECT_TRUE(win.hasPlayerMonsterList);
    EXPECT_THAT(win.playerMonsterList.at(0).evolutionMonsterMixInfo, ElementsAre(5, 6));
    EXPECT_EQ(CompleteQuest().parseResponse(answer(kWin + R"(,"playerMonsterList":[{}])")), "2005");
}

TEST(AnswerTest, AnAccountsSocialIdAndLocks) {
    // Replaces the one fb_id pair, so a caller can change its value or add further keys behind it.
    const auto account = [](const std::string& keys) {
        return answer(with(kWin, R"("fb_id":"f555")", keys));
    };
    const PlayerInfo info =
        parsed<CompleteQuest>(account(R"("fb_id":"f555","lock_monster_info":12)")).playerInfo;
    // The leading f is required and stripped: "f555" becomes "555", while "555" without it is
    // refused. An empty id is allowed. A lock list sent as the number 12 is kept as text.
    EXPECT_EQ(info.fb_id, "555");
    EXPECT_EQ(info.lock_monster_info, "12");
    EXPECT_EQ(parsed<CompleteQuest>(account(R"("fb_id":"")")).playerInfo.fb_id, "");
    EXPECT_EQ(CompleteQuest().parseResponse(account(R"("fb_id":"555")")), "2005");
}

TEST(AnswerTest, AMissionsTilesAndPrice) {
    // The tail replaces the tile value and may bring more keys along: 4,"price":5 yields
    // "require_game_tile":4,"price":5 followed by the rest of the mission.
    const auto missions = [](const std::string& tail) {
        return answer(with(kMissions, R"(tile":4)", R"(tile":)" + tail));
    };
    const auto mission = [&](const std::string& tail) {
        return parsed<GetQuestMissionList>(missions(tail)).questMissionList.at(0);
    };
    EXPECT_THAT(mission("4").require_game_tile, ElementsAre(4));
    EXPECT_THAT(mission(R"("1,2,3")").require_game_tile, ElementsAre(1, 2, 3));
    EXPECT_THAT(mission(R"("")").require_game_tile, ElementsAre());
    // Refused are an empty part between commas, a space before a number, and an unlock status
    // without the other price keys.
    for (const char* bad : {R"("1,,2")", R"("1, 2")", R"(4,"price_unlock_status":0)"}) {
        EXPECT_EQ(GetQuestMissionList().parseResponse(missions(bad)), "2005") << bad;
    }

    // A price alone does not count. It is price_unlock_status that makes the price keys required
    // and sets hasPrice.
    EXPECT_FALSE(mission(R"(4,"price":5)").hasPrice);
    const QuestMission priced = mission(R"(4,"price_unlock_status":0,"price":5,"price_min_sp":1,)"
                                        R"("price_unlock_duration":60,"price_unlock_edate":"")");
    EXPECT_TRUE(priced.hasPrice);
    EXPECT_EQ(priced.price, 5);
    // An empty date reads as 0, and "2026-01-15 12:00:00" as the start time of the tests.
    EXPECT_EQ(priced.mission_sdate, 0);
    EXPECT_EQ(priced.mission_edate, StageTest::kStartTime);
}

}  // namespace
}  // namespace emberlyn
