/*
 * Carries a summon from the warning and the offer to the request and the scene that shows the
 * result. The functions keep no state: they work on the screen they are given and on the shared
 * player data. Each kind of summon maps to one server action, and the Summon value travels with
 * the request so that the answer is charged at the right price.
 */
#include "shop/SummonRoad.h"

#include "app/SPScheduler.h"
#include "app/SoundHelper.h"
#include "data/MonsterMasterList.h"
#include "data/UserGameData.h"
#include "monsters/SelectMixTarget.h"
#include "monsters/SellingMonster.h"
#include "net/actions/MonsterActions.h"
#include "shop/DrawGemPopup.h"
#include "shop/DrawGemSpecialPopup.h"
#include "shop/DrawMonster.h"
#include "shop/MiscShop.h"
#include "ui/IndividualPopup.h"

namespace emberlyn::SummonRoad {
namespace {

// Runs for an accepted answer only. The monster list is updated before the collection, because the
// collection's status is computed from the ids the player now owns; the other way round, the drawn
// kinds would not count as new.
void apply(BaseUI* screen, Summon summon, const DrawAnswer& answer) {
    auto& player = UserGameData::sharedInstance();
    switch (summon) {
        case Summon::Gem: player.gem -= kGemPrice; break;
        case Summon::FriendPoints: player.fpt -= kFriendPointPrice; break;
        // Ten summons at 200 points each take 2000.
        case Summon::TenFriendPoints: player.fpt -= 10 * kFriendPointPrice; break;
    }
    player.updateUserMonsterList(answer.playerMonsterList);
    auto& kinds = MonsterMasterList::sharedList();
    const auto newKinds =
        kinds.updateCollectionStatus(player.getUserMonsterMonsterIdList(), CollectionStatus::Owned);
    kinds.saveCollection();
    SPScheduler::sharedInstance().updateSPScheduler();
    BaseLayer::postUserGameDataUpdated();
    player.newMonsterIds = answer.player_monster_id;

    SoundHelper::sharedInstance().playSoundEffect("sfx_UI_spentGems.m4a");
    const DrawType type = summon == Summon::Gem ? DrawType::Gem : DrawType::FriendPoints;
    // The scene gets the drawn ids and the newly owned kinds as arguments, so it need not compare
    // the lists again.
    screen->fadeToScene(DrawMonster::scene(type, answer.player_monster_id, newKinds), 0.25f,
                        kBlack);
}

// Instantiated once per action; the action supplies both the request and the type of its answer.
template <class Action>
void send(BaseUI* screen, Summon summon) {
    screen->sendRequest(
        Action::getAPI(UserGameData::sharedInstance().playerIdText),
        [summon](Node* target, const JSONRequestData& request, const std::string& error,
                 const std::string& body) {
            // The answer is handled on the node it is delivered to, not on a captured screen
            // pointer. A target that isn't a BaseUI ends the matter without a charge.
            auto* sender = dynamic_cast<BaseUI*>(target);
            if (!sender) return;
            if (const auto answer = sender->acceptAnswer<Action>(request, error, body))
                apply(sender, summon, *answer);
        });
}

}  // namespace

bool warnIfBoxOverfull(BaseUI* screen, Tag tag) {
    const auto& player = UserGameData::sharedInstance();
    const int owned = static_cast<int>(player.monsters.size());
    // A box that is exactly full passes: 50 monsters in 50 slots give no warning, 51 do.
    if (owned <= player.maxMonsterSlot) return false;
    screen->showPopup(
        IndividualPopup::createFullMonsterSlotPopup(screen, owned, player.maxMonsterSlot), tag);
    return true;
}

// A button without a case, such as one that just closes the popup, leaves the screen where it is.
void followFullBoxChoice(BaseUI* screen, int button) {
    switch (button) {
        case IndividualPopup::kExpand: return screen->replaceSceneWithAnimation(MiscShop::scene());
        case IndividualPopup::kMix:
            return screen->replaceSceneWithAnimation(SelectMixTarget::scene());
        case IndividualPopup::kSell:
            return screen->replaceSceneWithAnimation(SellingMonster::scene());
    }
}

void offerGemSummon(BaseUI* screen, Tag plainTag, Tag specialTag) {
    const auto& player = UserGameData::sharedInstance();
    // The two tags let the caller tell the popups apart when they close.
    if (player.gemDrawPopup.empty()) {
        screen->showPopup(
            DrawGemPopup::create(screen, player.gemDrawMessage, kGemPrice, player.gem), plainTag);
    } else {
        screen->showPopup(DrawGemSpecialPopup::create(screen, player.gemDrawMessage,
                                                      player.gemDrawPopup, kGemPrice, player.gem),
                          specialTag);
    }
}

void request(BaseUI* screen, Summon summon) {
    switch (summon) {
        case Summon::Gem: return send<DrawGemMonster>(screen, summon);
        case Summon::FriendPoints: return send<DrawFptMonster>(screen, summon);
        case Summon::TenFriendPoints: return send<Draw10FptMonster>(screen, summon);
    }
}

}  // namespace emberlyn::SummonRoad
