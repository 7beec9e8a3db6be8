/*
 * Renders nodes into an image and compares pixels, and checks text layout, particles and the
 * texture cache beside it. Pictures are made in code, with colours that tell which part of the
 * source a screen pixel came from. A test adds nodes to the root, renders, and looks up points in
 * stage coordinates, which count from the bottom while image rows count from the top.
 */
#include "engine/graphics/Font.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/Files.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public StageTest {
protected:
    /// Writes a picture of 40 x 20, red on the left and blue on the right, and returns its path.
    std::string writeFlag(const std::string& name = "flag.png") {
        Image flag(40, 20);
        // The remainder is the column, so columns 0 to 19 are red and 20 to 39 blue in each row.
        for (int i = 0; i < 40 * 20; ++i) flag.pixels[i] = {i % 40 < 20 ? kRed : kBlue, 255};
        EXPECT_TRUE(flag.savePng(dataFolder() + name));
        return dataFolder() + name;
    }
    template <class T>
    T* add(const Ref<T>& node, Point position) {
        // The root takes shared ownership, so the plain pointer returned stays good for as long as
        // the node remains in the tree.
        root->addChild(node)->setPosition(position);
        return node;
    }
    // Turns a height above the bottom edge into a row: y = 0 is the last row, height - 1.
    static Color colorAt(const Image& image, int x, int y) {
        return image.at(x, image.height - 1 - y).rgb();
    }

    Node* root = show(Node::create());
};

TEST_F(Drawing, ShowsFlipsTintsBarsOrderAndClipping) {
    const auto flag = writeFlag();
    // The flag covers x from 80 to 120. Its white child starts at the same left edge, is 60 wide
    // and lies behind, so it shows only from 120 to 140.
    add(Sprite::create(flag), {100, 100})
        ->addChild(LayerColor::create({kWhite, 255}, {60, 20}), -1);
    add(Sprite::create(flag), {100, 200})->setFlipX(true);
    add(Sprite::create(flag, {20, 0, 20, 20}), {100, 300});
    // Tinting multiplies the channels: red times blue is black, and blue stays blue.
    add(Sprite::create(flag), {100, 400})->setColor(kBlue);
    add(ProgressBar::create(flag), {100, 500})->setPercentage(50);
    // The view's position is its lower left corner, so content shows from (100, 600) to (150, 650)
    // and is cut off beyond that.
    add(ScrollView::create({50, 50}, LayerColor::create({kRed, 255})), {100, 600});

    const Image image = render();
    const std::tuple<int, int, Color> expected[] = {
        {90, 100, kRed},    {110, 100, kBlue}, {130, 100, kWhite}, {90, 200, kBlue},
        {95, 300, kBlue},   {90, 400, kBlack}, {110, 400, kBlue},  {90, 500, kRed},
        {110, 500, kBlack}, {145, 645, kRed},  {155, 645, kBlack}, {145, 655, kBlack},
    };
    for (const auto& [x, y, color] : expected)
        EXPECT_EQ(colorAt(image, x, y), color) << x << ", " << y;
}

TEST_F(Drawing, ALargeTurnedPictureStaysWhole) {
    // Red holds a quarter of the column and green a quarter of the row, which keeps values up to
    // 859 / 4 = 214 within a byte. A shown colour then names its place in the source, and a piece
    // drawn out of place would give the wrong numbers.
    Image picture(860, 860);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = {x / 4, y / 4, 0, 255};
    }
    Sprite* sprite = add(Sprite::createWithTexture(makeRef<Texture>(picture)), {320, 568});
    sprite->setRotation(120);

    const Image image = render();
    for (const Point world : {Point(30, 400), Point(610, 400), Point(30, 740), Point(610, 740),
                              Point(320, 170), Point(320, 960)}) {
        // Gives the spot of the picture that should be under this stage point. Its y counts from
        // the bottom, hence 860 - local.y for the row stored in green.
        const Point local = sprite->convertToNodeSpace(world);
        const Color4 shown = image.at(static_cast<int>(world.x), 1136 - static_cast<int>(world.y));
        EXPECT_NEAR(shown.r, local.x / 4, 3);
        EXPECT_NEAR(shown.g, (860 - local.y) / 4, 3);
    }
}

TEST_F(Drawing, AGreatlyEnlargedPictureStaysWhole) {
    Image picture(256, 256);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = {x, y, 0, 255};
    }
    Sprite* sprite = add(Sprite::createWithTexture(makeRef<Texture>(picture)), {320, 568});
    // Even at the smallest scale the picture is 256 * 6 = 1536 units wide and high, more than the
    // stage, so the four points near the corners always fall inside it.
    for (const float scale : {6.0f, 6.55f, 6.82f, 7.09f, 12.0f, 15.3f}) {
        sprite->setScale(scale);
        const Image image = render();
        for (const Point world :
             {Point(30, 100), Point(610, 100), Point(30, 1000), Point(610, 1000)}) {
            const Point local = sprite->convertToNodeSpace(world);
            const Color4 shown =
                image.at(static_cast<int>(world.x), 1136 - static_cast<int>(world.y));
            EXPECT_NEAR(shown.r, local.x, 3) << scale;
            EXPECT_NEAR(shown.g, 256 - local.y, 3) << scale;
        }
    }
}

TEST_F(Drawing, AWidePictureStaysWholeWhereverItIsScrolled) {
    Image picture(2048, 768);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = {x / 8, y / 4, 0, 255};
    }
    Sprite* sprite = add(Sprite::createWithTexture(makeRef<Texture>(picture)), {});
    // The positions bring either end of the picture to the stage. At scale 1, x = 1024 puts the
    // left edge at 0, and x = -384 puts the right edge at -384 + 1024 = 640. At 1.48 the edges lie
    // about 15 units outside.
    for (const auto& [scale, x] :
         {std::pair{1.0f, 1024}, {1.0f, -384}, {1.48f, 1500}, {1.48f, -860}}) {
        sprite->setScale(scale);
        sprite->setPosition(x, 568);
        const Image image = render();
        // The picture is 768 high around y = 568, so at scale 1 it spans 184 to 952 and these
        // heights lie just within it.
        for (const Point world :
             {Point(30, 200), Point(610, 200), Point(30, 940), Point(610, 940)}) {
            const Point local = sprite->convertToNodeSpace(world);
            const Color4 shown =
                image.at(static_cast<int>(world.x), 1136 - static_cast<int>(world.y));
            EXPECT_NEAR(shown.r, local.x / 8, 3) << x;
            EXPECT_NEAR(shown.g, (768 - local.y) / 4, 3) << x;
        }
    }
}

TEST_F(Drawing, TextWrapsAtOnceAndIsRenderedOnlyWhenItChanges) {
    // A width of 100 holds five characters of size 20, but the comma may not begin a line, so 五
    // goes down with it. The lines can be read without a render.
    EXPECT_THAT(Label::create("一二三四五，六七\n八", "", 20, {100, 0})->getLines(),
                ElementsAre("一二三四", "五，六七", "八"));
    EXPECT_THAT(Label::create("two little words", "", 20, {100, 0})->getLines(),
                ElementsAre("two little", "words"));
    // Neither the stray byte nor the two bytes of an unfinished character are dropped: each
    // becomes one replacement character.
    EXPECT_THAT(Label::create("a\xFF\xE4\xB8", "", 20)->getLines(),
                ElementsAre("a\uFFFD\uFFFD\uFFFD"));
    EXPECT_TRUE(Label::create("1\n2\n3", "", 20, {100, 50})->isCutOff());

    Label* label = add(Label::create("火水", "", 30), {320, 500});
    EXPECT_EQ(label->getContentSize(), Size(60, 36));
    const Image image = render();
    EXPECT_GT(std::ranges::count(image.pixels, Color4(kWhite, 255)), 20);
    // Taken after the first render, so the label's own line is already counted. Setting an equal
    // string must not add to it.
    const int rendered = Font::linesRendered();
    label->setString("火水");
    render();
    EXPECT_EQ(Font::linesRendered(), rendered);
}

TEST_F(Drawing, ParticlesKeepToTheirLimitAndRemoveTheirEmitter) {
    auto settings = ParticleSettings::sun();
    settings.totalParticles = 20;
    settings.duration = 0.5f;
    settings.removeWhenFinished = true;
    const ParticleSystem* sun = add(ParticleSystem::create(writeFlag(), settings), {320, 500});
    // The emitter is still inside its half second here and has already reached the limit of 20,
    // which it may not pass.
    runSeconds(0.4);
    EXPECT_EQ(sun->getParticleCount(), 20);
    EXPECT_NE(colorAt(render(), 320, 500), kBlack);
    // Emission has ended and the last particles have died, so the node takes itself out of the
    // tree. The pointer sun must not be used from here on.
    runSeconds(2);
    EXPECT_EQ(find<ParticleSystem>(), nullptr);
}

TEST_F(Drawing, TheCachePreloadsKeepsWhatIsInUseAndRefusesDamagedPictures) {
    auto& cache = TextureCache::sharedInstance();
    const auto used = writeFlag("used.png"), unused = writeFlag("unused.png");
    // The count is the process's, and earlier tests have drawn pictures of their own.
    const int decoded = cache.decodedOnMainThread();
    cache.addImageAsync(used);
    cache.addImageAsync(unused);
    runFrames();
    // Creating the sprite finds the preloaded texture, so the main thread decodes nothing. The
    // sprite on stage is also what keeps this texture when unused ones are removed.
    add(Sprite::create(used), {});
    EXPECT_EQ(cache.decodedOnMainThread(), decoded);
    cache.removeUnusedTextures();
    EXPECT_TRUE(cache.contains(used));
    EXPECT_FALSE(cache.contains(unused));

    allowLog("");
    const std::string whole = *Files::read(used);
    // An empty file, a file that is no picture and a PNG cut in half all have to give null. They
    // are written to the path that has just left the cache, so a texture kept from before cannot
    // answer for them.
    for (const std::string& bytes :
         {std::string(), std::string("text"), whole.substr(0, whole.size() / 2)}) {
        ASSERT_TRUE(Files::write(unused, bytes));
        EXPECT_EQ(Sprite::create(unused), nullptr);
    }
    EXPECT_TRUE(logged("is damaged"));
    // A file that does not exist also gives null, but is logged with a message of its own.
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_TRUE(logged("missing picture \"nowhere.png\""));
}

}  // namespace
}  // namespace emberlyn
