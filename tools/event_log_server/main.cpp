// The local event-log server: build/tools/event_log_server --port N --out FILE [options].
// Prints the port it listens on as its first line, then appends each event it takes to FILE
// as one JSON line until Ctrl-C (or --stop-after).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/event_log_server/event_log_server.hpp"

namespace {

constexpr const char* kUsage =
    "usage: event_log_server --port N --out FILE [--refuse-share P] [--delay-ms N]\n"
    "                        [--answer ok|status0|http-error] [--http-status N] [--stop-after N]\n"
    "  --port N          port on 127.0.0.1; 0 picks a free one (printed as the first line)\n"
    "  --out FILE        each taken event is appended as {\"kind\",\"query\",\"body\"}\n"
    "  --refuse-share P  answer this share of posts (0..1, spread evenly) with HTTP 503\n"
    "  --delay-ms N      answer each post N ms after it arrived\n"
    "  --answer MODE     ok: {\"status\":1} (default); status0: {\"status\":0};\n"
    "                    http-error: the status of --http-status (default 500)\n"
    "  --stop-after N    stop listening after N taken events\n";

constexpr std::chrono::milliseconds kSignalPoll{50};

volatile std::sig_atomic_t g_stop = 0;

extern "C" void onStopSignal(int) {
  g_stop = 1;
}

bool readNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

int fail(const std::string& message) {
  std::fprintf(stderr, "event_log_server: %s\n%s", message.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int port = -1;
  std::string out;
  event_log_server::Settings settings;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= args.size()) return fail(name + " needs a value");
    const std::string& value = args[++i];
    double number = 0;
    if (name == "--out") {
      out = value;
    } else if (name == "--answer") {
      if (value == "ok") {
        settings.mode = event_log_server::AnswerMode::Accept;
      } else if (value == "status0") {
        settings.mode = event_log_server::AnswerMode::StatusZero;
      } else if (value == "http-error") {
        settings.mode = event_log_server::AnswerMode::HttpError;
      } else {
        return fail("unknown answer " + value);
      }
    } else if (!readNumber(value, number)) {
      return fail(name + " takes a number, not " + value);
    } else if (name == "--port") {
      port = static_cast<int>(number);
    } else if (name == "--refuse-share") {
      if (number < 0 || number > 1) return fail("--refuse-share is between 0 and 1");
      settings.refuseShare = number;
    } else if (name == "--delay-ms") {
      settings.delayMs = static_cast<int>(number);
    } else if (name == "--http-status") {
      settings.httpErrorStatus = static_cast<int>(number);
    } else if (name == "--stop-after") {
      settings.stopAfter = static_cast<int>(number);
    } else {
      return fail("unknown option " + name);
    }
  }
  if (port < 0 || port > 65535) return fail("give --port N (0 picks a free port)");
  if (out.empty()) return fail("give --out FILE");

  try {
    event_log_server::EventLogServer server(out, settings);
    std::printf("%d\n", server.start(port));
    std::fflush(stdout);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    // A signal handler may only set a flag, which this loop turns into a stop; the polling is
    // the tool's own idle loop, never on a path the game or the tests wait on.
    while (!g_stop && !server.stopped()) std::this_thread::sleep_for(kSignalPoll);
    server.stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "event_log_server: %s\n", e.what());
    return 1;
  }
  return 0;
}
