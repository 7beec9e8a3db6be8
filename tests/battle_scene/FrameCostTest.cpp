/*
 * Guards the cost of a frame by counting picture decodes on the main thread and rendered lines of
 * text. Pictures are preloaded first, then one run is played to warm up, and the second must
 * decode nothing new.
 */
#include "content/ImagePreloadManager.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/TextureCache.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

// Lets the scene go through its whole draw pass in each frame without putting anything on a
// screen.
struct BlindCanvas final : Canvas {
    void draw(const Quad&) override {}
};

using FrameCost = BattleFixture;

TEST_F(FrameCost, ATurnDecodesNoPreloadedPictureAndRendersNoTextAgain) {
    auto& cache = TextureCache::sharedInstance();
    // The count runs for the whole process.
    const int decodedBefore = cache.decodedOnMainThread();
    ImagePreloadManager::sharedInstance().preloadGamePlayImage();
    runFrames();
    EXPECT_EQ(cache.decodedOnMainThread(), decodedBefore);

    std::map<std::string, const Texture*> preloaded;
    for (const auto& name : ImagePreloadManager::gamePlayImageNames(false)) {
        ASSERT_TRUE(cache.contains(name)) << name;
        preloaded[name] = cache.addImage(name).get();
    }
    BlindCanvas canvas;
    beforeFrame = [&] { Director::sharedInstance().draw(canvas); };
    startBattle({{Attribute::Fire}}, {TestWave(5, {.attack = 1, .coolDown = 1})});
    playRun('F', 3);
    // The same pointer means that the cache has kept the preloaded texture and not loaded it
    // again.
    for (const auto& [name, texture] : preloaded) EXPECT_EQ(cache.addImage(name), texture) << name;

    const int decoded = cache.decodedOnMainThread();
    playRun('F', 3);
    EXPECT_EQ(cache.decodedOnMainThread(), decoded);
    // Two seconds of drawing without a move must reuse the text already rendered.
    const int rendered = Font::linesRendered();
    runSeconds(2);
    EXPECT_EQ(Font::linesRendered(), rendered);
}

}  // namespace
}  // namespace emberlyn
