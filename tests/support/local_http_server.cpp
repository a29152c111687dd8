#include "tests/support/local_http_server.hpp"

#include <stdexcept>

namespace testing_support {

LocalHttpServer::LocalHttpServer() {
  // One request per connection: a stop never waits for a client's idle connection to close.
  server_.set_keep_alive_max_count(1);
  // After the route, since a body is read only once a route takes the request; still before
  // the answer leaves, so a client holding its answer finds the request recorded.
  server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
    const auto mark = req.target.find('?');
    const std::string query = mark == std::string::npos ? "" : req.target.substr(mark + 1);
    std::lock_guard lock(mutex_);
    seen_.push_back(Seen{req.method, req.path, query, req.body, req.headers});
  });
}

LocalHttpServer::~LocalHttpServer() {
  release();
  if (!thread_.joinable()) return;
  // stop() is lost on a server whose loop has not begun yet.
  while (!server_.is_running()) std::this_thread::yield();
  server_.stop();
  thread_.join();
}

void LocalHttpServer::start() {
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the local HTTP server cannot bind 127.0.0.1");
  // Bound and listening already: clients may connect before the loop runs.
  thread_ = std::thread([this] { server_.listen_after_bind(); });
}

std::string LocalHttpServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

httplib::Server::Handler LocalHttpServer::slow(httplib::Server::Handler answer) {
  return [this, answer = std::move(answer)](const httplib::Request& req, httplib::Response& res) {
    {
      std::unique_lock lock(mutex_);
      ++slowArrived_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    }
    answer(req, res);
  };
}

void LocalHttpServer::waitForSlow(int count) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return slowArrived_ >= count; });
}

void LocalHttpServer::release() {
  std::lock_guard lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

std::vector<LocalHttpServer::Seen> LocalHttpServer::seen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

}  // namespace testing_support
