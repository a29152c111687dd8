#include "sdk/core/config/log_url_rule.hpp"

#include <gtest/gtest.h>

namespace {

using rodove::sdk::LogUrlRule;

TEST(LogUrlRuleTest, HttpsWithAHostOrHttpToALoopbackAddressIsTaken) {
  struct Case {
    const char* url;
    bool accepted;
  };
  for (const Case& c : {Case{"https://log.example.com/api/", true},
                        Case{"HTTPS://log.example.com", true},
                        Case{"https://log.example.com:8443/v1?x=1", true},
                        Case{"http://127.0.0.1:8080/log/", true},
                        Case{"http://127.0.0.1", true},
                        Case{"HTTP://127.1.2.3/log", true},
                        Case{"http://localhost:9000/", true},
                        Case{"http://[::1]:9000/log", true},
                        Case{"http://log.example.com/api/", false},
                        Case{"http://10.0.0.1/log", false},
                        Case{"http://127.0.0.1.evil.example/", false},
                        Case{"http://127.0.0.256/", false},
                        Case{"http://127.0.0/", false},
                        Case{"http://127.-1.0.1/", false},
                        Case{"http://127.0.0.1@evil.example/", false},
                        Case{"http://localhost.evil.example/", false},
                        Case{"http://[::1].evil/", false},
                        Case{"http://", false},
                        Case{"http:///log", false},
                        Case{"ftp://log.example.com", false},
                        Case{"https://", false},
                        Case{"https:///path", false},
                        Case{"https://user:pw@evil.example", false},
                        Case{"https://evil.example\\@good.example", false},
                        Case{"https://bad host", false},
                        Case{"log.example.com", false},
                        Case{"not a url at all", false},
                        Case{"", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(LogUrlRule::accepts(c.url), c.accepted);
  }
}

}  // namespace
