/*
 * Plays logins, purchases and friendships against a local server and compares the answers with the
 * account's state. Requests go out through send, which gives back the parsed answer, or through
 * expectRefused when the server has to turn them down. Both act for the current player, and playAs
 * replaces that player together with account and id, so a test that needs the earlier one copies
 * it first. Days pass through advanceTime, and setters on the server prepare wallets, stamina and
 * lists that would take long to play for.
 */
#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Accounts = ServerTest;
using Shop = ServerTest;
using Friends = ServerTest;

TEST_F(Accounts, AnotherDeviceLogsInByPasswordOrSocialNetwork) {
    const std::string gameId = std::to_string(account.gameId);
    // The picture holds ?, = and &, which would split the request if the profile were not escaped.
    const std::string profile = R"({"id":"777","picture":"a?b=1&c=2"})";
    send<SetPlayerPassword>(id, "Sesame1234");
    send<LockFacebook>(id, "777", "token", profile);
    send<AutoStartGame>(account.gameCode, "push", "11,12", "7:1,44:2");

    expectRefused(LoadGame::getAPI(gameId, "Sesame1235", "", "", "", ""));
    // The account is locked to 777, but the profile names 778, so the two ids contradict each
    // other. On the next line they agree, yet no account is locked to 778.
    expectRefused(LoadGame::getAPI("", "", "", "777", "token", R"({"id":"778"})"));
    expectRefused(LoadGame::getAPI("", "", "", "778", "token", R"({"id":"778"})"));
    const auto info = send<LoadGame>(gameId, "Sesame1234", "", "", "", "").playerInfo;
    EXPECT_EQ(info.game_code, account.gameCode);
    EXPECT_EQ(info.lock_monster_info, "11,12");
    EXPECT_EQ(info.collection_monster_info, "7:1,44:2");
    EXPECT_EQ(info.fb_id, "777");
    EXPECT_EQ(send<LoadGame>("", "", "", "777", "token", profile).playerInfo.game_id,
              account.gameId);

    // A social identity belongs to one account: a second player can neither lock 777 nor start a
    // new game with it.
    playAs(server->createAccount());
    expectRefused(LockFacebook::getAPI(id, "777", "token", profile));
    expectRefused(NewGame::getAPI("Ann", "", "phoenix", "44", "", "777", "token", profile));
}

// The account's first day counts as day 1. The next game day begins exactly 15 hours after the
// start, so a login one second earlier still pays nothing.
TEST_F(Accounts, LoginBonusesComeOncePerGameDayAndAMissedDayEndsTheStreak) {
    server->advanceTime(15 * kHour - 1);
    EXPECT_EQ(logIn().rewardBonusInfo.keep_login_day.bonus_gold, 0);
    server->advanceTime(1);
    for (int day = 2; day <= 8; ++day, server->advanceTime(kDay)) {
        SCOPED_TRACE(day);
        const Wallet before = state().wallet;
        const auto answer = logIn();
        // Both names refer into answer, which therefore has to outlive them.
        const auto& [streak, total] =
            std::tie(answer.rewardBonusInfo.keep_login_day, answer.rewardBonusInfo.total_login_day);
        EXPECT_EQ(streak.count, day);
        EXPECT_EQ(streak.bonus_gold > 0, day <= 4 || day == 8);
        EXPECT_EQ(streak.bonus_fpt > 0, day == 5 || day == 6);
        EXPECT_EQ(streak.bonus_gem, day == 7);
        EXPECT_EQ(total.bonus_gem, day == 3);
        // The login also pays a gem when the player's clan won the day before. Leaving it out
        // would make the wallet comparison fail on such days.
        const int warGem = answer.clan_war_last_winner == "corvane";
        const Wallet after{before.gems + streak.bonus_gem + total.bonus_gem + warGem,
                           before.gold + streak.bonus_gold, before.friendPoints + streak.bonus_fpt};
        // A second login on the same day must add nothing, so the wallet still equals the one
        // computed from the first.
        logIn();
        EXPECT_TRUE(state().wallet == after);
    }
    // The loop has already moved on to day 9, so this skips it without a login. On day 10 the
    // streak starts again at 1, while the total goes from 8 to 9.
    server->advanceTime(kDay);
    const auto bonuses = logIn().rewardBonusInfo;
    EXPECT_EQ(bonuses.keep_login_day.count, 1);
    EXPECT_EQ(bonuses.total_login_day.count, 9);
}

// The second round expects the experience of its own win alone, which shows that the clans' sums
// start from zero each day.
TEST_F(Accounts, TheClanThatGainedMoreExperienceWinsTheDay) {
    for (int day = 0; day < 2; ++day) {
        const auto won = win();
        EXPECT_EQ(won.clan_war_corvane_exp, won.win_reward.exp);
        EXPECT_EQ(won.clan_war_phoenix_exp, 0);
        server->advanceTime(kDay);
        EXPECT_EQ(logIn().clan_war_last_winner, "corvane");
    }
}

TEST_F(Accounts, AnInvitationRewardsBothPlayersUpToTheLimit) {
    const Account inviter = account;
    const std::string code = std::to_string(inviter.gameId);
    const int limit = logIn().invitation_reward_limit;
    EXPECT_EQ(send<RedeemInvitationCode>("12345").invitation_status, 2);
    // Redeeming only checks the code; the new game is what uses it up. If both counted, the limit
    // would be reached halfway through the loop.
    for (int i = 0; i < limit; ++i) {
        EXPECT_EQ(send<RedeemInvitationCode>(code).invitation_status, 1);
        EXPECT_EQ(newGame(44, code).playerInfo.invitation_reward_last, 1);
    }
    EXPECT_EQ(send<RedeemInvitationCode>(code).invitation_status, 3);
    EXPECT_EQ(newGame(44, code).playerInfo.invitation_reward_last, 0);

    playAs(inviter);
    const auto info = logIn().playerInfo;
    EXPECT_EQ(info.invitation_reward_count, limit);
    // The first login reports the rewards earned since the previous one, and the next reports 0.
    // The gems stay: one for each invited player.
    EXPECT_EQ(info.invitation_reward_last, limit);
    EXPECT_EQ(info.gem, limit);
    EXPECT_EQ(logIn().playerInfo.invitation_reward_last, 0);
}

TEST_F(Shop, AReceiptIsCreditedOnce) {
    EXPECT_THAT(send<GetPurchaseGemList>(id).new_gem_list, ElementsAre(1, 6, 12, 30, 60, 85));
    const std::string receipt = R"({"order":"1&2","pad":")" + std::string(20'000, 'x') + "\"}";
    EXPECT_EQ(send<PurchaseAndroidProduct>(id, "ek_packgems3", receipt, "c2ln").AddGem, 12);
    // A repeated receipt gets its first answer again, whatever product is now named: 12 gems, not
    // the 85 of the sixth pack. The wallet ends at 12 + 1 = 13.
    EXPECT_EQ(send<PurchaseAndroidProduct>(id, "ek_packgems6", receipt, "c2ln").AddGem, 12);
    EXPECT_EQ(send<PurchaseIosProduct>(id, "ek_packgems1", "another").AddGem, 1);
    EXPECT_EQ(state().wallet.gems, 13);

    // The list has six packs, so a seventh is unknown. Below, a receipt already credited to one
    // player is refused to another.
    expectRefused(PurchaseAndroidProduct::getAPI(id, "ek_packgems7", "third", "c2ln"));
    playAs(server->createAccount());
    expectRefused(PurchaseAndroidProduct::getAPI(id, "ek_packgems3", receipt, "c2ln"));
}

TEST_F(Shop, ARefillAndFiveSlotsCostAGemEach) {
    server->setStamina(account.playerId, 0);
    server->setBoxSize(account.playerId, 595);
    expectRefused(RecoverMaxSp::getAPI(id));
    expectRefused(AddMonsterSlot::getAPI(id));

    server->setWallet(account.playerId, {.gems = 3});
    send<RecoverMaxSp>(id);
    send<AddMonsterSlot>(id);
    // One gem is left, but 595 + 5 has reached 600, the largest box. The refusal must not take
    // that gem, as the last check shows.
    expectRefused(AddMonsterSlot::getAPI(id));
    const auto info = logIn().playerInfo;
    EXPECT_EQ(info.sp, info.max_sp);
    EXPECT_EQ(info.max_monster_slot, 600);
    EXPECT_EQ(info.gem, 1);
}

TEST_F(Shop, GiftsAreGivenOnce) {
    // Liking and rating pay one gem each, however often they are sent, which accounts for these
    // two. The messages add their own bonuses, once each although each is read twice.
    Wallet expected{.gems = 2};
    const auto messages = send<GetPublicMessageList>(id).publicMessageList;
    ASSERT_THAT(messages, SizeIs(3));
    for (const auto& message : messages) {
        send<UpdatePlayerLiked>(id);
        send<UpdatePlayerRated>(id);
        send<ReadPublicMessage>(id, message.id);
        send<ReadPublicMessage>(id, message.id);
        expected.gems += message.bonus_gem;
        expected.gold += message.bonus_gold;
        expected.friendPoints += message.bonus_fpt;
    }
    expectRefused(ReadPublicMessage::getAPI(id, 999));
    EXPECT_TRUE(state().wallet == expected);
    const auto login = logIn();
    EXPECT_THAT(login.publicMessageList, IsEmpty());
    EXPECT_EQ(login.playerInfo.liked + login.playerInfo.rated, 2);
}

TEST_F(Friends, TwoPlayersMeetHelpEachOtherAndPart) {
    const Account ann = account;
    const Account bob = server->createAccount({.name = "Bob", .firstMonster = 48});
    // Accounts may begin with friends and requests; without clearing them, the sizes and first
    // entries checked below would not be Ann's and Bob's.
    server->clearFriendsAndMessages(ann.playerId);
    server->clearFriendsAndMessages(bob.playerId);

    EXPECT_THAT(send<SearchFriend>(id, 5).searchFriend, IsEmpty());
    EXPECT_EQ(send<SearchFriend>(id, bob.gameId).searchFriend.at(0).monsterInfo.monster_id, 48);
    // The status is 3 for asking oneself, 0 for a request that was sent, 1 for one already sent
    // and 2, further down, when the other player has already asked.
    EXPECT_EQ(send<RequestFriend>(id, ann.playerId).request_fd_status, 3);
    EXPECT_EQ(send<RequestFriend>(id, bob.playerId).request_fd_status, 0);
    EXPECT_EQ(send<RequestFriend>(id, bob.playerId).request_fd_status, 1);
    expectRefused(AcceptFriend::getAPI(id, bob.playerId));

    playAs(bob);
    EXPECT_EQ(send<RequestFriend>(id, ann.playerId).request_fd_status, 2);
    EXPECT_THAT(send<GetFriendPendingList>(id).friendPendingList, SizeIs(1));
    const auto accepted = send<AcceptFriend>(id, ann.playerId);
    EXPECT_EQ(accepted.accept_fd_status, 0);
    EXPECT_THAT(accepted.friendPendingList, IsEmpty());
    EXPECT_TRUE(accepted.friendAcceptedList.at(0).isFriend());
    EXPECT_EQ(win().playerInfo.fpt, accepted.friendAcceptedList[0].fd_quest_fpt);

    playAs(ann);
    // Ann did not play, yet she earns as many points as Bob did, for having helped him.
    EXPECT_EQ(logIn().playerInfo.fpt, accepted.friendAcceptedList[0].fd_quest_fpt);
    EXPECT_EQ(send<GetFriendAcceptedList>(id).friendAcceptedList.at(0).fd_player_name, "Bob");
    send<RemoveFriend>(id, bob.playerId);
    playAs(bob);
    EXPECT_THAT(send<GetFriendAcceptedList>(id).friendAcceptedList, IsEmpty());
}

TEST_F(Friends, AFullListOnEitherSideLeavesTheRequestWaiting) {
    const Account full = account;
    const auto login = logIn();
    // Counting starts from the friends the account already has, so the loop stops exactly at the
    // limit. createAccount does not change the current player.
    for (int i = std::ssize(login.friendAcceptedList); i < login.playerInfo.max_fd_slot; ++i) {
        server->makeFriends(full.playerId, server->createAccount().playerId);
    }
    const auto refused = send<AcceptFriend>(id, login.friendPendingList.at(0).fd_player_id);
    // Status 1 means that the accepting player's list is full, and status 2 below that the asking
    // player's is.
    EXPECT_EQ(refused.accept_fd_status, 1);
    EXPECT_THAT(refused.friendPendingList, SizeIs(login.friendPendingList.size()));

    playAs(server->createAccount());
    server->addFriendRequest(full.playerId, account.playerId);
    EXPECT_EQ(send<AcceptFriend>(id, full.playerId).accept_fd_status, 2);
}

}  // namespace
}  // namespace emberlyn::local_server
