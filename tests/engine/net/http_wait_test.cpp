#include "engine/net/http_wait.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::FakeHttpTransport;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpService;
using testing_support::EngineTest;

struct Fetcher : engine::Component {
  std::optional<HttpResponse> answer;
  bool before = false;
  engine::Routine fetch(std::string url) {
    before = true;
    HttpRequest request{.url = std::move(url)};
    answer = co_await engine::waitForHttp(std::move(request));
  }
};

class HttpWaitTest : public EngineTest {
 protected:
  FakeHttpTransport& fake() {
    return dynamic_cast<FakeHttpTransport&>(engine().service<HttpService>()->transport());
  }
  Fetcher& fetcher() {
    if (!fetcher_) fetcher_ = &scene().create("fetcher").add<Fetcher>();
    return *fetcher_;
  }
  Fetcher* fetcher_ = nullptr;
};

TEST_F(HttpWaitTest, TheStepGoesOnWithTheAnswerInTheFrameItArrives) {
  fake().answer("http://h/", 200, "{\"status\":1}", {{"Date", "Tue, 05 Jan 2027 01:00:00 GMT"}});
  fake().hold("http://h/");
  fetcher().startRoutine(fetcher().fetch("http://h/time"));
  EXPECT_TRUE(fetcher().before);
  ASSERT_EQ(fake().requests().size(), 1u);
  EXPECT_EQ(fake().requests()[0].url, "http://h/time");
  stepFrames(3);
  EXPECT_FALSE(fetcher().answer.has_value());
  fake().release();
  step();
  ASSERT_TRUE(fetcher().answer.has_value());
  EXPECT_TRUE(fetcher().answer->ok());
  EXPECT_EQ(fetcher().answer->body, "{\"status\":1}");
  EXPECT_EQ(fetcher().answer->header("date"), "Tue, 05 Jan 2027 01:00:00 GMT");
}

TEST_F(HttpWaitTest, AFrozenGameClockDoesNotHoldTheAnswerBack) {
  // A shown ad freezes the game's time; the SDK's requests must still come back.
  engine::Time::setTimeScale(0.0f);
  fake().answer("http://h/", 200, "ok");
  fetcher().startRoutine(fetcher().fetch("http://h/x"));
  step();
  ASSERT_TRUE(fetcher().answer.has_value());
  EXPECT_EQ(fetcher().answer->body, "ok");
}

TEST_F(HttpWaitTest, AFailureIsAnAnswerToo) {
  fake().fail("http://h/", "Connection refused");
  fetcher().startRoutine(fetcher().fetch("http://h/x"));
  step();
  ASSERT_TRUE(fetcher().answer.has_value());
  EXPECT_FALSE(fetcher().answer->ok());
  EXPECT_EQ(fetcher().answer->error, "Connection refused");
}

TEST_F(HttpWaitTest, AStepEndedFirstGivesItsRequestUp) {
  enum class End { Destroy, Deactivate, Stop };
  for (End end : {End::Destroy, End::Deactivate, End::Stop}) {
    SCOPED_TRACE(static_cast<int>(end));
    restartEngine();
    fetcher_ = nullptr;
    fake().answer("http://h/", 200, "late");
    fake().hold("http://h/");
    Fetcher& f = fetcher();
    engine::GameObject& object = f.gameObject();
    engine::Handle<engine::Component> alive = f.handle();
    f.startRoutine(f.fetch("http://h/x"));
    step();
    if (end == End::Destroy) scene().destroy(object);
    if (end == End::Deactivate) object.setActive(false);
    if (end == End::Stop) f.stopAllRoutines();
    step();
    EXPECT_EQ(fake().cancelledCount(), 1u);
    fake().release();
    stepFrames(2);
    if (end != End::Destroy) {
      EXPECT_FALSE(f.answer.has_value());
    }
    EXPECT_EQ(alive.alive(), end != End::Destroy);
  }
}

TEST(HttpWaitWithoutServiceTest, TheStepGoesOnAtOnceWithAFailure) {
  engine::Log::clear();
  const auto dir = testing_support::makeTempDir("dunvale-http-");
  {
    engine::Engine bare(engine::EngineOptions{.headless = true, .dataPath = dir, .seed = 0});
    Fetcher& f = bare.scene().create("fetcher").add<Fetcher>();
    f.startRoutine(f.fetch("http://h/x"));
    ASSERT_TRUE(f.answer.has_value());
    EXPECT_FALSE(f.answer->ok());
    EXPECT_EQ(f.answer->error, "no HTTP service");
    EXPECT_TRUE(engine::Log::contains("the engine has no HTTP service: http://h/x"));
  }
  std::filesystem::remove_all(dir);
  engine::Log::clear();
}

}  // namespace
