#include "sdk/core/api/api_manager.hpp"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/net/reachability.hpp"
#include "sdk/core/api/api_result_ob.hpp"
#include "sdk/core/api/single_ton_api.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Myapi::ApiManager;

class ApiManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fake = &engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    api = &ApiManager::CreateInScene(scene());
    api->timeServerUrl = "https://time.test/";
    engine::Reachability::setOverride(true);
    step();
  }
  void TearDown() override {
    engine::Reachability::setOverride(std::nullopt);
    EngineTest::TearDown();
  }

  engine::FakeHttpTransport* fake = nullptr;
  ApiManager* api = nullptr;
};

TEST_F(ApiManagerTest, ACachedAnswerOfFiveCharactersOrFewerIsIgnoredAndTheRequestSent) {
  struct Case {
    const char* cached;
    bool fromCache;
  };
  const Case cases[] = {{"[1,2]", false}, {"[1,22]", true}};
  fake->answer("https://api.test/", 200, "fresh answer");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cached);
    const std::string url = std::string("https://api.test/") + c.cached;
    std::string got;
    const std::size_t before = fake->requests().size();
    // Written by hand: the cache refuses to keep texts this short itself.
    std::filesystem::create_directories(dataPath() / "caches");
    std::ofstream(dataPath() / "caches" / rodove::sdk::ImageLoader::url2nameData(url, 0))
        << c.cached;
    api->getRequest(
        url, [&](bool ok, const std::string& text) { got = ok ? text : "failed"; }, 0, true, false);
    run(0.3);
    EXPECT_EQ(got, c.fromCache ? c.cached : "fresh answer");
    EXPECT_EQ(fake->requests().size(), before + (c.fromCache ? 0u : 1u));
  }
}

TEST_F(ApiManagerTest, TheCacheIsReadOnlyWhileTheNetworkIsReachable) {
  const std::string url = "https://api.test/list";
  fake->answer(url, 200, "fresh answer");
  ApiManager::saveCache(url, "cached answer");
  engine::Reachability::setOverride(false);
  std::string got;
  api->getRequest(
      url, [&](bool, const std::string& text) { got = text; }, 0, true, false);
  run(0.3);
  EXPECT_EQ(got, "fresh answer");
}

TEST_F(ApiManagerTest, TheNetworkTimeIsTheDateHeaderInUnixMilliseconds) {
  struct Case {
    const char* name;
    bool answers;
    const char* date;
    bool ok;
    std::int64_t ms;
  };
  const Case cases[] = {
      {"a date", true, "Sun, 06 Nov 1994 08:49:37 GMT", true, 784111777000},
      {"a leap day", true, "Thu, 29 Feb 2024 23:59:59 GMT", true, 1709251199000},
      {"no date", true, "", false, -1},
      {"a bad date", true, "Sun, 31 Nov 1994 08:49:37 GMT", false, -1},
      {"no answer", false, "", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake = &engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    if (c.answers) {
      fake->answer("https://time.test/", 200, "<html>", {{"Date", c.date}});
    } else {
      fake->fail("https://time.test/", "refused");
    }
    std::optional<std::pair<bool, std::int64_t>> got;
    api->getTimeOnline([&](bool ok, std::int64_t ms) { got = {ok, ms}; });
    stepFrames(2);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, c.ok);
    EXPECT_EQ(got->second, c.ms);
  }
}

struct CodeClient : Myapi::SingleTonApi<CodeClient, Myapi::ApiResultOb> {};

TEST_F(ApiManagerTest, AQueuedCallbackTakesTheNextFreeId) {
  struct Case {
    std::int64_t asked;
    bool withCallback;
    std::int64_t given;
  };
  const Case cases[] = {{7, true, 7}, {5, true, 8}, {9, true, 9}, {3, false, 3}, {9, true, 10}};
  CodeClient& client = CodeClient::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    CodeClient::CallBack callBack;
    if (c.withCallback) callBack = [](const std::optional<Myapi::ApiResultOb>&) {};
    EXPECT_EQ(client.addQueueCallback(c.asked, callBack), c.given);
  }
  EXPECT_EQ(client.callBacks.size(), 4u);
  EXPECT_EQ(client.idCurrMax, 10);
}

TEST_F(ApiManagerTest, AClientRegisteredWithTheManagerIsTheInstance) {
  CodeClient registered;
  api->listApi.push_back(&registered);
  EXPECT_EQ(api->checkApi<CodeClient>(), &registered);
  EXPECT_EQ(&CodeClient::Instance(), &registered);
}

}  // namespace
