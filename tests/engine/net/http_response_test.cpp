#include "engine/net/http_response.hpp"

#include <gtest/gtest.h>

namespace {

using engine::HttpOutcome;
using engine::HttpResponse;

TEST(HttpResponseTest, AnAnswerIsSortedByItsStatus) {
  struct Case {
    int status;
    HttpOutcome outcome;
    const char* error;
  };
  const Case cases[] = {
      {200, HttpOutcome::Success, ""},
      {204, HttpOutcome::Success, ""},
      {304, HttpOutcome::Success, ""},
      {399, HttpOutcome::Success, ""},
      {400, HttpOutcome::HttpError, "HTTP error 400"},
      {404, HttpOutcome::HttpError, "HTTP error 404"},
      {503, HttpOutcome::HttpError, "HTTP error 503"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const HttpResponse r = HttpResponse::answered(c.status, "text", {});
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.ok(), c.outcome == HttpOutcome::Success);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, "text");
    EXPECT_EQ(r.error, c.error);
  }
}

TEST(HttpResponseTest, AFailureHasNoStatus) {
  const HttpResponse r = HttpResponse::failed("Connection refused");
  EXPECT_EQ(r.outcome, HttpOutcome::ConnectionError);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "Connection refused");
}

TEST(HttpResponseTest, HeadersAreFoundWithoutCase) {
  const HttpResponse r = HttpResponse::answered(
      200, "", {{"Date", "Tue, 05 Jan 2027 01:00:00 GMT"}, {"date", "later"}, {"X-A", ""}});
  EXPECT_EQ(r.header("date"), "Tue, 05 Jan 2027 01:00:00 GMT");
  EXPECT_EQ(r.header("DATE"), "Tue, 05 Jan 2027 01:00:00 GMT");
  EXPECT_EQ(r.header("x-a"), "");
  EXPECT_EQ(r.header("Dat"), "");
  EXPECT_EQ(r.header("Missing"), "");
}

}  // namespace
