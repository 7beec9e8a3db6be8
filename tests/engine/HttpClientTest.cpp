/*
 * Sends real requests to a server on the local machine and checks how the client reports answers,
 * failures, timeouts, held answers and shutdown. Callbacks are delivered while frames run on the
 * main thread, so a test sends, runs frames and then looks at what arrived.
 */
#include "engine/services/HttpClient.h"

#include <future>

#include "support/LoopbackServer.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

class Http : public StageTest {
protected:
    // Lets a handler blocked on /hang return before the members are destroyed, the server among
    // them.
    ~Http() override { released.set_value(); }

    // The callback writes to a local by reference, so the answer has to arrive during the frames
    // run here. If none came, value() throws and the test fails.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        HttpClient::sharedInstance().send(
            std::move(request), [&, main = std::this_thread::get_id()](const auto& response) {
                EXPECT_EQ(std::this_thread::get_id(), main);
                answer = response;
            });
        runFrames();
        return answer.value();
    }

    std::promise<void> hanging;
    std::promise<void> released;
    // Serves one /hang request per test, since a promise can be set and its future taken only
    // once. Declared after the promises, the server is destroyed before them.
    LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/echo") return response.set_content(request.body, "text/plain");
        response.status = 404;
        if (request.path != "/hang") return;
        hanging.set_value();
        released.get_future().wait();
    }};
    std::string address = server.url();
};

TEST_F(Http, PostsTheBodyUnchangedAndTellsFailuresApart) {
    // The plus, the space, the ampersand and the broken percent sequence would change under any
    // encoding.
    const std::string body = "a=1 + 2&名=%zz";
    const auto echo = fetch({HttpRequest::Method::Post, address + "/echo", body});
    EXPECT_TRUE(echo.succeeded);
    EXPECT_EQ(echo.body, body);

    // A server's refusal keeps its HTTP status. No connection and a scheme other than HTTP both
    // give -1.
    const std::pair<std::string, int> failures[] = {
        {address + "/nothing", 404}, {"http://127.0.0.1:1/", -1}, {"file:///etc/passwd", -1}};
    for (const auto& [url, code] : failures) {
        const auto response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.code, code) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, GivesUpOnASilentServer) {
    HttpClient::sharedInstance().setReadTimeout(1);
    EXPECT_FALSE(fetch({.url = address + "/hang"}).succeeded);
}

TEST_F(Http, HeldAnswersArriveInOrderOnceLetGo) {
    auto& client = HttpClient::sharedInstance();
    std::vector<std::string> answers;
    client.holdAnswers(true);
    for (const std::string body : {"first", "second"}) {
        client.send({HttpRequest::Method::Post, address + "/echo", body},
                    [&](const HttpResponse& response) { answers.push_back(response.body); });
    }
    runFrames(3);
    EXPECT_THAT(answers, testing::IsEmpty());
    // Both answers have come in but wait, which still counts as being busy.
    EXPECT_EQ(client.heldAnswers(), 2u);
    EXPECT_FALSE(client.isIdle());

    client.holdAnswers(false);
    runFrames();
    EXPECT_THAT(answers, testing::ElementsAre("first", "second"));
    EXPECT_TRUE(client.isIdle());
}

TEST_F(Http, ShutsDownPromptlyWhileARequestHangs) {
    HttpClient::sharedInstance().send({.url = address + "/hang"}, [](const auto&) { FAIL(); });
    // Waits until the server is inside the handler, so the shutdown meets a request in progress.
    hanging.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    HttpClient::sharedInstance().shutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // Gives a late answer the chance to arrive, which would fail the test.
    runFrames();
}

}  // namespace
}  // namespace emberlyn
