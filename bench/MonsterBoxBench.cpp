#include <benchmark/benchmark.h>

#include "Ratio.h"
#include "data/MonsterMasterList.h"
#include "data/TextHelpers.h"
#include "data/UserGameData.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "monsters/MonsterBox.h"

namespace emberlyn::bench {
namespace {

constexpr int kKinds = 50;

/// Takes the quads without filling pixels, whose cost would hide that of the list.
struct IdleCanvas final : Canvas {
    void draw(const Quad& quad) override { benchmark::DoNotOptimize(&quad); }
};

void fillBox(int count) {
    std::vector<PlayerMonster> box(count);
    for (int i = 0; i < count; ++i) {
        PlayerMonster& monster = box[i];
        monster.player_monster_id = i + 1;
        monster.monster_id = i % kKinds + 1;
        monster.element_main_id = i % 5 + 1;
        monster.cdate = i;
        monster.lvl = i % kKinds + 1;
        monster.max_lvl = 99;
        MonsterMasterList::sharedList().downloadedFiles.insert("ico_mon" +
                                                               iToS(monster.monster_id) + ".png");
    }
    UserGameData& player = UserGameData::sharedInstance();
    player.updateUserMonsterList(std::move(box));
    player.maxMonsterSlot = count;
    player.monsterListOffsetSaved = false;
}

/// Scrolls down and up again at the speed of a brisk drag. It turns before the free space at either
/// end comes into sight, so that both boxes always fill the screen.
void scrollBox(benchmark::State& state) {
    Files::setSearchPaths({Files::resourceFolder(), Files::resourceFolder() + "/server/monsters"});
    Director& director = Director::sharedInstance();
    director.setFrameSize({640, 1136});
    director.setAnimationInterval(0.025f);
    fillBox(static_cast<int>(state.range(0)));
    const auto box = createNode<MonsterBox>();
    director.replaceScene(Scene::createWith(box));

    IdleCanvas canvas;
    NewGridTableView* grid = box->grid();
    const float top = grid->minContainerOffset().y + style::kListHeadSpace;
    const float bottom = -MonsterGridNode::kSize.height / 2;
    grid->setContentOffset({0, top});
    float step = 40;
    const auto frame = [&] {
        const float y = grid->getContentOffset().y + step;
        if (y >= bottom || y <= top) step = -step;
        grid->setContentOffset({0, y});
        director.runFrame();
        director.draw(canvas);
    };
    // Lets the screen slide in, and loads every icon.
    for (int i = 0; i < 100; ++i) frame();
    for (auto _ : state) frame();
    director.end();
}
BENCHMARK(scrollBox)->Arg(50)->Arg(600);

const Ratio kScrolling("Scrolling a box of 600 monsters against one of 50", "scrollBox/600",
                       "scrollBox/50", 1.2);

}  // namespace
}  // namespace emberlyn::bench
