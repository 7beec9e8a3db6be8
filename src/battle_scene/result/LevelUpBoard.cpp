/*
 * Stacks a title, a level row and some lines downwards over a dimmed scene. `bottom_` carries the
 * lower edge from one part to the next, so the order of the calls in `init` is the order on the
 * screen. What goes through `addDetail` is also kept in `details_`, which lets the first tap
 * finish its fade early. The second tap and the timer both end in `close`.
 */
#include "battle_scene/result/LevelUpBoard.h"

#include <algorithm>

#include "app/SoundHelper.h"
#include "battle_scene/GamePlayAnimation.h"
#include "data/UserGameData.h"
#include "net/records/QuestRecords.h"
#include "ui/CustomUtilities.h"
#include "ui/Toolkit.h"

namespace emberlyn {

using namespace act;

namespace {

// The details start to appear just before the title settles, at 0.1 + 0.1 + 1.4 = 1.6 seconds.
constexpr float kDetailDelay = 1.5f;
constexpr float kGap = 10;

}  // namespace

bool LevelUpBoard::init(int newLevel, const WinReward& reward, float seconds,
                        std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    addChild(LayerColor::create({kBlack, 140}));
    addTitle();
    addLevelRow(newLevel);

    const UserGameData& player = UserGameData::sharedInstance();
    addLine("win_txt_spFull_");
    // The sound hangs on the line just added, so a first tap before its time, which stops that
    // line's actions, cancels it too.
    details_.back()->runAction(after(kDetailDelay, [] {
        SoundHelper::sharedInstance().playSoundEffect("sfx_quest_refill_stamina.m4a");
    }));
    if (player.maxCost > reward.maxCostBefore) addLine("win_txt_teamCost_");
    if (player.maxFdSlot > reward.maxFdSlotBefore) addLine("win_txt_friend_");
    if (player.maxSp > reward.maxSpBefore) addLine("win_txt_spMax_");

    Menu* menu = addChild(Menu::create());
    menu->setTouchPriority(kMenuTouchPriority - 1);
    place(menu, MenuItem::create(getContentSize(), handler(this, &LevelUpBoard::onTap)));
    // Run by the board itself and not by a detail, so the first tap does not stop the countdown.
    runAction(after(seconds, [this] { close(); }));
    return true;
}

void LevelUpBoard::addTitle() {
    const Point centre = getContentSize().center() + Point(0, 65);
    GamePlayAnimation::playBannerLight(this, centre);
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_playerLvUp.m4a");
    title_ = placeAt(this, spriteOrBlank(localizedPicture("win_txt_levelup_")), centre);
    title_->setScale(0);
    title_->runAction(
        sequence(delay(0.1f), spawn(scaleTo(0.1f, 0.9f), fadeIn(0.1f)), scaleTo(1.4f, 1)));
    bottom_ = centre.y - title_->getHeight() / 2;
}

void LevelUpBoard::addLevelRow(int newLevel) {
    const auto number = [](int level) {
        return numberLabel(iToS(level), 30, CustomUtilities::getYellowColor());
    };
    const std::vector<Ref<Node>> row{spriteOrBlank("icon_lv.png"), number(newLevel - 1),
                                     spriteOrBlank("win_arrow.png"), spriteOrBlank("icon_lv.png"),
                                     number(newLevel)};
    // Starts one gap short because the loop adds a gap after each node: five nodes end up with
    // four gaps between them.
    Size size{-kGap, 0};
    for (const Ref<Node>& node : row) {
        size = {size.width + node->getWidth() + kGap, std::max(size.height, node->getHeight())};
    }
    // The row lies over the busy result board, and needs a ground of its own.
    const Point centre{getWidth() / 2, bottom_ - size.height / 2};
    const auto ground = spriteOrBlank("banner_brown.png");
    ground->setScaleX(0.75f);
    // Stretches the picture to the row's height plus half a gap above and below: 30 high over a
    // picture of 80 gives 0.5. The lower limit of 1 avoids a division by zero for a picture
    // without height.
    ground->setScaleY((size.height + kGap) / std::max(ground->getHeight(), 1.f));
    // Added before the row, so that it is drawn behind it.
    addDetail(ground, centre);

    float x = centre.x - size.width / 2;
    for (const Ref<Node>& node : row) {
        addDetail(node, {x + node->getWidth() / 2, centre.y});
        x += node->getWidth() + kGap;
    }
    bottom_ -= size.height;
}

void LevelUpBoard::addLine(const std::string& pictureStem) {
    const auto line = spriteOrBlank(localizedPicture(pictureStem));
    bottom_ -= kGap + line->getHeight();
    addDetail(line, {getWidth() / 2, bottom_ + line->getHeight() / 2});
}

void LevelUpBoard::addDetail(const Ref<Node>& node, Point position) {
    details_.push_back(placeAt(this, node, position));
    node->setOpacity(0);
    node->runAction(sequence(delay(kDetailDelay), fadeIn(0.2f)));
}

void LevelUpBoard::onTap() {
    // The exchange returns the old value: false on the first tap, which completes the animation,
    // and true on the next, which closes.
    if (std::exchange(completed_, true)) return close();
    const auto complete = [](Node* node) {
        node->stopAllActions();
        node->setOpacity(255);
    };
    std::ranges::for_each(details_, complete);
    complete(title_);
    // Stopping the actions may have left the title at any size from 0 up.
    title_->setScale(1);
}

void LevelUpBoard::close() {
    // Removal also stops the timed close, so the board reports once.
    removeFromParent();
    onClosed_();
}

}  // namespace emberlyn
