#include "tools/event_log_server/event_log_server.hpp"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tests/support/engine_test.hpp"

namespace {

using event_log_server::AnswerMode;
using event_log_server::EventLogServer;
using event_log_server::Settings;

class EventLogServerThreadTest : public testing_support::TempDirTest {
 protected:
  std::filesystem::path out() const { return dir_ / "events.jsonl"; }

  std::vector<nlohmann::json> lines() const {
    std::vector<nlohmann::json> found;
    std::ifstream in(out());
    std::string line;
    while (std::getline(in, line)) found.push_back(nlohmann::json::parse(line));
    return found;
  }
};

TEST_F(EventLogServerThreadTest, TakesAPostAsOneLineOfKindQueryAndDecodedBody) {
  EventLogServer server(out());
  const int port = server.start();
  httplib::Client client("127.0.0.1", port);
  const auto res = client.Post("/api/logLevel?gameid=7&country=vn", "%7B%22level%22%3A3%7D",
                               "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, R"({"status":1})");
  const auto found = lines();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]["kind"], "logLevel");
  EXPECT_EQ(found[0]["query"], "gameid=7&country=vn");
  EXPECT_EQ(found[0]["body"], R"({"level":3})");
}

TEST_F(EventLogServerThreadTest, EachFaultAnswersAsAskedAndWritesNothing) {
  struct Case {
    const char* name;
    Settings settings;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"status 0", {.mode = AnswerMode::StatusZero}, 200, R"({"status":0})"},
      {"http error", {.mode = AnswerMode::HttpError, .httpErrorStatus = 502}, 502, "server error"},
      {"refused", {.refuseShare = 1.0}, 503, R"({"status":0,"message":"refused"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLogServer server(out(), c.settings);
    httplib::Client client("127.0.0.1", server.start());
    const auto res = client.Post("/login", "x", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status);
    EXPECT_EQ(res->body, c.body);
    EXPECT_EQ(server.taken(), 0);
    EXPECT_EQ(server.arrived(), 1);
    EXPECT_TRUE(lines().empty());
  }
}

TEST_F(EventLogServerThreadTest, ARefusedShareIsSpreadEvenly) {
  EventLogServer server(out(), Settings{.refuseShare = 0.5});
  httplib::Client client("127.0.0.1", server.start());
  std::vector<int> statuses;
  for (int i = 0; i < 6; ++i) {
    const auto res = client.Post("/logAd", std::to_string(i), "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    statuses.push_back(res->status);
  }
  EXPECT_EQ(statuses, (std::vector<int>{200, 503, 200, 503, 200, 503}));
  const auto found = lines();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]["body"], "0");
  EXPECT_EQ(found[2]["body"], "4");
}

TEST_F(EventLogServerThreadTest, StopsListeningAfterTheEventsItWasToldToTake) {
  EventLogServer server(out(), Settings{.stopAfter = 2});
  httplib::Client client("127.0.0.1", server.start());
  ASSERT_TRUE(client.Post("/login", "a", "text/plain"));
  EXPECT_FALSE(server.stopped());
  ASSERT_TRUE(client.Post("/login", "b", "text/plain"));
  EXPECT_TRUE(server.stopped());
  server.stop();
  httplib::Client late("127.0.0.1", server.port());
  EXPECT_FALSE(late.Post("/login", "c", "text/plain"));
  EXPECT_EQ(lines().size(), 2u);
}

}  // namespace
