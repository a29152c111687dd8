#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace event_log_server {

// How the server answers a post it does not refuse.
enum class AnswerMode {
  // {"status":1}: the event is taken.
  Accept,
  // {"status":0} with HTTP 200: the server declines the event.
  StatusZero,
  // The HTTP status of `Settings::httpErrorStatus`.
  HttpError,
};

// The knobs of the server; every one may change while it runs.
struct Settings {
  AnswerMode mode = AnswerMode::Accept;
  int httpErrorStatus = 500;
  // The share of posts answered HTTP 503 instead, spread evenly: 0.5 refuses every second
  // post, 0.25 every fourth. 0 refuses none, 1 all.
  double refuseShare = 0.0;
  // Each answer leaves this many milliseconds after its post arrived.
  int delayMs = 0;
  // After this many taken events the server stops listening; 0 never.
  int stopAfter = 0;
  // The answers of the events taken past this many are held until releaseAnswers() (the
  // events are still written); 0 holds none.
  int holdAfter = 0;
};

// A stand-in of the maker's event-log server on 127.0.0.1. Each post to ".../<kind>" that it
// takes is appended to the output file as one JSON line {"kind":..,"query":..,"body":..}
// (the query as sent, the body form-decoded) before its answer leaves, so the file is the
// judge of what arrived; refused and declined posts are not written. Handlers run on the
// server's own threads; every public call may come from any thread.
class EventLogServer {
 public:
  EventLogServer(std::filesystem::path out, Settings settings = {});
  // Lets held answers go, then stops the server and its threads.
  ~EventLogServer();
  EventLogServer(const EventLogServer&) = delete;
  EventLogServer& operator=(const EventLogServer&) = delete;

  // Listens on `port` (0: one the system picks) and returns the port; throws
  // std::runtime_error when it cannot bind.
  int start(int port = 0);
  int port() const { return port_; }
  // "http://127.0.0.1:<port>": the base URL to give the game.
  std::string baseUrl() const;
  // Stops listening (the game then finds the server down).
  void stop();
  // The server has stopped by itself (stopAfter) or by stop().
  bool stopped() const;

  void setSettings(const Settings& settings);
  Settings settings() const;

  // Holds every answer from now on until releaseAnswers(); posts are still written as they
  // arrive, so a client killed meanwhile has been heard but never answered.
  void holdAnswers();
  void releaseAnswers();

  // Events taken so far; waitForTaken returns false when `count` have not arrived within
  // `timeoutMs` of wall time.
  int taken() const;
  bool waitForTaken(int count, int timeoutMs = 10000) const;
  // Posts that arrived, whatever their answer.
  int arrived() const;

 private:
  void handle(const httplib::Request& req, httplib::Response& res);
  bool refuseNext();

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> loopEnded_{false};

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::ofstream out_;              // guarded by mutex_
  Settings settings_;              // guarded by mutex_
  int arrived_ = 0;                // guarded by mutex_
  int taken_ = 0;                  // guarded by mutex_
  std::int64_t refusedSoFar_ = 0;  // guarded by mutex_
  bool holding_ = false;           // guarded by mutex_
  // releaseAnswers() has let the answers held by holdAfter go.
  bool released_ = false;  // guarded by mutex_
  bool stopped_ = false;   // guarded by mutex_
};

}  // namespace event_log_server
