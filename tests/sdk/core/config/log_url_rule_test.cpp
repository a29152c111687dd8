/*
 * Checks which log addresses LogUrlRule accepts: https, in upper or lower case, followed by a
 * host, with port, path and query allowed.
 */
#include "sdk/core/config/log_url_rule.hpp"

#include <gtest/gtest.h>

namespace {

using rodove::sdk::LogUrlRule;

TEST(LogUrlRuleTest, OnlyHttpsWithAHostIsTaken) {
  struct Case {
    const char* url;
    bool accepted;
  };
  // A user part, a backslash or a blank makes an address fail even when its scheme is right.
  for (const Case& c :
       {Case{"https://log.example.com/api/", true}, Case{"HTTPS://log.example.com", true},
        Case{"https://log.example.com:8443/v1?x=1", true},
        Case{"http://log.example.com/api/", false}, Case{"ftp://log.example.com", false},
        Case{"https://", false}, Case{"https:///path", false},
        Case{"https://user:pw@evil.example", false},
        Case{"https://evil.example\\@good.example", false}, Case{"https://bad host", false},
        Case{"log.example.com", false}, Case{"", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(LogUrlRule::accepts(c.url), c.accepted);
  }
}

}  // namespace
