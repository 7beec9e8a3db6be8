#include "ui/StatusBar.h"

#include <algorithm>

#include "app/SPScheduler.h"
#include "data/Formulas.h"
#include "data/Notifications.h"
#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr char kRefreshTimer[] = "refresh";
/// One clan's half of the gauge.
constexpr Size kGaugeHalf{150, 146};

float share(int part, int whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / whole, 0.f, 1.f) : 0;
}

double corvaneShare(int corvane, int phoenix) {
    if (corvane < 0 || phoenix < 0 || (corvane == 0 && phoenix == 0)) return 0.5;
    return corvane / (static_cast<double>(corvane) + phoenix);
}

Ref<ShadowLabelTTF> rightAligned(const std::string& text, Size area, Color color) {
    auto label = ShadowLabelTTF::create(text, style::kNumberFont, 28, area, HAlign::Right);
    label->setTextColor(color);
    return label;
}

}  // namespace

bool StatusBar::init(const MenuCallback& onButtonPressed) {
    const auto background = spriteOrBlank("statbar_bg.png");
    setContentSize(background->getContentSize());
    setAnchorPoint(anchor::kCenter);
    addClanWarGauge();
    place(this, background, 0, 0, anchor::kBottomLeft);

    addLevel();
    spLabel_ = addCounter(0.18, 0.425, {46, 242, 187});
    spBar_ = addBar(39);
    // Small and under the bar, whose end it would otherwise hide.
    spCountDownLabel_ =
        place(this, LabelAtlas::create("", "statisticsBar_spCountDown_all.png", {18, 24}, '0'),
              0.335, 0.175, anchor::kRight);
    if (spCountDownLabel_) spCountDownLabel_->setScale(0.8f);
    coinLabel_ = addCounter(0.825, 0.84);
    addButtons(onButtonPressed);
    gemLabel_ = addCounter(0.77, 0.565);
    fpLabel_ = addCounter(0.83, 0.295, {43, 213, 237});

    dataUpdated_ = NotificationCenter::sharedInstance().subscribe(
        notification::kUserGameDataUpdated, [this] { updateStatBarAfterDelay(); });
    updateStatBar();
    return true;
}

void StatusBar::addClanWarGauge() {
    clanWarGauge_ = placeAt(this, LayerColor::create({213, 43, 43, 255}, kGaugeHalf),
                            {0, getHeight() - kGaugeHalf.height});
    place(clanWarGauge_, LayerColor::create({50, 174, 200, 255}, kGaugeHalf), 1, 0);
}

void StatusBar::addLevel() {
    const int exp = UserGameData::sharedInstance().exp;
    const int level = playerExpToLv(exp);
    place(this, rightAligned(iToFS(level), {200, 40}, style::kGold), 0.335, 0.73,
          anchor::kBottomRight);
    addBar(105)->setScaleX(level >= kMaxPlayerLevel
                               ? 0
                               : share(exp - playerLvToExp(level), playerNextLvRequiredExp(level)));
}

void StatusBar::addButtons(const MenuCallback& onButtonPressed) {
    const std::string& clan = UserGameData::sharedInstance().playerClanCode;
    if (clan.empty()) return;
    clanBadgeButton_ = placeButton(
        this, pictureButton("statbar_" + clan + ".png", kClanBadge, onButtonPressed), 0.5, 0.55);
    addGemButton_ = placeButton(
        this, pictureButton("btn_statbar_add.png", kAddGems, onButtonPressed), 0.815, 0.57);
}

ShadowLabelTTF* StatusBar::addCounter(double x, double y, Color color) {
    return place(this, rightAligned("", {200, 45}, color), x, y);
}

Node* StatusBar::addBar(float y) {
    return placeAt(this,
                   NodeHelper::createColorBar({255, 255, 0, 255}, {255, 127, 0, 255}, {190, 9}),
                   {20, y}, anchor::kBottomLeft);
}

void StatusBar::didSPSchedulerUpdated() {
    const UserGameData& player = UserGameData::sharedInstance();
    const SPScheduler& timer = SPScheduler::sharedInstance();
    spLabel_->setString(formatString("%s/%s", iToFS(timer.currentSp()), iToFS(player.maxSp)));
    spBar_->setScaleX(share(timer.currentSp(), player.maxSp));
    if (!spCountDownLabel_) return;
    spCountDownLabel_->setString(
        player.sp == player.maxSp ? "" : formatTime(kSecondsPerStamina - timer.elapsedSeconds()));
}

void StatusBar::updateStatBar() {
    didSPSchedulerUpdated();
    const UserGameData& player = UserGameData::sharedInstance();
    gemLabel_->setString(iToFS(player.gem));
    fpLabel_->setString(iToFS(player.fpt));
    coinLabel_->setString(iToFS(player.gold));
    const double corvane = corvaneShare(player.clanWarCorvaneExp, player.clanWarPhoenixExp);
    clanWarGauge_->setPositionX(getWidth() / 2 + (corvane - 1.5) * kGaugeHalf.width);
}

void StatusBar::updateStatBarAfterDelay() {
    // Arming the timer again puts off the one refresh; the bar's own moves go on.
    scheduleOnce(kRefreshTimer, 0.1f, [this] { updateStatBar(); });
}

void StatusBar::enableAllBtn(bool on) {
    gemLabel_->setPosition(getContentSize().at(on ? 0.77 : 0.825, 0.565));
    if (!addGemButton_) return;
    clanBadgeButton_->setEnabled(on);
    addGemButton_->setEnabled(on);
    addGemButton_->setOpacity(on ? 255 : 0);
}

}  // namespace emberlyn
