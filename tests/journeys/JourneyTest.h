#pragma once

#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/BoardRules.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle_scene/GameScene.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/result/WinResultScene.h"
#include "engine/widgets/EditBox.h"
#include "monsters/MonsterDetailPopup.h"
#include "screens/account/SelectClan.h"
#include "shop/DrawMonster.h"
#include "support/BattleFixture.h"
#include "support/LongestRun.h"
#include "support/QuestRoadTest.h"

namespace emberlyn {

/// The stretches that the journeys share: signing up, and a battle to the end of its result.
class JourneyTest : public QuestRoadTest {
protected:
    /// From the account choice up to the clans.
    void enterName(const std::string& name) {
        pressKey("New_player");
        arriveAt<EditBox>();
        type(findAll<EditBox>().front(), name);
        pressKey("Confirm");
        arriveAt<SelectClan>();
    }

    /// Chooses a clan, pulls the stone and closes the new monster's card.
    void joinClanAndSummon() {
        press("phoenix.png");
        pressKey("Confirm");
        arriveAt<DrawMonster>();
        drag({320, 790}, {320, 500});
        arriveAt<MonsterDetailPopup>();
        tap({320, 600});
    }

    /// Plays the longest run of neighbours on the board, turn after turn, until the battle is won.
    void fight() {
        if (!fightWhileAPairIsLeft()) giveUp("the board has no move");
    }

    /// The same, but false when the board is left without a move.
    bool fightWhileAPairIsLeft() {
        const Ref<GameScene> battle = waitFor<GameScene>();
        const GameData& data = *battle->getGameData();
        const auto isWon = [&] { return data.gameState == GameState::QuestWon; };
        const auto mayMove = [&] {
            return data.mayPlayerMove() && find<JoinAttributePanelLayer>()->isTouchEnabled() &&
                   !battle->getGame()->getWidgetLayer()->isLocked();
        };
        for (int turn = 0; turn < 100; ++turn) {
            waitUntil(
                "a turn or the win", [&] { return isWon() || mayMove(); }, 90);
            if (isWon()) return true;

            std::vector<int> run = longestRun(data);
            // Without two neighbours alike, any two orbs that the board lets one join.
            if (const auto move = findMove(data.points); run.size() < 2 && move) {
                run = {move->first, move->second};
            }
            if (run.size() < 2) return false;
            touchDown(BattleFixture::fingerAt(run.front()));
            for (const int point : run) {
                touchMove(BattleFixture::fingerAt(point));
                runFrames();
            }
            touchUp(BattleFixture::fingerAt(run.back()));
            runFrames();
        }
        giveUp("the battle does not end");
    }

    /// From the won battle up to the helper's card.
    void passTheResult() {
        pressKey("OK");
        const WinResultScene* result = waitFor<WinResultScene>();
        for (int taps = 0; taps < 60 && result->getStage() != WinResultScene::Stage::End; ++taps) {
            runSeconds(1);
            tap({320, 900});
        }
        pressKey("End_Quest");
    }
};

}  // namespace emberlyn
