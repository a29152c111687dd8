#include "engine/net/curl_http_transport.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/form_post.hpp"
#include "engine/net/html_form_post.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/local_http_server.hpp"

namespace {

using engine::CurlHttpTransport;
using engine::HttpMethod;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::LocalHttpServer;

// Bounds a wait on the worker, so a broken transport fails the test instead of hanging it.
constexpr auto kAnswerBound = std::chrono::seconds(30);
// A file every machine has, which a web request must never read.
constexpr const char* kLocalFile = "file:///etc/passwd";

std::string contentType(const LocalHttpServer::Seen& seen) {
  const auto it = seen.headers.find("Content-Type");
  return it == seen.headers.end() ? "" : it->second;
}

class CurlHttpTransportThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& http = server.http();
    http.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("Date", "Tue, 05 Jan 2027 01:02:03 GMT");
      res.set_header("X-Echo", req.get_header_value("X-Client"));
      res.set_content("hi", "text/plain");
    });
    http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, "text/plain");
    });
    http.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      std::string parts;
      for (const auto& [name, file] : req.files) {
        parts += name + "|" + file.filename + "|" + file.content + ";";
      }
      res.set_content(parts, "text/plain");
    });
    http.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    http.Get("/moved",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    http.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const int left = std::stoi(req.matches[1]);
      if (left == 0) {
        res.set_content("arrived", "text/plain");
      } else {
        res.set_redirect("/hop/" + std::to_string(left - 1));
      }
    });
    http.Get("/to-file",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect(kLocalFile); });
    http.Get("/loop",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    http.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
    });
    // Sends no length, so only the bytes as they come can show the answer is too large.
    http.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const std::size_t total = std::stoul(req.matches[1]);
      res.set_chunked_content_provider(
          "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
              sink.done();
              return true;
            }
            const std::string piece(std::min<std::size_t>(64 * 1024, total - offset), 'y');
            return sink.write(piece.data(), piece.size());
          });
    });
    http.Get("/slow", server.slow([](const httplib::Request&, httplib::Response& res) {
      res.set_content("slow", "text/plain");
    }));
    server.start();
  }

  // Starts a transfer; the future gets its answer from the worker.
  std::future<HttpResponse> begin(HttpRequest request) {
    auto promise = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> answer = promise->get_future();
    transport->start(++lastId, std::move(request),
                     [promise](HttpResponse r) { promise->set_value(std::move(r)); });
    return answer;
  }
  HttpResponse exchange(HttpRequest request) {
    std::future<HttpResponse> answer = begin(std::move(request));
    if (answer.wait_for(kAnswerBound) != std::future_status::ready) {
      ADD_FAILURE() << "no answer from the transport";
      return HttpResponse::failed("no answer");
    }
    return answer.get();
  }

  // Declared first, so it outlives the transport that talks to it.
  LocalHttpServer server;
  std::unique_ptr<CurlHttpTransport> transport = std::make_unique<CurlHttpTransport>();
  engine::HttpTransferId lastId = 0;
};

TEST_F(CurlHttpTransportThreadTest, AGetBringsTheBodyStatusAndHeaders) {
  const HttpResponse r = exchange(
      HttpRequest{.url = server.url("/hello?gameid=7"), .headers = {{"X-Client", "dunvale"}}});
  EXPECT_EQ(r.outcome, HttpOutcome::Success);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hi");
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.header("date"), "Tue, 05 Jan 2027 01:02:03 GMT");
  EXPECT_EQ(r.header("x-echo"), "dunvale");
  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].query, "gameid=7");
}

TEST_F(CurlHttpTransportThreadTest, AFormPostSendsTheEncodedTextWithItsQuery) {
  const std::string text = "{\"country\":\"VN\",\"where\":\"play game\"}";
  HttpRequest post = engine::formPost(server.url("/echo?gameid=7&platform=ANDROID"), text);
  const HttpResponse r = exchange(post);
  ASSERT_TRUE(r.ok()) << r.error;
  const std::string encoded = "%7B%22country%22%3A%22VN%22%2C%22where%22%3A%22play%20game%22%7D";
  EXPECT_EQ(r.body, encoded);
  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/echo");
  EXPECT_EQ(seen[0].query, "gameid=7&platform=ANDROID");
  EXPECT_EQ(seen[0].body, encoded);
  EXPECT_EQ(contentType(seen[0]), "application/x-www-form-urlencoded");
}

TEST_F(CurlHttpTransportThreadTest, APostSendsItsBytesAndHeadersAsGiven) {
  // Past 1 KiB, where a client would first ask the server to continue.
  const std::string json = "{\"data\":\"" + std::string(4000, 'x') + "\"}";
  struct Case {
    const char* name;
    HttpRequest request;
    std::string body;
  };
  const Case cases[] = {
      {"json",
       HttpRequest{.method = HttpMethod::Post,
                   .url = server.url("/echo"),
                   .headers = {{"Content-Type", "application/json"}},
                   .body = json},
       json},
      {"empty", engine::formPost(server.url("/echo"), ""), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = server.seen().size();
    const HttpResponse r = exchange(c.request);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.body, c.body);
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), before + 1);
    EXPECT_EQ(seen.back().body, c.body);
    EXPECT_EQ(contentType(seen.back()), c.request.headers[0].value);
  }
}

TEST_F(CurlHttpTransportThreadTest, AFormWithAFileArrivesAsMultipart) {
  const auto dir = testing_support::makeTempDir("dunvale-form-");
  const std::string bytes("\x89PNG\r\n\0x", 8);
  std::ofstream(dir / "me.png", std::ios::binary) << bytes;
  const HttpResponse r = exchange(
      engine::htmlFormPost(server.url("/form"), {{"id", "7"}}, {{"avatar", dir / "me.png"}}));
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.body, "avatar|me.png|" + bytes + ";id||7;");
}

TEST_F(CurlHttpTransportThreadTest, StatusCodesSortTheAnswer) {
  struct Case {
    const char* path;
    HttpOutcome outcome;
    int status;
    const char* body;
  };
  const Case cases[] = {
      {"/status/200", HttpOutcome::Success, 200, "status 200"},
      {"/status/201", HttpOutcome::Success, 201, "status 201"},
      {"/moved", HttpOutcome::Success, 200, "hi"},
      {"/status/404", HttpOutcome::HttpError, 404, "status 404"},
      {"/status/500", HttpOutcome::HttpError, 500, "status 500"},
      {"/status/503", HttpOutcome::HttpError, 503, "status 503"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HttpResponse r = exchange(HttpRequest{.url = server.url(c.path)});
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.error.empty(), c.outcome == HttpOutcome::Success);
  }
}

TEST_F(CurlHttpTransportThreadTest, RedirectsAreFollowedUpToTheLimit) {
  struct Case {
    std::string path;
    HttpOutcome outcome;
    const char* body;
  };
  const Case cases[] = {
      {"/hop/" + std::to_string(CurlHttpTransport::kMaxRedirects), HttpOutcome::Success, "arrived"},
      {"/hop/" + std::to_string(CurlHttpTransport::kMaxRedirects + 1), HttpOutcome::ConnectionError,
       ""},
      {"/loop", HttpOutcome::ConnectionError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HttpResponse r = exchange(HttpRequest{.url = server.url(c.path)});
    EXPECT_EQ(r.outcome, c.outcome) << r.error;
    EXPECT_EQ(r.body, c.body);
  }
}

TEST_F(CurlHttpTransportThreadTest, OnlyTheWebIsReachedFirstOrByARedirect) {
  for (const std::string& url : {std::string(kLocalFile), server.url("/to-file")}) {
    SCOPED_TRACE(url);
    const HttpResponse r = exchange(HttpRequest{.url = url});
    EXPECT_EQ(r.outcome, HttpOutcome::ConnectionError) << r.error;
    EXPECT_TRUE(r.body.empty());
  }
}

TEST_F(CurlHttpTransportThreadTest, AHeaderHoldingALineBreakFailsTheRequestUnsent) {
  for (const std::string& value :
       {std::string("a\r\nX-Forged: 1"), std::string("a\nX-Forged: 1")}) {
    SCOPED_TRACE(value);
    const HttpResponse r =
        exchange(HttpRequest{.url = server.url("/hello"), .headers = {{"X-Client", value}}});
    EXPECT_EQ(r.outcome, HttpOutcome::ConnectionError);
    EXPECT_NE(r.error.find("holds a line break: X-Client"), std::string::npos) << r.error;
  }
  EXPECT_TRUE(server.seen().empty());
}

TEST_F(CurlHttpTransportThreadTest, AnAnswerPastTheSizeCapFailsAndKeepsNoBody) {
  const std::size_t cap = CurlHttpTransport::kMaxResponseBytes;
  struct Case {
    const char* route;
    std::size_t bytes;
    HttpOutcome outcome;
  };
  const Case cases[] = {
      {"/sized/", cap, HttpOutcome::Success},
      {"/sized/", cap + 1, HttpOutcome::ConnectionError},
      {"/chunked/", cap, HttpOutcome::Success},
      {"/chunked/", cap + 1, HttpOutcome::ConnectionError},
  };
  for (const Case& c : cases) {
    const std::string path = c.route + std::to_string(c.bytes);
    SCOPED_TRACE(path);
    const HttpResponse r = exchange(HttpRequest{.url = server.url(path)});
    EXPECT_EQ(r.outcome, c.outcome) << r.error;
    if (c.outcome == HttpOutcome::Success) {
      EXPECT_EQ(r.body.size(), c.bytes);
    } else {
      EXPECT_TRUE(r.body.empty());
      EXPECT_NE(r.error.find("larger than 8 MiB"), std::string::npos) << r.error;
    }
  }
}

TEST_F(CurlHttpTransportThreadTest, ARefusedConnectionFailsWithoutAnAnswer) {
  // A bound socket that does not listen refuses, and no one else can take its port meanwhile.
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
  const HttpResponse r = exchange(HttpRequest{.url = url});
  close(sock);
  EXPECT_EQ(r.outcome, HttpOutcome::ConnectionError);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(CurlHttpTransportThreadTest, ASlowServerTimesOut) {
  const HttpResponse r = exchange(HttpRequest{.url = server.url("/slow"), .timeoutSeconds = 1});
  EXPECT_EQ(r.outcome, HttpOutcome::ConnectionError);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(CurlHttpTransportThreadTest, ACancelledTransferNeverAnswers) {
  auto answered = std::make_shared<std::atomic<bool>>(false);
  transport->start(++lastId, HttpRequest{.url = server.url("/slow")},
                   [answered](HttpResponse) { *answered = true; });
  const engine::HttpTransferId slowId = lastId;
  server.waitForSlow(1);
  transport->cancel(slowId);
  transport->cancel(999);  // unknown: ignored
  // Started after the cancel: by its answer the worker has let the slow transfer go.
  EXPECT_TRUE(exchange(HttpRequest{.url = server.url("/hello")}).ok());
  server.release();
  EXPECT_TRUE(exchange(HttpRequest{.url = server.url("/hello")}).ok());
  EXPECT_FALSE(answered->load());
}

TEST_F(CurlHttpTransportThreadTest, ShuttingDownWithTransfersInFlightNeitherHangsNorAnswers) {
  auto answers = std::make_shared<std::atomic<int>>(0);
  for (int i = 0; i < 3; ++i) {
    transport->start(++lastId, HttpRequest{.url = server.url("/slow")},
                     [answers](HttpResponse) { ++*answers; });
  }
  server.waitForSlow(3);
  transport.reset();
  server.release();
  EXPECT_EQ(answers->load(), 0);
}

}  // namespace
