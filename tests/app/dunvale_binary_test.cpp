#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/key_value_store.hpp"
#include "tests/support/engine_test.hpp"

// POSIX leaves it to the program to declare this null-terminated array.
extern char** environ;

namespace {

// The program is expected one folder above the tests' binary folder. The macro must not end in a
// slash, because parent_path() would then strip only the slash.
const std::filesystem::path kBinary =
    std::filesystem::path(DUNVALE_TEST_BINARY_DIR).parent_path() / "dunvale";

// The script `make run` starts the game with.
const std::filesystem::path kRunScript =
    std::filesystem::path(DUNVALE_ASSETS_DIR).parent_path() / "scripts" / "run.sh";

// The built program, started with its stdout and stderr on one pipe.
class Child {
 public:
  // `env`: variables to set (a null value unsets one) on top of this process's environment.
  // `launcher`: a program and its first arguments that start dunvale (given as the next
  // argument) instead of starting it directly.
  Child(const std::vector<std::string>& args,
        const std::map<std::string, std::optional<std::string>>& env = {},
        const std::vector<std::string>& launcher = {}) {
    // A map holds each name once, so a variable from `env` replaces the inherited one instead of
    // standing beside it.
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      // Splits at the first '=', because a value may contain more of them.
      const auto eq = entry.find('=');
      if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : env) {
      if (value) {
        vars[name] = *value;
      } else {
        vars.erase(name);
      }
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : vars) envStrings.push_back(name + "=" + value);

    // With a launcher the command line reads, for example, /bin/bash run.sh dunvale --frames 2;
    // without one, dunvale itself is argv[0].
    std::vector<std::string> argStrings = launcher;
    argStrings.push_back(kBinary.string());
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    // The result points into the strings passed in, so argStrings and envStrings must stay alive
    // and unchanged until posix_spawn has returned. The closing null marks the end of the array,
    // as exec-style calls require.
    auto pointers = [](std::vector<std::string>& strings) {
      std::vector<char*> p;
      for (auto& s : strings) p.push_back(s.data());
      p.push_back(nullptr);
      return p;
    };
    std::vector<char*> argv = pointers(argStrings);
    std::vector<char*> envp = pointers(envStrings);

    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go to the same write end, so a test can search one text without caring which
    // stream a message used. The original descriptors are closed only after they have been
    // duplicated.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // posix_spawn does not search PATH, so argv[0] has to be a path to the file.
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end; while it is open, read() never reports the end of
    // the output and finish() would wait forever.
    close(fds[1]);
    out_ = fds[0];
    // posix_spawn returns the error number itself, so strerror gets rc and not errno.
    if (rc != 0) throw std::runtime_error(std::string("cannot start dunvale: ") + strerror(rc));
  }
  ~Child() {
    // True only when finish() has not run, as when a failed ASSERT leaves the test early. The
    // child is killed and then reaped, so neither a running game nor a zombie stays behind.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  // Reads output until it holds `text`; false when the output ends first.
  bool waitFor(const std::string& text) {
    // Searches all the output gathered so far, so a text split across two reads is still found, as
    // is one that arrived before the call.
    while (output_.find(text) == std::string::npos) {
      if (!readSome()) return false;
    }
    return true;
  }

  // Call it before finish(), which sets pid_ to -1; kill() takes -1 as every process it may
  // signal.
  void signal(int sig) { kill(pid_, sig); }

  // Reads the rest of the output and returns the exit code (-1 when killed by a signal).
  int finish() {
    // Emptying the pipe comes before waiting: a child blocked on a full pipe would never exit, and
    // waitpid would not return.
    while (readSome()) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    // Tells the destructor that the child is already reaped; its number may by then belong to
    // another process.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& output() const { return output_; }

 private:
  bool readSome() {
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    // Zero means that every write end is closed; a read error is treated as the end too.
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

// One run of the program for a table-driven test: a label for failure messages, the arguments, the
// expected exit code and a text the output must contain.
struct ExitCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* says;
};

class DunvaleBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing_support::makeTempDir("dunvale-app-"); }
  void TearDown() override {
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  // A one-frame headless run with the case's arguments added; checks its exit code and
  // message and returns its output.
  std::string runOneFrameWith(const ExitCase& c) const {
    std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", path("data")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Child child(args);
    EXPECT_EQ(child.finish(), c.code) << child.output();
    EXPECT_NE(child.output().find(c.says), std::string::npos) << child.output();
    return child.output();
  }

  std::filesystem::path dir_;
};

TEST_F(DunvaleBinaryTest, HeadlessRunWritesTheScreenshotAndItsStore) {
  Child child({"--headless", "--frames", "30", "--seed", "7", "--data-dir", path("data"),
               "--screenshot", path("shot.png")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  auto image = engine::Image::loadFile(path("shot.png"));
  ASSERT_NE(image, nullptr) << child.output();
  // No device profile is given, so the picture has the reference size.
  EXPECT_EQ(image->width(), engine::Screen::kReferenceWidth);
  EXPECT_EQ(image->height(), engine::Screen::kReferenceHeight);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "prefs.sqlite"));
}

TEST_F(DunvaleBinaryTest, HeadlessSecondsAreGameTime) {
  // A minute of play; it ends by itself because headless frames do not wait for real time.
  Child child({"--headless", "--seconds", "60", "--data-dir", path("data")});
  EXPECT_EQ(child.finish(), 0) << child.output();
}

TEST_F(DunvaleBinaryTest, AFirstLaunchOpensTheMenuAndQuitsWithoutAnErrorLine) {
  Child child({"--headless", "--seconds", "5", "--data-dir", path("data")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  EXPECT_EQ(child.output().find("[error]"), std::string::npos) << child.output();
}

TEST_F(DunvaleBinaryTest, TerminationQuitsCleanly) {
  Child child({"--headless", "--data-dir", path("data"), "--screenshot", path("shot.png")});
  // A signal that arrives before the program handles it would kill it outright, and finish() would
  // return -1 instead of 0.
  ASSERT_TRUE(child.waitFor("dunvale: running")) << child.output();
  child.signal(SIGTERM);
  EXPECT_EQ(child.finish(), 0) << child.output();
  // Written by the quit that the signal led to.
  EXPECT_TRUE(std::filesystem::exists(path("shot.png")));
}

TEST_F(DunvaleBinaryTest, HeadlessJobControlSignalsSendTheGameToTheBackgroundAndBack) {
  Child child({"--headless", "--data-dir", path("data")});
  ASSERT_TRUE(child.waitFor("dunvale: running")) << child.output();
  child.signal(SIGTSTP);
  ASSERT_TRUE(child.waitFor("android: the application goes to the background")) << child.output();
  child.signal(SIGCONT);
  ASSERT_TRUE(child.waitFor("android: the application comes back to the foreground"))
      << child.output();
  child.signal(SIGTERM);
  EXPECT_EQ(child.finish(), 0) << child.output();
}

TEST_F(DunvaleBinaryTest, ARemoteConfigurationIsAppliedEvenInAShortHeadlessRun) {
  std::filesystem::create_directories(dir_);
  std::ofstream(path("remote.json")) << R"({"cf_lv_checkcon": "50"})";
  // Online whatever this machine's network.
  std::ofstream(path("online.json")) << R"({"online": true})";
  Child child({"--headless", "--frames", "10", "--data-dir", path("data"), "--remote-config",
               path("remote.json"), "--device", path("online.json")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  EXPECT_NE(child.output().find("mysdk: parserConfig1"), std::string::npos) << child.output();
  std::ifstream analytics(dir_ / "data" / "analytics.jsonl");
  std::string first;
  ASSERT_TRUE(std::getline(analytics, first));
  EXPECT_NE(first.find(R"("event":"login")"), std::string::npos) << first;
}

TEST_F(DunvaleBinaryTest, TheSimulatedPhoneAnswersWithinAShortHeadlessRun) {
  std::filesystem::create_directories(dir_);
  // The library's default latency of 150 ms, and one much longer than the run.
  std::ofstream(path("vietnam.json")) << R"({"country": "VN"})";
  std::ofstream(path("slow.json")) << R"({"country": "VN", "answerDelayMs": 5000})";
  struct Case {
    const char* profile;
    bool answered;
  };
  for (const Case& c : {Case{"vietnam.json", true}, Case{"slow.json", false}}) {
    SCOPED_TRACE(c.profile);
    std::filesystem::remove_all(dir_ / "data");
    Child child(
        {"--headless", "--seconds", "1", "--data-dir", path("data"), "--device", path(c.profile)});
    ASSERT_EQ(child.finish(), 0) << child.output();
    // The platform facade stores the country it heard.
    const engine::KeyValueStore store(dir_ / "data");
    EXPECT_EQ(store.getString("mem_countryCode"), c.answered ? "vn" : "") << child.output();
  }
}

TEST_F(DunvaleBinaryTest, OnAFirstRunTheCountryHeardAfterTheFetchPicksItsOwnAdMembers) {
  std::filesystem::create_directories(dir_);
  std::ofstream(path("remote.json"))
      << R"({"ads_region_android": "{\"vn\": {\"fullTotalOfday\": 20}, \"us\": {\"fullTotalOfday\": 30}}"})";
  std::ofstream(path("vietnam.json")) << R"({"country": "VN", "online": true})";
  Child child({"--headless", "--seconds", "3", "--data-dir", path("data"), "--remote-config",
               path("remote.json"), "--device", path("vietnam.json")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  const std::string out = child.output();
  const std::string line = "mysdk: parserConfig ads country=";
  const auto last = out.rfind(line);
  ASSERT_NE(last, std::string::npos) << out;
  EXPECT_EQ(out.substr(last + line.size(), 2), "vn") << out;
}

TEST_F(DunvaleBinaryTest, AnOfflinePhoneFetchesNoRemoteConfigurationEvenWhenOneIsGiven) {
  std::filesystem::create_directories(dir_);
  std::ofstream(path("remote.json")) << R"({"cf_lv_checkcon": "50"})";
  std::ofstream(path("offline.json")) << R"({"online": false})";
  Child child({"--headless", "--frames", "10", "--data-dir", path("data"), "--remote-config",
               path("remote.json"), "--device", path("offline.json")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  EXPECT_EQ(child.output().find("mysdk: parserConfig"), std::string::npos) << child.output();
}

TEST_F(DunvaleBinaryTest, ARemoteUpdateStatusOpensTheUpdatePopup) {
  std::filesystem::create_directories(dir_);
  std::ofstream(path("remote.json"))
      << R"({"cf_game_update_android": "{\"status\": 2, \"version\": 10, \"title\": \"A new season\", \"des\": \"Update Dunvale to keep fighting\"}"})";
  Child child({"--headless", "--frames", "30", "--data-dir", path("data"), "--remote-config",
               path("remote.json")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  EXPECT_NE(child.output().find("mysdk: checkUpdate show verup=10 status=2"), std::string::npos)
      << child.output();
}

TEST_F(DunvaleBinaryTest, WithoutARemoteConfigurationNothingIsApplied) {
  Child child({"--headless", "--frames", "10", "--data-dir", path("data")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  // Leaves out the digit that the test above looks for, so any message starting with parserConfig
  // fails the test.
  EXPECT_EQ(child.output().find("mysdk: parserConfig"), std::string::npos) << child.output();
}

TEST_F(DunvaleBinaryTest, ExitCodesTellWhatHappened) {
  std::filesystem::create_directories(dir_);
  {
    // Serves two cases: a plain file cannot hold a data folder, and its text is not JSON. The
    // inner block closes the stream so that the text is on disk before the runs.
    std::ofstream file(dir_ / "a-file");
    file << "not a folder";
  }
  // The codes follow one pattern: 0 for a request that was met, 2 for a bad argument or an
  // unusable configuration file named by one, 1 for a folder or screenshot that cannot be written.
  const ExitCase cases[] = {
      {"help", {"--help"}, 0, "Usage: dunvale"},
      {"unknown option", {"--bogus"}, 2, "unknown option '--bogus'"},
      {"bad number", {"--headless", "--frames", "many"}, 2, "--frames wants a whole number"},
      {"data folder under a file",
       {"--headless", "--frames", "1", "--data-dir", path("a-file/data")},
       1,
       "cannot create the data folder"},
      {"remote configuration that is not JSON",
       {"--headless", "--frames", "1", "--data-dir", path("data"), "--remote-config",
        path("a-file")},
       2,
       "is not JSON"},
      {"remote configuration that is missing",
       {"--headless", "--frames", "1", "--data-dir", path("data"), "--remote-config",
        path("none.json")},
       2,
       "cannot read the remote configuration"},
      {"screenshot into a missing folder",
       {"--headless", "--frames", "1", "--data-dir", path("data"), "--screenshot",
        path("missing/shot.png")},
       1,
       "the screenshot could not be written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Child child(c.args);
    // EXPECT rather than ASSERT, so one failing case does not hide the ones after it.
    EXPECT_EQ(child.finish(), c.code) << child.output();
    EXPECT_NE(child.output().find(c.says), std::string::npos) << child.output();
  }
}

TEST_F(DunvaleBinaryTest, AScreenshotPathThatIsNoRegularFileIsLeftAloneAndFailsTheRun) {
  std::filesystem::create_directories(dir_);
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  // A plain write through this link would succeed and discard the picture, so the run cannot rely
  // on a write error to notice it.
  std::filesystem::create_symlink("/dev/null", path("null-link"));
  for (const char* target : {"fifo", "null-link"}) {
    SCOPED_TRACE(target);
    Child child(
        {"--headless", "--frames", "1", "--data-dir", path("data"), "--screenshot", path(target)});
    EXPECT_EQ(child.finish(), 1) << child.output();
    EXPECT_NE(child.output().find("the screenshot could not be written"), std::string::npos)
        << child.output();
    EXPECT_EQ(child.output().find("screenshot: written"), std::string::npos) << child.output();
  }
  // These checks show that neither target was replaced by a regular file. is_symlink looks at the
  // link itself, whereas the other two would follow one.
  EXPECT_TRUE(std::filesystem::is_fifo(path("fifo")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_symlink(path("null-link")));
}

TEST_F(DunvaleBinaryTest, TheDeviceProfileShapesThePhone) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "tablet.json")
      << R"({"country": "VN", "screen": {"width": 2048, "height": 1536}, "answerDelayMs": 0})";
  Child child({"--headless", "--frames", "5", "--data-dir", path("data"), "--device",
               path("tablet.json"), "--screenshot", path("shot.png")});
  ASSERT_EQ(child.finish(), 0) << child.output();
  auto image = engine::Image::loadFile(path("shot.png"));
  ASSERT_NE(image, nullptr) << child.output();
  // The size must come from the profile's screen entry, not from the reference size.
  EXPECT_EQ(image->width(), 2048);
  EXPECT_EQ(image->height(), 1536);
}

TEST_F(DunvaleBinaryTest, AProfileThatCannotBeUsedIsACommandLineError) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "prose.json") << "a phone from Vietnam";
  std::ofstream(dir_ / "list.json") << "[\"VN\"]";
  std::ofstream(dir_ / "wrong.json") << R"({"screen": "big"})";
  std::ofstream(dir_ / "ads.json") << R"({"adNetworks": {"admob": {"fill": "sometimes"}}})";
  const ExitCase cases[] = {
      {"missing", {"--device", path("none.json")}, 2, "none.json cannot be read"},
      {"not JSON", {"--device", path("prose.json")}, 2, "prose.json is not JSON"},
      {"not an object", {"--device", path("list.json")}, 2, "must be a JSON object"},
      {"wrong shape", {"--device", path("wrong.json")}, 2, "\"screen\" must be"},
      {"bad ad plugin script", {"--device", path("ads.json")}, 2, "\"adNetworks\" must be"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    runOneFrameWith(c);
  }
}

TEST_F(DunvaleBinaryTest, FilesNamedOnTheCommandLineThatCannotServeStopTheStartWithOneLine) {
  std::filesystem::create_directories(dir_);
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::ofstream(path("overflow.json")) << R"({"a":1e999})";
  std::ofstream(path("deep.json")) << R"({"a": )" << deep << "}";
  std::ofstream(path("deep-phone.json")) << R"({"attribution": {"a": )" << deep << "}}";
  // A control character that the parser echoes in its message.
  std::ofstream(path("control.json")) << "\x7f";
  // Nobody writes to it: a read that waited for a writer would never end.
  ASSERT_EQ(mkfifo(path("fifo.json").c_str(), 0600), 0);
  const ExitCase cases[] = {
      {"number out of range", {"--remote-config", path("overflow.json")}, 2, "number overflow"},
      {"remote nested too deep", {"--remote-config", path("deep.json")}, 2, "nests deeper"},
      {"remote FIFO", {"--remote-config", path("fifo.json")}, 2, "not a regular file"},
      {"remote device", {"--remote-config", "/dev/zero"}, 2, "not a regular file"},
      {"remote raw bytes", {"--remote-config", path("control.json")}, 2, "'\\x7f'"},
      {"line feed in a name", {"--remote-config", path("a\n[error] b.json")}, 2, "a\\n[error]"},
      {"attribution nested too deep", {"--device", path("deep-phone.json")}, 2, "nests deeper"},
      {"profile FIFO", {"--device", path("fifo.json")}, 2, "not a regular file"},
      {"profile device", {"--device", "/dev/zero"}, 2, "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string output = runOneFrameWith(c);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(output.find('\x7f'), std::string::npos) << output;
  }
}

TEST_F(DunvaleBinaryTest, ASecondGameOnTheSameDataFolderIsTurnedAway) {
  Child first({"--headless", "--data-dir", path("data")});
  ASSERT_TRUE(first.waitFor("running until Ctrl-C")) << first.output();
  Child second({"--headless", "--frames", "1", "--data-dir", path("data")});
  EXPECT_EQ(second.finish(), 1) << second.output();
  EXPECT_NE(second.output().find("is in use by another running game"), std::string::npos)
      << second.output();
  EXPECT_EQ(second.output().find("dunvale: running"), std::string::npos) << second.output();
  first.signal(SIGTERM);
  EXPECT_EQ(first.finish(), 0) << first.output();
}

TEST_F(DunvaleBinaryTest, AKilledGamesLockIsNotInTheWay) {
  {
    Child killed({"--headless", "--data-dir", path("data")});
    ASSERT_TRUE(killed.waitFor("running until Ctrl-C")) << killed.output();
    killed.signal(SIGKILL);
    EXPECT_EQ(killed.finish(), -1);
  }
  Child next({"--headless", "--frames", "1", "--data-dir", path("data")});
  EXPECT_EQ(next.finish(), 0) << next.output();
}

TEST_F(DunvaleBinaryTest, GamesStartedAtOnceOnAFreshFolderFailOnlyForTheLock) {
  std::vector<std::unique_ptr<Child>> games;
  for (int i = 0; i < 4; ++i) {
    games.push_back(std::make_unique<Child>(
        std::vector<std::string>{"--headless", "--frames", "3", "--data-dir", path("fresh")}));
  }
  int ran = 0;
  for (auto& game : games) {
    const int code = game->finish();
    SCOPED_TRACE(game->output());
    if (code == 0) {
      ++ran;
    } else {
      EXPECT_EQ(code, 1);
      EXPECT_NE(game->output().find("is in use by another running game"), std::string::npos);
    }
  }
  EXPECT_GE(ran, 1);
}

TEST_F(DunvaleBinaryTest, AWindowWithoutADisplayIsAStartUpError) {
  // With both display variables unset and SDL held to its x11 driver, there is no display to reach
  // and no other driver to fall back on.
  Child child(
      {"--frames", "1", "--data-dir", path("data")},
      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}});
  EXPECT_EQ(child.finish(), 1) << child.output();
  EXPECT_NE(child.output().find("cannot open a window"), std::string::npos) << child.output();
}

// No display server answers on this one.
constexpr const char* kStaleDisplay = ":4242";

TEST_F(DunvaleBinaryTest, AWindowThatGetsNoRealDisplayFailsInsteadOfRunningUnseen) {
  const struct {
    const char* name;
    std::optional<std::string> display;
  } cases[] = {{"no display", std::nullopt}, {"a stale display", kStaleDisplay}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SDL may pick any driver, its invisible ones included.
    Child child({"--frames", "1", "--data-dir", path("data")}, {{"DISPLAY", c.display},
                                                                {"WAYLAND_DISPLAY", std::nullopt},
                                                                {"SDL_VIDEODRIVER", std::nullopt}});
    EXPECT_EQ(child.finish(), 1) << child.output();
    EXPECT_NE(child.output().find("cannot open a window"), std::string::npos) << child.output();
    // The message must be absent altogether; printing it and failing afterwards would not do.
    EXPECT_EQ(child.output().find("running in a window"), std::string::npos) << child.output();
  }
}

TEST_F(DunvaleBinaryTest, MakeRunStartsHeadlessOnAStaleDisplay) {
  // No --headless is passed. The test above expects a direct start on this display to fail, so
  // success here depends on the script noticing the dead display.
  Child child({"--frames", "2", "--data-dir", path("data")},
              {{"DISPLAY", kStaleDisplay}, {"WAYLAND_DISPLAY", std::nullopt}},
              {"/bin/bash", kRunScript.string()});
  EXPECT_EQ(child.finish(), 0) << child.output();
  EXPECT_NE(child.output().find("no usable display"), std::string::npos) << child.output();
  EXPECT_NE(child.output().find("running headless"), std::string::npos) << child.output();
}

TEST_F(DunvaleBinaryTest, AnEndlessHeadlessRunSaysHowItEnds) {
  // Neither --frames nor --seconds is given, so the run has no end of its own and must be stopped
  // by a signal.
  Child child({"--headless", "--data-dir", path("data")});
  ASSERT_TRUE(child.waitFor("running until Ctrl-C")) << child.output();
  child.signal(SIGINT);
  // SIGINT is what Ctrl-C sends. Code 0 shows that the program quit by itself, since death by the
  // signal would give -1.
  EXPECT_EQ(child.finish(), 0) << child.output();
}

}  // namespace
