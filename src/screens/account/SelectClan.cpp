/*
 * Shows the two clans side by side and asks for confirmation of the crest that was pressed. The
 * press itself stores the clan and a randomly drawn monster in static members, where they outlive
 * the screen; another press replaces both. Only a confirmed popup goes on to the celebration,
 * which ends by fading to the first summon with that monster.
 */
#include "screens/account/SelectClan.h"

#include <array>

#include "app/SoundHelper.h"
#include "engine/base/Random.h"
#include "net/records/PlayerRecords.h"
#include "screens/account/LoginScreen.h"
#include "shop/DrawMonster.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

/// From left to right, and by button tag.
constexpr std::array kClans{kClanCorvane, kClanPhoenix};
constexpr std::array kFirstMonsters{44, 48, 52};

}  // namespace

bool SelectClan::init() {
    if (!BaseUI::init()) return false;
    setBgMusic(LoginScreen::kMusic);

    const auto menu = Menu::create();
    // The index serves as the button's tag too, so onButtonPressed can look the clan up in kClans.
    for (std::size_t side = 0; side < kClans.size(); ++side) {
        const std::string clan = kClans[side];
        const double x = side == 0 ? 0.25 : 0.75;
        placePicture(this, "bg_" + clan + "_half.png", x, 0.5);
        place(menu, pictureButton(clan + ".png", side, handler(this, &SelectClan::onButtonPressed)),
              x, 0.5);
    }
    addChild(menu);
    place(this, NodeHelper::createFrameSprite("lighting.png", 2, 0.06f));

    const auto box = spriteOrBlank("dialogbox_small.png");
    // The gap that the box leaves at either side is used above it as well: a box of 600 on a width
    // of 640 hangs 20 below the top.
    const float margin = (getWidth() - box->getWidth()) / 2;
    placeAt(this, box, {getWidth() / 2, getHeight() - margin}, anchor::kTop);
    place(box, paragraphLabel(getStringWithKey("Please_select_your_clan"), 30,
                              {box->getWidth() * 0.85, box->getHeight() * 0.9}, HAlign::Left,
                              VAlign::Center));
    return true;
}

void SelectClan::onButtonPressed(Node* button) {
    clanCode = kClans[button->getTag()];
    // The cast to unsigned keeps the remainder from turning negative, so the index stays within 0
    // to 2; a draw of 7 gives 7 % 3 = 1, which is monster 48.
    beginMonster = kFirstMonsters[static_cast<unsigned>(Random::next48()) % kFirstMonsters.size()];
    showPopup(IndividualPopup::createConfirmClanPopup(this, clanCode));
}

void SelectClan::didDismissWithButtonIndex(Node*, Node* button) {
    if (tagOf(button) == IndividualPopup::kConfirm) celebrateChoice();
}

void SelectClan::celebrateChoice() {
    // The scene changes only 2.5 seconds later, and a press in between would overwrite the clan
    // and the monster just confirmed.
    blockTouches();
    SoundHelper::sharedInstance().playSoundEffect("sfx_UI_selectClan.m4a");
    placePicture(this, "bg_" + clanCode + ".png");
    placePicture(this, "effect_rotatebg.png")
        ->runAction(AnimationHelper::createTurningForever(5, 540));

    Sprite* crest = placePicture(this, clanCode + ".png");
    crest->setScale(0);
    crest->runAction(act::sequence(act::easeIn(act::scaleTo(0.5f, 1.6f), 3),
                                   act::easeOut(act::scaleTo(0.7f, 1.3f), 3)));

    const auto summon = DrawMonster::scene(DrawType::First, {beginMonster}, {beginMonster});
    // The crest takes 0.5 + 0.7 = 1.2 seconds to swell and settle, so it rests for 1.3 seconds
    // before the fade begins.
    runAction(act::after(2.5f, [this, summon] { fadeToScene(summon, 0.25f, kBlack); }));
}

}  // namespace emberlyn
