#include "CampFixture.h"
#include "monsters/SellingMonster.h"

namespace emberlyn {
namespace {

class SalePriceTest : public CampFixture {};

// A monster sells for its kind's price times its level, the kind's highest level at most; the
// screen shows the sum before the sale, and the sale pays it.
TEST_F(SalePriceTest, AMonsterSellsForItsKindsPriceTimesItsLevel) {
    constexpr int kRedFox = 2;  // Rarity 2, 200 coins a level, at most level 15.
    const std::vector<std::pair<int, int>> sold = {
        {give(kFox, 1), 50}, {give(kFox, 5), 250}, {give(kFox, 10), 500}, {give(kRedFox, 3), 600}};
    logIn();
    open<SellingMonster>();
    int total = 0;
    for (const auto& [id, price] : sold) {
        EXPECT_EQ(player().findUserMonster(id)->price, price);
        tapMonster(id);
        total += price;
        EXPECT_THAT(shownTexts(findPicture("sell_textfield.png")), testing::Contains(iToFS(total)));
    }
    pressKey("Sell");
    waitForText(getStringWithKey("Are_you_sure_to_sell_these_Monsters"));
    pressKey("Sell");
    waitUntil("the sale", [&] { return player().gold == total; });
    EXPECT_EQ(onServer().wallet.gold, total);
    expectSameAsFreshLogin();
}

}  // namespace
}  // namespace emberlyn
