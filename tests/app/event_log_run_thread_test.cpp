#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/core/api/object_log.hpp"
#include "tests/support/engine_test.hpp"
#include "tools/event_log_server/event_log_server.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kBinary = fs::path(DUNVALE_TEST_BINARY_DIR).parent_path() / "dunvale";

// The game, headless: paced like a window until it is signalled, or as fast as it goes with
// `extra` arguments such as "--seconds 5".
class Game {
 public:
  Game(const fs::path& dataDir, const fs::path& remoteConfig,
       const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {kBinary.string(), "--headless",      "--data-dir",
                                     dataDir.string(), "--remote-config", remoteConfig.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawn(&pid_, kBinary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) pid_ = -1;
  }
  ~Game() {
    if (pid_ > 0) stop(SIGKILL);
  }
  bool running() const { return pid_ > 0; }
  // The exit status after the signal.
  int stop(int signal) {
    kill(pid_, signal);
    return wait();
  }
  // The exit status once it has ended by itself.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
};

class EventLogRunThreadTest : public testing_support::TempDirTest {
 protected:
  static constexpr int kQueued = 20;

  fs::path remoteConfig(const event_log_server::EventLogServer& server) const {
    const fs::path config = dir_ / "remote.json";
    std::ofstream(config) << nlohmann::json{{"cf_url_mylog", server.baseUrl()}}.dump();
    return config;
  }

  std::vector<nlohmann::json> events() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / "events.jsonl");
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(EventLogRunThreadTest, AGameKilledMidReplayLosesNothingAndRepeatsOnlyThePostInFlight) {
  event_log_server::EventLogServer server(dir_ / "events.jsonl");
  server.start();
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
  {
    std::ofstream queue(data / "log.dat");
    for (int i = 0; i < kQueued; ++i) {
      const std::string url =
          server.baseUrl() + "/logDie?gameid=0&createTime=" + std::to_string(1000 + i);
      queue << Myapi::ObjectLog{nowMs, url, "{\"i\":" + std::to_string(i) + "}", 0, 0}.toData()
            << '\n';
    }
  }
  const fs::path config = remoteConfig(server);

  // The launch event and a few replays are answered; the next replay is heard, never answered.
  constexpr int kAnswered = 6;
  server.setSettings({.holdAfter = kAnswered});
  {
    Game game(data, config);
    ASSERT_TRUE(game.running());
    ASSERT_TRUE(server.waitForTaken(kAnswered + 1, 30000));
    const int status = game.stop(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status));
  }
  const std::vector<nlohmann::json> beforeRestart = events();
  const nlohmann::json inFlight = beforeRestart.back();
  ASSERT_EQ(inFlight["kind"], "logDie");
  // The queue file stands whole: the entry in flight heads it, raised to its first try.
  std::vector<Myapi::ObjectLog> left;
  {
    std::ifstream queue(data / "log.dat");
    std::string line;
    while (std::getline(queue, line)) {
      auto entry = Myapi::ObjectLog::fromData(line);
      ASSERT_TRUE(entry) << line;
      left.push_back(*entry);
    }
  }
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(left.front().jsonData, inFlight["body"]);
  EXPECT_EQ(left.front().tryCount, 1);
  EXPECT_EQ(left.front().logId, nowMs);

  server.setSettings({});
  server.releaseAnswers();
  const int takenBefore = server.taken();
  {
    Game game(data, config);
    ASSERT_TRUE(game.running());
    // The second launch event and every entry left, the one in flight again among them.
    ASSERT_TRUE(server.waitForTaken(takenBefore + 1 + static_cast<int>(left.size()), 30000));
    const int status = game.stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  // Each queued event arrived once, but the one in flight at the kill, which came again with
  // the same createTime and body (its URL is kept whole).
  std::map<std::string, int> arrivals;
  std::map<std::string, std::string> queryOf;
  for (const auto& e : events()) {
    if (e["kind"] != "logDie") continue;
    ++arrivals[e["body"]];
    queryOf[e["body"]] = e["query"];
  }
  ASSERT_EQ(arrivals.size(), static_cast<std::size_t>(kQueued));
  for (const auto& [body, count] : arrivals) {
    SCOPED_TRACE(body);
    EXPECT_EQ(count, body == inFlight["body"] ? 2 : 1);
  }
  EXPECT_EQ(queryOf[inFlight["body"]], inFlight["query"]);
  std::ifstream queue(data / "log.dat");
  std::string line;
  EXPECT_FALSE(std::getline(queue, line));
}

TEST_F(EventLogRunThreadTest, AShortRunWaitsForTheAnswerToItsLaunchEvent) {
  // Answered a second after it arrives, long after a 5 s headless run has stepped its frames.
  event_log_server::EventLogServer server(dir_ / "events.jsonl", {.delayMs = 1000});
  server.start();
  const fs::path data = dir_ / "data";
  Game game(data, remoteConfig(server), {"--seconds", "5"});
  ASSERT_TRUE(game.running());
  const int status = game.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  int logins = 0;
  for (const auto& e : events()) logins += e["kind"] == "login" ? 1 : 0;
  EXPECT_EQ(logins, 1);
  // Answered before the quit, so nothing waits for the next launch.
  std::ifstream queue(data / "log.dat");
  std::string line;
  while (std::getline(queue, line)) EXPECT_EQ(line.find("/login?"), std::string::npos) << line;
}

}  // namespace
