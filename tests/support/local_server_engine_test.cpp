#include "tests/support/local_server_engine_test.hpp"

#include "engine/net/http_service.hpp"

namespace testing_support {

void LocalServerEngineTest::SetUp() {
  server.start();
  EngineTest::SetUp();
  transport = &engine().service<engine::HttpService>()->useTransport<SignallingTransport>();
}

void LocalServerEngineTest::deliver(int answers) {
  ASSERT_TRUE(transport->waitForAnswers(answers));
  step();
}

}  // namespace testing_support
