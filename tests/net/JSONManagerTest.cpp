/*
 * Sends requests to a server on the loopback address and checks which callback gets which error
 * code and body. Sending returns before the answer is delivered, so a test sends, runs a few
 * frames and then reads what Screen has collected. The fixture points the shared serverEndpoint at
 * its own server, and one test redirects it to provoke a failure.
 */
#include "net/JSONManager.h"

#include "data/Configuration.h"
#include "support/LoopbackServer.h"
#include "support/StageTest.h"
#include "ui/LoadingNode.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Keeps all answers in order of arrival, but only the latest request, which a test can send again.
class Screen final : public Node {
public:
    void onAnswer(const JSONRequestData& request, const std::string& error,
                  const std::string& body) {
        lastRequest = request;
        answers.emplace_back(error, body);
    }

    JSONRequestData lastRequest;
    std::vector<std::pair<std::string, std::string>> answers;
};

class JSONManagerTest : public StageTest {
protected:
    // The members below are initialised before this body runs, so the server already has its
    // address.
    JSONManagerTest() { Configuration::sharedInstance().serverEndpoint = server.url(); }

    /// Echoes the body, unless it names a way to fail.
    static void serve(const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.method + ' ' + request.path, "POST /api/request.do");
        if (request.body == "cut") return LoopbackServer::cutOffAfter(response, "{\"status\"");
        // Both refusals get status 500, but only the plain one also gets a body, which changes the
        // resulting code.
        if (request.body.starts_with("refuse")) response.status = 500;
        if (request.body != "refuse silently") response.set_content(request.body, "text/plain");
    }

    LoopbackServer server{serve};
    Screen* screen = show(createNode<Screen>());
};

TEST_F(JSONManagerTest, PostsTheTextUnchangedAndIsBusyUntilTheAnswer) {
    const std::string text = " name=火&a=b+c%20\n";
    JSONManager::send(screen, text, &Screen::onAnswer);
    // The indicator appears with the call itself, and must have left the screen once the answer is
    // in.
    EXPECT_TRUE(find<LoadingNode>());

    runFrames(3);
    EXPECT_THAT(screen->answers, ElementsAre(Pair("", text)));
    EXPECT_TRUE(screen->getChildren().empty());
    EXPECT_FALSE(logged("name="));
}

TEST_F(JSONManagerTest, EachFailureHasItsCodeAndNoBody) {
    allowLog("");
    for (const char* text : {"1", "refuse silently", "refuse", "cut"}) {
        JSONManager::send(screen, text, &Screen::onAnswer, JSONManager::Indicator::None);
    }
    EXPECT_FALSE(find<LoadingNode>());
    runFrames(3);
    // An echoed single character and a refusal without a body give 2002. A refusal with a body and
    // a cut connection give 2001.
    EXPECT_THAT(screen->answers, ElementsAre(Pair("2002", ""), Pair("2002", ""), Pair("2001", ""),
                                             Pair("2001", "")));
}

TEST_F(JSONManagerTest, AFailedRequestCanBeSentAgainToANewTarget) {
    allowLog("");
    Configuration::sharedInstance().serverEndpoint = "http://127.0.0.1:1";
    JSONManager::send(screen, "a=1", &Screen::onAnswer);
    runFrames(2);
    EXPECT_THAT(screen->answers, ElementsAre(Pair("2002", "")));

    // A copy, so it does not depend on the first screen after another one is shown.
    const JSONRequestData kept = screen->lastRequest;
    Configuration::sharedInstance().serverEndpoint = server.url();
    Screen* next = show(createNode<Screen>());
    // The kept request brings its text and handler along; only the target is new.
    JSONManager::send(next, kept);
    runFrames(2);
    EXPECT_THAT(next->answers, ElementsAre(Pair("", "a=1")));
}

TEST_F(JSONManagerTest, StoppedAndOrphanedAnswersReachNobody) {
    std::vector<Node*> told;
    const auto handler = [&](Node* target, auto&&...) { told.push_back(target); };
    JSONManager::send(screen, "stopped", handler);
    NotificationCenter::sharedInstance().post("onStopAPIResponse");
    // The only owner is a temporary that ends with this statement, so the target is gone before an
    // answer can come.
    JSONManager::send(createNode<Screen>().get(), "orphaned", handler);
    JSONManager::send(screen, "wanted", handler);

    runFrames(3);
    // The stop affects only what was pending when it was posted, since a later request from the
    // same screen is answered.
    EXPECT_THAT(told, ElementsAre(screen));
    EXPECT_TRUE(screen->getChildren().empty());
}

}  // namespace
}  // namespace emberlyn
