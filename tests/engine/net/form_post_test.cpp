#include "engine/net/form_post.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FormPostTest, PostsTheTextPercentEncodedAsAForm) {
  const engine::HttpRequest r = engine::formPost("http://h/logAd?x=1", "{\"a\":\"b c\"}");
  EXPECT_EQ(r.method, engine::HttpMethod::Post);
  EXPECT_EQ(r.url, "http://h/logAd?x=1");
  EXPECT_EQ(r.body, "%7B%22a%22%3A%22b%20c%22%7D");
  ASSERT_EQ(r.headers.size(), 1u);
  EXPECT_EQ(r.headers[0].name, "Content-Type");
  EXPECT_EQ(r.headers[0].value, "application/x-www-form-urlencoded");
  EXPECT_EQ(r.timeoutSeconds, 0);
}

TEST(FormPostTest, AnEmptyTextSendsAnEmptyBody) {
  EXPECT_EQ(engine::formPost("http://h/", "").body, "");
}

}  // namespace
