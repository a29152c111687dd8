#pragma once

#include "tests/support/engine_test.hpp"
#include "tests/support/local_http_server.hpp"
#include "tests/support/signalling_transport.hpp"

namespace testing_support {

// A headless engine whose web requests go through libcurl to a real server on 127.0.0.1. A
// test adds its routes to server.http() in its own SetUp, then calls this SetUp, which starts
// the server and then the engine.
class LocalServerEngineTest : public EngineTest {
 protected:
  void SetUp() override;

  // Lets the worker hand over `answers` answers in all since the engine started, then steps
  // the frame that delivers them.
  void deliver(int answers);

  // Outlives the engine, whose teardown comes first.
  LocalHttpServer server;
  SignallingTransport* transport = nullptr;
};

}  // namespace testing_support
