#include "engine/net/http_service.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::FakeHttpTransport;
using engine::HttpCall;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpService;
using testing_support::EngineTest;

// Notes, in its update, whether the answer was there already.
struct Looker : engine::Component {
  const std::optional<HttpResponse>* answer = nullptr;
  std::vector<bool> seenInUpdate;
  void update() override { seenInUpdate.push_back(answer->has_value()); }
};

class HttpServiceTest : public EngineTest {
 protected:
  HttpService& http() { return *engine().service<HttpService>(); }
  FakeHttpTransport& fake() { return dynamic_cast<FakeHttpTransport&>(http().transport()); }
  HttpCall get(const std::string& url, std::optional<HttpResponse>& into) {
    return http().send(HttpRequest{.url = url}, [&into](HttpResponse r) { into = std::move(r); });
  }
};

TEST_F(HttpServiceTest, EveryTestSendsToTheFakeTransport) {
  EXPECT_NE(dynamic_cast<FakeHttpTransport*>(&http().transport()), nullptr);
}

TEST_F(HttpServiceTest, TheAnswerComesAtTheStartOfALaterFrame) {
  fake().answer("http://h/", 200, "hello");
  std::optional<HttpResponse> answer;
  Looker& looker = scene().create("looker").add<Looker>();
  looker.answer = &answer;
  HttpCall call = get("http://h/a", answer);
  // The fake answered inside send, yet the callback waits for the frame.
  EXPECT_FALSE(answer.has_value());
  EXPECT_TRUE(call.pending());
  step();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->body, "hello");
  EXPECT_EQ(looker.seenInUpdate, std::vector<bool>{true});
  EXPECT_FALSE(call.pending());
}

TEST_F(HttpServiceTest, AGivenUpCallNeverRunsItsCallback) {
  enum class How { Cancel, Drop, Overwrite };
  for (How how : {How::Cancel, How::Drop, How::Overwrite}) {
    SCOPED_TRACE(static_cast<int>(how));
    restartEngine();
    fake().answer("http://h/", 200, "late");
    fake().hold("http://h/");
    std::optional<HttpResponse> answer;
    {
      HttpCall call = get("http://h/a", answer);
      if (how == How::Cancel) call.cancel();
      if (how == How::Overwrite) call = HttpCall();
      EXPECT_EQ(call.pending(), how == How::Drop);
      if (how == How::Cancel) call.cancel();  // twice is harmless
    }
    EXPECT_EQ(fake().cancelledCount(), 1u);
    fake().release();
    stepFrames(2);
    EXPECT_FALSE(answer.has_value());
  }
}

TEST_F(HttpServiceTest, ALateAnswerFindsNothingOnceItsCallIsGone) {
  // An answer already on its way to the main thread when the call is given up.
  fake().answer("http://h/", 200, "on its way");
  std::optional<HttpResponse> answer;
  HttpCall call = get("http://h/a", answer);
  call.cancel();
  step();
  EXPECT_FALSE(answer.has_value());
}

TEST_F(HttpServiceTest, ACallbackMaySendTheNextRequest) {
  fake().answer("http://h/", 200, "ok");
  std::vector<std::string> order;
  HttpCall second;
  HttpCall first = http().send(HttpRequest{.url = "http://h/1"}, [&](HttpResponse r) {
    order.push_back("1 " + r.body);
    second = http().send(HttpRequest{.url = "http://h/2"},
                         [&](HttpResponse r2) { order.push_back("2 " + r2.body); });
  });
  step();
  EXPECT_EQ(order, std::vector<std::string>{"1 ok"});
  step();
  EXPECT_EQ(order, (std::vector<std::string>{"1 ok", "2 ok"}));
}

TEST_F(HttpServiceTest, ACallOutlivingItsEngineIsStale) {
  fake().hold("http://h/");
  std::optional<HttpResponse> answer;
  HttpCall call = get("http://h/a", answer);
  restartEngine();
  EXPECT_FALSE(call.pending());
  call.cancel();
  fake().release();  // the new engine's fake holds nothing
  stepFrames(2);
  EXPECT_FALSE(answer.has_value());
}

TEST_F(HttpServiceTest, ReplacingTheTransportGivesUpWhatIsInFlight) {
  fake().hold("http://h/");
  std::optional<HttpResponse> old;
  HttpCall oldCall = get("http://h/old", old);
  FakeHttpTransport& next = http().useTransport<FakeHttpTransport>();
  next.answer("http://h/", 200, "new");
  EXPECT_FALSE(oldCall.pending());
  std::optional<HttpResponse> fresh;
  HttpCall freshCall = get("http://h/new", fresh);
  step();
  EXPECT_FALSE(old.has_value());
  ASSERT_TRUE(fresh.has_value());
  EXPECT_EQ(fresh->body, "new");
  EXPECT_EQ(next.requests().size(), 1u);
}

}  // namespace
