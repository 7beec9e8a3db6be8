/*
 * Opens and claims messages from the box and checks that each pays once, even when an answer is
 * lost on the way. The tests act on the first row, because a claimed message leaves
 * player().publicMessages and the next one moves up.
 */
#include "social/MessageBox.h"

#include "support/GameTest.h"

namespace emberlyn {
namespace {

class MessageBoxTest : public GameTest {
protected:
    void SetUp() override { logIn(); }

    void openFirstMessage() {
        // Reuses a box that is already on stage, so that repeated claims run on the same,
        // shrinking list.
        if (!find<MessageBox>()) show(MessageBox::scene());
        runSeconds(0.5);
        tap(find<MessageBox>()->table()->cellAtIndex(0));
    }

    void claim() {
        pressKey("calm");
        runSeconds(1);
    }
};

TEST_F(MessageBoxTest, EachMessageIsPaidOnceEvenWhenItsAnswerIsLost) {
    ASSERT_EQ(player().publicMessages.size(), 3u);
    openFirstMessage();
    runSeconds(0.5);
    screenshot("messages_detail");
    press("btn_close_gold.png");
    runSeconds(1);
    screenshot("messages");
    // Looking at a message and closing it must not count as claiming it.
    EXPECT_EQ(server().requestCount("ReadPublicMessage"), 0);

    server().breakNextAnswer(local_server::Breakage::Lost, "ReadPublicMessage");
    openFirstMessage();
    claim();
    EXPECT_EQ(player().gem + player().gold + player().fpt, 0);
    pressKey("Retry");
    runSeconds(1);
    // The retried claim has left 2 of the 3 messages; the loop claims at 2 and at 1 and ends with
    // an empty box.
    for (int left = 2; left > 0; --left) {
        EXPECT_EQ(std::ssize(player().publicMessages), left);
        openFirstMessage();
        claim();
    }
    EXPECT_TRUE(showsText(getStringWithKey("No_message")));
    EXPECT_GT(player().gem + player().gold + player().fpt, 0);
    expectSameAsFreshLogin();
}

TEST_F(MessageBoxTest, ARowShowsOneAttachmentButAllAreClaimed) {
    player().publicMessages.resize(1);
    // The amounts are changed in player() alone, and these are the ones the claim has to add.
    PublicMessage& message = player().publicMessages.front();
    message.bonus_gem = 100;
    message.bonus_gold = 5000;
    message.bonus_fpt = 7;
    openFirstMessage();
    EXPECT_TRUE(showsText("x 100"));
    EXPECT_FALSE(showsText("x 5,000"));
    claim();
    EXPECT_EQ(std::tuple(player().gem, player().gold, player().fpt), std::tuple(100, 5000, 7));
}

TEST_F(MessageBoxTest, AMessageThatIsNoLongerListedIsNotClaimed) {
    openFirstMessage();
    // The opened message vanishes while its detail is on screen. The claim must notice this
    // instead of taking the message that moved into its place.
    player().publicMessages.erase(player().publicMessages.begin());
    claim();
    EXPECT_EQ(server().requestCount("ReadPublicMessage"), 0);
}

}  // namespace
}  // namespace emberlyn
