/*
 * Shows the monsters behind the given ids, then moves on to another screen. init builds a page for
 * each id and then splits: two or more ids leave the pages open to taps and long presses, while a
 * single id goes straight to a queue of popups. Closed popups report to didDismissWithButtonIndex,
 * which leaves after the one tagged as last and moves the queue on.
 */
#include "shop/DrawResult.h"

#include <utility>

#include "content/MonsterImageManager.h"
#include "data/UserGameData.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/MonsterTeam.h"
#include "shop/MonstersShop.h"
#include "tutorial/TutorialAlertPopup.h"
#include "ui/Toolkit.h"
#include "ui/lists/PageScrollLayer.h"
#include "ui/lists/PageScrollMenu.h"

namespace emberlyn {
namespace {

constexpr int kLastPopupTag = 0;
constexpr float kCoverSeconds = 0.1f;
constexpr Color kCoverColor{0, 0, 0};

// Asks about the cost at the moment of leaving, so it judges the teams as they stand then.
void leave() {
    const UserGameData& player = UserGameData::sharedInstance();
    Director::sharedInstance().replaceScene(
        UserGameData::isOverCost() ? MonsterTeam::scene(true, player.currentTeamIndex, player.teams)
                                   : MonstersShop::scene(true));
}

}  // namespace

bool DrawResult::init(const std::vector<int>& playerMonsterIds) {
    if (!BaseUI::init()) return false;
    playerMonsterIds_ = playerMonsterIds;
    addPages();

    // Added after the pages so that it lies over them.
    Node* cover = addChild(LayerColor::create({kCoverColor, 255}));
    if (playerMonsterIds_.size() > 1) {
        cover->runAction(act::sequence(act::fadeOut(kCoverSeconds), act::removeSelf()));
        blockTouchesFor(kCoverSeconds);
    } else {
        showOnlyMonster(cover);
    }
    return true;
}

void DrawResult::addPages() {
    // The lower picture hangs from the line where the upper one ends, and the monsters stand on
    // that same point.
    const Sprite* upper = placePicture(this, "bg_drawresult_upper.png", 0.5, 1, anchor::kTop);
    const Point altar(getWidth() / 2, getHeight() - upper->getHeight());
    placeAt(this, spriteOrBlank("bg_drawresult_lower.png"), altar, anchor::kTop);

    const int count = static_cast<int>(playerMonsterIds_.size());
    PageScrollLayer* pager = addChild(PageScrollLayer::create(
        getContentSize(), getHeight() - 0.7f * upper->getHeight(), 60, count));
    for (int page = 0; page < count; ++page) {
        const PlayerMonster* monster =
            UserGameData::sharedInstance().findUserMonster(playerMonsterIds_[page]);
        // A monster that is not found or has no picture leaves its page bare. The page still gets
        // its menu, so page numbers keep matching the ids.
        if (const auto picture =
                monster ? MonsterImageManager::getMonsterImageWithID(iToS(monster->monster_id))
                        : nullptr) {
            picture->setScale(1.25f);
            picture->setAnchorPoint(anchor::kBottom);
            picture->setPosition(altar);
            pager->addChildAtPage(picture, page);
        }
        // As large as the screen, so a press anywhere on the page counts. The tag takes the page
        // number to onButtonPressed.
        const auto item =
            MenuItem::create(getContentSize(), handler(this, &DrawResult::onButtonPressed));
        item->setTag(page);
        item->setAnchorPoint(anchor::kBottomLeft);
        const auto menu = PageScrollMenu::create(pager, {item});
        menu->longPressEnabled = true;
        pager->addChildAtPage(menu, page);
    }
}

void DrawResult::showOnlyMonster(Node* cover) {
    BasePopup* last = playerMonsterIds_.empty() ? nullptr : queueCard(playerMonsterIds_.front());
    // Read and cleared in one step, so the closing texts are queued once.
    if (std::exchange(UserGameData::sharedInstance().tutorialJustFinished, false)) {
        cover->runAction(act::sequence(act::delay(kCoverSeconds), act::removeSelf()));
        for (const char* key : {"Tutorial_0_Draw_Gem_After", "Tutorial_0_End"}) {
            last = queuePopup(
                TutorialAlertPopup::create(this, getHeight() / 2, getStringWithKey(key)));
        }
    }
    // With a card and two tutorial texts queued, only the second text gets the tag, so closing the
    // others just moves on.
    if (last) {
        last->setTag(kLastPopupTag);
        onNextPopup();
    } else {
        // With nothing queued no dismissal would lead on. Leaving is put into an action because
        // init is still running.
        runAction(act::call([] { leave(); }));
    }
}

BasePopup* DrawResult::queueCard(int playerMonsterId) {
    const PlayerMonster* monster = UserGameData::sharedInstance().findUserMonster(playerMonsterId);
    return monster ? queuePopup(MonsterDetailPopup::createForOwned(this, *monster)) : nullptr;
}

void DrawResult::onButtonPressed(Node* page) {
    if (LongPressMenu::wasLongPressed(page)) {
        queueCard(playerMonsterIds_[page->getTag()]);
        onNextPopup();
    } else {
        fadeThen(leave, 0.3f, kCoverColor);
    }
}

void DrawResult::didDismissWithButtonIndex(Node* popup, Node*) {
    if (tagOf(popup) == kLastPopupTag) leave();
    onNextPopup();
}

}  // namespace emberlyn
