#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/engine_test.hpp"
#include "tests/support/signalling_transport.hpp"
#include "tools/event_log_server/event_log_server.hpp"

namespace testing_support {

// A headless engine whose web requests go through libcurl to the local event-log server,
// started on a free port of 127.0.0.1 inside the test. The scene holds the SDK's ApiManager
// and platform facade (country "vn", advertising id kAdsId); "mem_url_log" points at the
// server. The server's file is the judge of what arrived.
class EventLogEngineTest : public EngineTest {
 protected:
  static constexpr const char* kAdsId = "5d0f3c2a-77aa-4b1e-9c1d-0123456789ab";
  static constexpr const char* kCountry = "vn";

  void SetUp() override;
  void TearDown() override;

  // Quits and rebuilds the engine (the next run of the program) with the same scene objects.
  void restartGame();
  // Steps frames until the event log has no post in flight, each one waiting on the
  // transport's latch for the next answer.
  void settle();
  // The events the server has taken, in the order they arrived.
  std::vector<nlohmann::json> events() const;
  // The queue file's lines.
  std::vector<std::string> queueLines() const;
  std::filesystem::path queueFile() const { return dataPath() / "log.dat"; }

  std::unique_ptr<event_log_server::EventLogServer> server;
  SignallingTransport* transport = nullptr;

 private:
  void buildScene();

  std::filesystem::path serverDir_;
  int consumed_ = 0;
};

}  // namespace testing_support
