/*
 * Shows the result scene once for several monster kinds and collects the rarity words that appear
 * until the last stage. Comparing the whole set, not one picture, also catches a wrong word shown
 * beside the right one.
 */
#include <set>

#include "battle_scene/QuestFixture.h"
#include "battle_scene/result/WinResultScene.h"

namespace emberlyn {
namespace {

using Stage = WinResultScene::Stage;

class RareDropTest : public QuestFixture {};

TEST_F(RareDropTest, ADropOfRarityThreeOrMoreIsStampedWithItsRarity) {
    // Kinds of rarity 2 to 6, each already known, so that no reveal comes first.
    const struct {
        int kind;
        const char* word;
    } cases[] = {
        {2, nullptr},
        {3, "word_rare.png"},
        {17, "word_superrare.png"},
        {18, "word_ultrarare.png"},
        {27, "word_ultrarare.png"},
    };
    const char* const words[] = {"word_rare.png", "word_superrare.png", "word_ultrarare.png"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        WinReward reward;
        reward.monster_id = {c.kind};
        reward.player_monster_id = {71};
        show(WinResultScene::sceneWithWinReward(reward, {}));
        const WinResultScene* result = find<WinResultScene>();
        std::set<std::string> seen;
        waitUntil("the end", [&] {
            // The condition doubles as a recorder: a word may be gone again by End, so it is noted
            // at whichever check finds it, and the set ignores repeated sightings.
            for (const char* word : words) {
                if (findPicture(word)) seen.insert(word);
            }
            return result->getStage() == Stage::End;
        });
        EXPECT_EQ(seen, c.word ? std::set<std::string>{c.word} : std::set<std::string>{});
    }
}

}  // namespace
}  // namespace emberlyn
