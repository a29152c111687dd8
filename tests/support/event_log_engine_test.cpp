#include "tests/support/event_log_engine_test.hpp"

#include <fstream>
#include <system_error>

#include "engine/net/http_service.hpp"
#include "sdk/core/api/api_manager.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace testing_support {

void EventLogEngineTest::SetUp() {
  serverDir_ = makeTempDir("dunvale-event-log-");
  server = std::make_unique<event_log_server::EventLogServer>(serverDir_ / "events.jsonl");
  server->start();
  EngineTest::SetUp();
  buildScene();
}

void EventLogEngineTest::TearDown() {
  EngineTest::TearDown();
  server.reset();
  std::error_code ec;
  std::filesystem::remove_all(serverDir_, ec);
}

void EventLogEngineTest::buildScene() {
  transport = &engine().service<engine::HttpService>()->useTransport<SignallingTransport>();
  consumed_ = 0;
  Myapi::ApiManager::CreateInScene(scene());
  auto& helper = rodove::sdk::GameHelper::CreateInScene(scene());
  helper.countryCode = kCountry;
  helper.AdsIdentify = kAdsId;
  rodove::sdk::GameKeys::kUrlLog.set(server->baseUrl());
  step();
}

void EventLogEngineTest::restartGame() {
  restartEngine();
  buildScene();
}

void EventLogEngineTest::settle() {
  while (Myapi::LogEventApi::Existing() && Myapi::LogEventApi::Existing()->postsInFlight() > 0) {
    ASSERT_TRUE(transport->waitForAnswers(++consumed_));
    step();
  }
}

std::vector<nlohmann::json> EventLogEngineTest::events() const {
  std::vector<nlohmann::json> out;
  std::ifstream in(serverDir_ / "events.jsonl");
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
  return out;
}

std::vector<std::string> EventLogEngineTest::queueLines() const {
  std::vector<std::string> out;
  std::ifstream in(queueFile());
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

}  // namespace testing_support
