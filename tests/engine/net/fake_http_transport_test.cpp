#include "engine/net/fake_http_transport.hpp"

#include <list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::FakeHttpTransport;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResponse;

class FakeHttpTransportTest : public ::testing::Test {
 protected:
  // Starts a GET of `url` and returns where its answer lands.
  std::optional<HttpResponse>& get(const std::string& url) {
    answers_.emplace_back();
    std::optional<HttpResponse>* slot = &answers_.back();
    fake.start(++lastId_, HttpRequest{.url = url}, [slot](HttpResponse r) { *slot = r; });
    return *slot;
  }

  FakeHttpTransport fake;

 private:
  std::list<std::optional<HttpResponse>> answers_;
  engine::HttpTransferId lastId_ = 0;
};

TEST_F(FakeHttpTransportTest, TheLongestScriptedPrefixAnswers) {
  fake.answer("http://h/", 200, "root");
  fake.answer("http://h/api/", 404, "gone", {{"X-Why", "moved"}});
  fake.fail("http://h/api/down", "Connection refused");
  struct Case {
    const char* url;
    HttpOutcome outcome;
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"http://h/index", HttpOutcome::Success, "root", ""},
      {"http://h/api/x", HttpOutcome::HttpError, "gone", "HTTP error 404"},
      {"http://h/api/down?q=1", HttpOutcome::ConnectionError, "", "Connection refused"},
      {"http://other/", HttpOutcome::ConnectionError, "", "no server answers http://other/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::optional<HttpResponse>& r = get(c.url);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->outcome, c.outcome);
    EXPECT_EQ(r->body, c.body);
    EXPECT_EQ(r->error, c.error);
  }
  EXPECT_EQ(fake.requests().size(), 4u);
  EXPECT_EQ(fake.requests()[1].url, "http://h/api/x");
}

TEST_F(FakeHttpTransportTest, AnswerLaterWaitsForRelease) {
  fake.answer("http://h/", 200, "late");
  fake.hold("http://h/");
  const std::optional<HttpResponse>& first = get("http://h/1");
  const std::optional<HttpResponse>& second = get("http://h/2");
  EXPECT_FALSE(first.has_value());
  EXPECT_EQ(fake.heldCount(), 2u);
  EXPECT_EQ(fake.release(), 2u);
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(first->body, "late");
  EXPECT_EQ(fake.heldCount(), 0u);
}

TEST_F(FakeHttpTransportTest, ACancelledHeldRequestNeverAnswers) {
  fake.hold("http://h/");
  const std::optional<HttpResponse>& kept = get("http://h/kept");
  const std::optional<HttpResponse>& dropped = get("http://h/dropped");
  fake.cancel(2);
  fake.cancel(99);
  EXPECT_EQ(fake.cancelledCount(), 1u);
  EXPECT_EQ(fake.release(), 1u);
  EXPECT_FALSE(dropped.has_value());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->outcome, HttpOutcome::ConnectionError);
}

}  // namespace
