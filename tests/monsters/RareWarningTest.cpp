/*
 * Walks one monster at a time through a sale or a mix, taking the path with the warning or the
 * plain one as the table says, and ends by comparing with a fresh login. The screen is opened anew
 * for each monster, so no pick is left from the case before.
 */
#include "CampFixture.h"
#include "monsters/MixingAnimation.h"
#include "monsters/MixingMonster.h"
#include "monsters/SellingMonster.h"

namespace emberlyn {
namespace {

// Where the warning before giving a monster up begins: at rarity 3, on both roads that give one
// up. The kinds are those of the server's content.
struct RarityCase {
    int kind;
    int rarity;
    bool warned;
};
constexpr RarityCase kRarities[] = {
    {1, 1, false},
    {2, 2, false},
    {3, 3, true},
    {27, 6, true},
};

class RareWarningTest : public CampFixture {
protected:
    bool warns() { return showsText(getStringWithKey("You_have_picked_some_rare_monsters")); }
};

TEST_F(RareWarningTest, ASaleWarnsFromRarityThree) {
    std::vector<std::pair<int, RarityCase>> offered;
    for (const RarityCase& rarity : kRarities) offered.emplace_back(give(rarity.kind), rarity);
    logIn();
    for (const auto& [id, rarity] : offered) {
        SCOPED_TRACE(rarity.rarity);
        // Guards the table: if the content gave a kind another rarity, the case would prove
        // nothing about the limit.
        ASSERT_EQ(player().findUserMonster(id)->rarity, rarity.rarity);
        open<SellingMonster>();
        tapMonster(id);
        pressKey("Sell");
        if (rarity.warned) {
            waitForText(getStringWithKey("You_have_picked_some_rare_monsters"));
            pressKey("Confirm");
        }
        waitForText(getStringWithKey("Are_you_sure_to_sell_these_Monsters"));
        // The warning comes before this question, so once the question is up no warning can still
        // be due.
        if (!rarity.warned) {
            EXPECT_FALSE(warns());
        }
        pressKey("Sell");
        waitUntil("the sale", [&] { return !player().findUserMonster(id); });
    }
    EXPECT_EQ(server().requestCount("SellMonster"), std::ssize(kRarities));
    expectSameAsFreshLogin();
}

TEST_F(RareWarningTest, AMixWarnsFromRarityThree) {
    const int target = give(kSeraph);
    std::vector<std::pair<int, RarityCase>> materials;
    for (const RarityCase& rarity : kRarities) materials.emplace_back(give(rarity.kind), rarity);
    // Gold for the four mixes.
    server().setWallet(account.playerId, {.gold = 10'000});
    logIn();
    for (const auto& [id, rarity] : materials) {
        SCOPED_TRACE(rarity.rarity);
        // The counter runs on through the loop, so each case compares with its own start.
        const int mixesBefore = server().requestCount("MixMonster");
        open<MixingMonster>(target, std::vector<int>{id});
        pressKey("Mix_Now");
        if (rarity.warned) {
            waitForText(getStringWithKey("You_have_picked_some_rare_monsters"));
            // While the warning is open no request may have gone out; the material is given up
            // only after Confirm.
            EXPECT_EQ(server().requestCount("MixMonster"), mixesBefore);
            pressKey("Confirm");
        }
        waitFor<MixingAnimation>();
        EXPECT_EQ(server().requestCount("MixMonster"), mixesBefore + 1);
        EXPECT_FALSE(player().findUserMonster(id));
    }
    expectSameAsFreshLogin();
}

}  // namespace
}  // namespace emberlyn
