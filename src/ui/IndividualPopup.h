#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/BasePopup.h"

namespace emberlyn {

enum class BonusCongratulationsType { Coins = 0, FriendPoints = 1, Gems = 2 };

/// The ready-made messages, questions and reward notices. Texts are shown as they are given. Every
/// button closes the popup, and reports the tag noted here.
class IndividualPopup final : public BasePopup {
public:
    /// The buttons of a question, unless its kind says otherwise.
    enum Choice { kCancel = 0, kConfirm = 1 };
    enum DrawFpChoice { kSummonTen = 1, kSummonOnce = 2 };
    enum FullSlotChoice { kExpand = 1, kMix = 2, kSell = 3 };

    // Messages.

    /// "OK" has no tag.
    static Ref<IndividualPopup> createTextPopup(BasePopupDelegate* delegate,
                                                const std::string& title,
                                                const std::string& message);
    /// "Cancel" 0.
    static Ref<IndividualPopup> createErrorPopup(BasePopupDelegate* delegate,
                                                 const std::string& title,
                                                 const std::string& message,
                                                 const std::string& code);
    /// Close 0, claim 1.
    static Ref<IndividualPopup> createMessageBoxDetailPopup(BasePopupDelegate* delegate,
                                                            const std::string& title,
                                                            const std::string& body);

    // Questions.

    /// Left 0, right 1.
    static Ref<IndividualPopup> createConfirmPopup(BasePopupDelegate* delegate,
                                                   const std::string& title,
                                                   const std::string& message,
                                                   const std::string& leftLabel,
                                                   const std::string& rightLabel);
    /// Reversed: the first label is on the left with tag 1, the second on the right with tag 0.
    static Ref<IndividualPopup> createUseGemPopup(BasePopupDelegate* delegate,
                                                  const std::string& title,
                                                  const std::string& message,
                                                  const std::string& item, int cost, int gemsOwned,
                                                  const std::string& firstLabel,
                                                  const std::string& secondLabel);
    static Ref<IndividualPopup> createConfirmSellMonsterPopup(BasePopupDelegate* delegate,
                                                              int coins);
    /// Reversed: "Cancel" 1, "Confirm" 0. It shows the first ten monsters.
    static Ref<IndividualPopup> createSelectRareMaterialPopup(
        BasePopupDelegate* delegate, const std::vector<int>& playerMonsterIds);
    static Ref<IndividualPopup> createConfirmClanPopup(BasePopupDelegate* delegate,
                                                       const std::string& clanCode);
    /// Close 0, or a DrawFpChoice. A summon that the balance cannot pay for does nothing.
    static Ref<IndividualPopup> createDrawFpPopup(BasePopupDelegate* delegate,
                                                  const std::string& title, int price, int balance);
    /// Close 0, or a FullSlotChoice.
    static Ref<IndividualPopup> createFullMonsterSlotPopup(BasePopupDelegate* delegate, int owned,
                                                           int boxSize);
    /// `secondsOpen` is the time until the bought quest closes again.
    static Ref<IndividualPopup> createBuyMissionPopup(BasePopupDelegate* delegate,
                                                      const std::string& questName, int price,
                                                      int coinsOwned, std::int64_t secondsOpen);

    // Rewards. Their one button has tag 0, but the clan war's has tag 1.

    static Ref<IndividualPopup> createPlayTimeBonusPopup(BasePopupDelegate* delegate, int days);
    static Ref<IndividualPopup> createBonusCongratulationsPopup(BasePopupDelegate* delegate,
                                                                const std::string& title,
                                                                BonusCongratulationsType type,
                                                                int amount);
    static Ref<IndividualPopup> createDailyRewardSummaryPopup(BasePopupDelegate* delegate,
                                                              int friendPoints);
    /// `loginDay` counts from 1, and the week starts over after 7.
    static Ref<IndividualPopup> createDailyBonusPopup(BasePopupDelegate* delegate, int loginDay);
    static Ref<IndividualPopup> createNorvikWarResultPopup(BasePopupDelegate* delegate,
                                                           const std::string& winningClan,
                                                           bool rewarded);

private:
    static Ref<IndividualPopup> withBoard(BasePopupDelegate* delegate, const std::string& title,
                                          const std::string& box = style::kMessageBox,
                                          const std::string& picture = style::kPopupBoard);
    void addClanCrest(const std::string& clanCode, double y);
};

}  // namespace emberlyn
