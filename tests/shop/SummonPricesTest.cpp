/*
 * Summons three times from one wallet and compares gems, friend points and monster count with a
 * table after each draw. The rounds depend on their order, because each one starts from what the
 * previous one left. A fresh login at the end compares the client's running totals with the
 * server's.
 */
#include "shop/DrawMonster.h"
#include "shop/MonstersShop.h"
#include "support/GameTest.h"

namespace emberlyn {
namespace {

class SummonPricesTest : public GameTest {};

// Each summon takes its price off the wallet on show at once, and leaves it as the server has it.
TEST_F(SummonPricesTest, EachSummonCostsItsOwnPrice) {
    const auto account = server().createAccount();
    server().setWallet(account.playerId, {.gems = 7, .friendPoints = 2'500});
    server().setBoxSize(account.playerId, 50);
    logIn(account);

    // The gems and friendPoints columns are balances left afterwards, not prices: 2,500 - 2,000 =
    // 500, then 500 - 200 = 300, then 7 - 5 = 2 gems. Only monsters is a difference.
    const struct {
        int row;
        const char* button;
        int gems;
        int friendPoints;
        int monsters;
    } summons[] = {
        {MonstersShop::kFriendPointSummon, "Summon_Ten", 7, 500, 10},
        {MonstersShop::kFriendPointSummon, "Summon_Once", 7, 300, 1},
        {MonstersShop::kGemSummon, "Summon_Once", 2, 300, 1},
    };
    for (const auto& summon : summons) {
        SCOPED_TRACE(summon.button);
        const auto owned = std::ssize(player().monsters);
        show(MonstersShop::scene(false));
        auto* list = arriveAt<MonstersShop>()->table();
        list->setContentOffset({0, list->minContainerOffset().y});
        runSeconds(0.3);
        tap(list->cellAtIndex(summon.row));
        pressKey(summon.button);
        waitFor<DrawMonster>();
        EXPECT_EQ(player().gem, summon.gems);
        EXPECT_EQ(player().fpt, summon.friendPoints);
        EXPECT_EQ(std::ssize(player().monsters), owned + summon.monsters);
    }
    expectSameAsFreshLogin();
}

}  // namespace
}  // namespace emberlyn
