#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/net/form_post.hpp"
#include "engine/net/http_service.hpp"
#include "engine/net/http_wait.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/signalling_transport.hpp"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpService;
using testing_support::EngineTest;
using testing_support::LocalHttpServer;
using testing_support::SignallingTransport;

// Keeps what its step received outside itself, so a late answer after its death would show.
struct Fetcher : engine::Component {
  std::optional<HttpResponse>* into = nullptr;
  engine::Routine fetch(HttpRequest request) {
    HttpResponse r = co_await engine::waitForHttp(std::move(request));
    *into = std::move(r);
  }
};

class HttpWaitThreadTest : public EngineTest {
 protected:
  void SetUp() override {
    server.http().Post("/logAd", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body.empty() ? "{\"status\":0}" : "{\"status\":1}", "text/plain");
    });
    server.http().Get("/slow", server.slow([](const httplib::Request&, httplib::Response& res) {
      res.set_content("late", "text/plain");
    }));
    server.start();
    EngineTest::SetUp();
    useCurl();
  }
  void useCurl() {
    transport = &engine().service<HttpService>()->useTransport<SignallingTransport>();
  }
  Fetcher& fetcher(const char* name, std::optional<HttpResponse>& into) {
    Fetcher& f = scene().create(name).add<Fetcher>();
    f.into = &into;
    return f;
  }

  // Outlives the engine, whose teardown comes first.
  LocalHttpServer server;
  SignallingTransport* transport = nullptr;
};

TEST_F(HttpWaitThreadTest, AStepGetsTheServersAnswerOnTheMainThread) {
  std::optional<HttpResponse> answer;
  Fetcher& f = fetcher("poster", answer);
  f.startRoutine(
      f.fetch(engine::formPost(server.url("/logAd?gameid=7"), "{\"typeAd\":\"Reward\"}")));
  ASSERT_TRUE(transport->waitForAnswers(1));
  EXPECT_FALSE(answer.has_value());
  step();
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->ok()) << answer->error;
  EXPECT_EQ(answer->body, "{\"status\":1}");
  ASSERT_EQ(server.seen().size(), 1u);
  EXPECT_EQ(server.seen()[0].body, "%7B%22typeAd%22%3A%22Reward%22%7D");
}

TEST_F(HttpWaitThreadTest, AnObjectThatDiesWhileTheServerIsSlowHearsNothing) {
  std::optional<HttpResponse> lost;
  Fetcher& slow = fetcher("slow", lost);
  slow.startRoutine(slow.fetch(HttpRequest{.url = server.url("/slow")}));
  server.waitForSlow(1);
  scene().destroy(slow.gameObject());
  step();
  // Sent after the give-up: by its answer the worker has let the slow transfer go.
  std::optional<HttpResponse> other;
  Fetcher& next = fetcher("next", other);
  next.startRoutine(next.fetch(engine::formPost(server.url("/logAd"), "x")));
  ASSERT_TRUE(transport->waitForAnswers(1));
  server.release();
  stepFrames(2);
  ASSERT_TRUE(other.has_value());
  EXPECT_TRUE(other->ok());
  EXPECT_FALSE(lost.has_value());
}

TEST_F(HttpWaitThreadTest, TheEngineStopsWithARequestInFlight) {
  std::optional<HttpResponse> lost;
  Fetcher& slow = fetcher("slow", lost);
  slow.startRoutine(slow.fetch(HttpRequest{.url = server.url("/slow")}));
  server.waitForSlow(1);
  restartEngine();
  server.release();
  stepFrames(2);
  EXPECT_FALSE(lost.has_value());
  // The next run sends as before.
  useCurl();
  std::optional<HttpResponse> answer;
  Fetcher& again = fetcher("again", answer);
  again.startRoutine(again.fetch(engine::formPost(server.url("/logAd"), "x")));
  ASSERT_TRUE(transport->waitForAnswers(1));
  step();
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->ok());
}

}  // namespace
