#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <httplib.h>

namespace testing_support {

// A real HTTP server on 127.0.0.1, on a port the system picks, serving on threads of its own,
// for the web clients under test. Add routes through http() before start(). A route wrapped
// in slow() answers only once release() is called; waitForSlow(n) returns once n such
// requests have arrived. Every request a route answers is recorded before its answer leaves.
class LocalHttpServer {
 public:
  struct Seen {
    std::string method;
    std::string path;   // without the query
    std::string query;  // as sent, undecoded
    std::string body;
    httplib::Headers headers;
  };

  LocalHttpServer();
  // Lets every slow route answer, then stops the server and its threads.
  ~LocalHttpServer();

  httplib::Server& http() { return server_; }
  void start();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path.
  std::string url(std::string_view path) const;

  httplib::Server::Handler slow(httplib::Server::Handler answer);
  void waitForSlow(int count);
  void release();

  std::vector<Seen> seen() const;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Seen> seen_;  // guarded by mutex_
  int slowArrived_ = 0;     // guarded by mutex_
  bool released_ = false;   // guarded by mutex_
};

}  // namespace testing_support
