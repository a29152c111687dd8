#include "engine/host/services.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/net/curl_http_transport.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "tests/support/engine_test.hpp"

namespace {

TEST(ServicesTest, WebRequestsGoToLibcurlUnlessTheFakeIsAskedFor) {
  const auto dir = testing_support::makeTempDir("dunvale-services-");
  for (bool fake : {false, true}) {
    SCOPED_TRACE(fake);
    engine::Engine e(engine::EngineOptions{.headless = true, .dataPath = dir, .seed = 0});
    engine::ServiceOptions options;
    options.fakeHttp = fake;
    engine::installServices(e, options);
    engine::HttpService* http = e.service<engine::HttpService>();
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(dynamic_cast<engine::FakeHttpTransport*>(&http->transport()) != nullptr, fake);
    EXPECT_EQ(dynamic_cast<engine::CurlHttpTransport*>(&http->transport()) != nullptr, !fake);
    e.quit();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
