#pragma once

#include "ui/BaseLayer.h"

namespace emberlyn {

class Game;
class GameData;
class GamePlayRoundNode;
class GamePlayTeammateInfoDialog;
class LabelAtlas;
class Menu;
class MenuItem;
class Sprite;
class SpriteBatch;
class Teammate;

/// The battle's heads-up display: the pause button, the coin and capture counters and the big
/// banners. It also owns the pause menu, the offer to continue and the lock on all touches, and
/// tells `game` what the player chose in them.
class WidgetLayer final : public BaseLayer {
public:
    enum Child {
        kMainMenu = 1,
        kMenuButton = 2,
        kCreditIcon = 3,
        kCreditLabel = 4,
        kCaptureIcon = 5,
        kCaptureLabel = 6,
        kWaveIcon = 7,
        kWaveLabel = 8,
        kTouchLock = 9,
        kTeammateInfoDialog = 10,
        kRoundNode = 11,
        kWinStarBatch = 12,
        kLossLaserBatch = 13,
        kWinBanner = 14,
        kLossBanner = 15,
        kRoundLightBatch = 16,
        kBossBanner = 17,
        kBossLineBatch = 18,
        kPausePopup = 19,
        kContinuePopup = 20,
    };

    static Ref<WidgetLayer> create(GameData* data, Game& game);
    bool init(GameData* data, Game& game);

    Game& getGame() const { return *game_; }

    Menu* getMainMenu() const;
    MenuItem* getMenuBtn() const;
    LabelAtlas* getCreditLabel() const;
    Sprite* getCaptureIcon() const;
    LabelAtlas* getCaptureLabel() const;
    Sprite* getWaveIcon() const;
    LabelAtlas* getWaveLabel() const;
    GamePlayTeammateInfoDialog* getTeammateInfoDialog() const;
    GamePlayRoundNode* getGamePlayRoundNode() const;
    SpriteBatch* getBatch(Child batch) const;

    /// Shows the banner of the wave about to start.
    void prepareWave();
    void updateWave();
    /// Counts the coin label up to the battle's coins, starting after `delay` seconds.
    void updateCreditLabel(float delay);
    void updateCaptureLabel();

    /// Locks every touch of the battle until `enableAllUI`.
    void disableAllUI();
    void enableAllUI();
    bool isLocked() const;
    /// Shows or hides the pause button and the counters.
    void showUI(bool shown);

    void showContinuePopup();
    /// Offers to continue at once; `showContinuePopup` lets the loss banner fall first.
    void delayForContinuePopup();

    void showTeammateInfoDialog(Teammate* teammate);
    void dismissTeammateInfoDialog();
    void showActiveSkillAlert(Teammate* teammate);
    void showGameTipsAlert();
    void didCloseTipsAlert();

    void playWinAnimation();
    void playLossAnimation();
    void removeLossAnimation();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    void buildPauseButton();
    void buildCounters();
    void buildBanners();
    void onMenuClicked();
    void updateCreditLabelAction();
    void increaseCreditTimer();

    GameData* data_ = nullptr;
    Game* game_ = nullptr;
    int shownCredit_ = 0;
    int creditStep_ = 1;
};

}  // namespace emberlyn
