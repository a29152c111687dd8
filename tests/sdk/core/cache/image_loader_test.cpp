#include "sdk/core/cache/image_loader.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::ImageLoader;

class ImageLoaderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fake = &engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    loader = &ImageLoader::CreateInScene(scene());
    loader->profilePictureHost = "https://pictures.test";
  }
  engine::FakeHttpTransport* fake = nullptr;
  ImageLoader* loader = nullptr;
};

TEST_F(ImageLoaderTest, AProfilePictureIdIsPercentEncodedIntoItsAddress) {
  struct Case {
    std::string id;
    std::string url;
  };
  const Case cases[] = {
      {"1234", "https://pictures.test/1234/picture?width=50&height=60"},
      {"a/../b?x=1#", "https://pictures.test/a%2F..%2Fb%3Fx%3D1%23/picture?width=50&height=60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ImageLoader::loadImageFB(c.id, nullptr, 50, 60);
    // Nothing answers in the fake: the request fails, and the next one may start.
    step();
    ASSERT_FALSE(fake->requests().empty());
    EXPECT_EQ(fake->requests().back().url, c.url);
  }
}

TEST_F(ImageLoaderTest, WithoutALoaderARequestDoesNothing) {
  scene().destroy(loader->gameObject());
  step();
  ASSERT_EQ(ImageLoader::Instance(), nullptr);
  ImageLoader::loadImageTexture("https://a.test/x.png", 100, 100, nullptr);
  step();
  EXPECT_TRUE(fake->requests().empty());
}

}  // namespace
