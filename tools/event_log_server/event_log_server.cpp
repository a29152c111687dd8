#include "tools/event_log_server/event_log_server.hpp"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace event_log_server {
namespace {

// The kind is the last path segment: "/api/logLevel" gives "logLevel".
std::string kindOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string queryOf(const std::string& target) {
  const auto mark = target.find('?');
  return mark == std::string::npos ? "" : target.substr(mark + 1);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A form-encoded body back to its text ("+" is a blank, "%XX" a byte); a malformed escape is
// kept as it stands.
std::string formDecoded(const std::string& body) {
  std::string out;
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < body.size() && hexValue(body[i + 1]) >= 0 &&
               hexValue(body[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(body[i + 1]) * 16 + hexValue(body[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

EventLogServer::EventLogServer(std::filesystem::path out, Settings settings)
    : out_(out, std::ios::app), settings_(settings) {
  if (!out_) throw std::runtime_error("cannot open " + out.string() + " to append events");
  // One request per connection: a stop never waits for a client's idle connection to close.
  server_.set_keep_alive_max_count(1);
  server_.Post(R"(/.*)",
               [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
}

EventLogServer::~EventLogServer() {
  releaseAnswers();
  stop();
}

int EventLogServer::start(int port) {
  port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1")
                    : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1" +
                             (port ? ":" + std::to_string(port) : std::string()));
  }
  // Bound and listening already: clients may connect before the loop runs.
  thread_ = std::thread([this] {
    server_.listen_after_bind();
    loopEnded_ = true;
  });
  return port_;
}

std::string EventLogServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

void EventLogServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }
  if (!thread_.joinable()) return;
  if (thread_.get_id() == std::this_thread::get_id()) return;
  // stop() is lost on a server whose loop has not begun yet.
  while (!server_.is_running() && !loopEnded_) std::this_thread::yield();
  server_.stop();
  thread_.join();
}

bool EventLogServer::stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

void EventLogServer::setSettings(const Settings& settings) {
  std::lock_guard lock(mutex_);
  settings_ = settings;
}

Settings EventLogServer::settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void EventLogServer::holdAnswers() {
  std::lock_guard lock(mutex_);
  holding_ = true;
  released_ = false;
}

void EventLogServer::releaseAnswers() {
  std::lock_guard lock(mutex_);
  holding_ = false;
  released_ = true;
  changed_.notify_all();
}

int EventLogServer::taken() const {
  std::lock_guard lock(mutex_);
  return taken_;
}

int EventLogServer::arrived() const {
  std::lock_guard lock(mutex_);
  return arrived_;
}

bool EventLogServer::waitForTaken(int count, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return taken_ >= count; });
}

// Under mutex_. Refuses when the running share of refusals falls behind the asked one.
bool EventLogServer::refuseNext() {
  const auto due = static_cast<std::int64_t>(std::floor(arrived_ * settings_.refuseShare + 1e-9));
  if (due <= refusedSoFar_) return false;
  refusedSoFar_ = due;
  return true;
}

void EventLogServer::handle(const httplib::Request& req, httplib::Response& res) {
  const auto arrivedAt = std::chrono::steady_clock::now();
  bool stopNow = false;
  bool held = false;
  int delayMs = 0;
  {
    std::unique_lock lock(mutex_);
    ++arrived_;
    delayMs = settings_.delayMs;
    if (refuseNext()) {
      res.status = 503;
      res.set_content(R"({"status":0,"message":"refused"})", "application/json");
    } else if (settings_.mode == AnswerMode::StatusZero) {
      res.set_content(R"({"status":0})", "application/json");
    } else if (settings_.mode == AnswerMode::HttpError) {
      res.status = settings_.httpErrorStatus;
      res.set_content("server error", "text/plain");
    } else {
      const nlohmann::json line = {{"kind", kindOf(req.path)},
                                   {"query", queryOf(req.target)},
                                   {"body", formDecoded(req.body)}};
      out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
      out_.flush();
      ++taken_;
      res.set_content(R"({"status":1})", "application/json");
      stopNow = settings_.stopAfter > 0 && taken_ >= settings_.stopAfter;
      held = settings_.holdAfter > 0 && taken_ > settings_.holdAfter;
    }
    changed_.notify_all();
    changed_.wait(lock, [this, held] { return !(holding_ || (held && !released_)) || stopped_; });
  }
  if (delayMs > 0) std::this_thread::sleep_until(arrivedAt + std::chrono::milliseconds(delayMs));
  if (stopNow) {
    // From a handler thread the loop is only told to end; the owner joins it.
    server_.stop();
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }
}

}  // namespace event_log_server
