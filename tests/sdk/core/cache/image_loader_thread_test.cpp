#include "sdk/core/cache/image_loader.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/http_service.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/file_handler.hpp"
#include "tests/support/local_server_engine_test.hpp"

namespace {

using rodove::sdk::DownLoadUtil;
using rodove::sdk::FileHandler;
using rodove::sdk::ImageLoader;

// A small picture whose every pixel differs, so a wrong decode or a swapped row shows.
std::shared_ptr<engine::Image> makePicture(int width, int height, std::uint8_t seed) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rgba.push_back(static_cast<std::uint8_t>(seed + x * 7));
      rgba.push_back(static_cast<std::uint8_t>(y * 11));
      rgba.push_back(static_cast<std::uint8_t>(x ^ y));
      rgba.push_back(static_cast<std::uint8_t>(255 - x));
    }
  }
  return engine::Image::fromRgba(width, height, rgba);
}

void expectSamePixels(const engine::Image& a, const engine::Image& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const engine::Color p = a.pixel(x, y);
      const engine::Color q = b.pixel(x, y);
      ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << x << "," << y;
    }
  }
}

class ImageLoaderThreadTest : public testing_support::LocalServerEngineTest {
 protected:
  void SetUp() override {
    red = makePicture(6, 4, 10);
    blue = makePicture(3, 5, 90);
    auto& http = server.http();
    const std::string redPng = *red->encodePng();
    const std::string bluePng = *blue->encodePng();
    http.Get("/red.png", [redPng](const httplib::Request&, httplib::Response& res) {
      res.set_content(redPng, "image/png");
    });
    http.Get("/blue", [bluePng](const httplib::Request&, httplib::Response& res) {
      res.set_content(bluePng, "image/png");
    });
    http.Get(R"(/status/(\d+)\.png)",
             [redPng](const httplib::Request& req, httplib::Response& res) {
               // An error page that is a picture all the same: only its status tells it apart.
               res.status = std::stoi(req.matches[1]);
               res.set_content(redPng, "image/png");
             });
    http.Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("not a picture", "text/plain");
    });
    LocalServerEngineTest::SetUp();
    loader = &ImageLoader::CreateInScene(scene());
  }

  std::string cacheFile(const std::string& url) const {
    return DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(url, 1);
  }
  std::size_t requestsTo(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& seen : server.seen()) n += seen.path == path ? 1 : 0;
    return n;
  }

  ImageLoader* loader = nullptr;
  std::shared_ptr<engine::Image> red;
  std::shared_ptr<engine::Image> blue;
};

TEST_F(ImageLoaderThreadTest, AMissDownloadsAnswersAndKeepsThePictureAsPng) {
  const std::string url = server.url("/blue");
  std::shared_ptr<engine::Image> got;
  ImageLoader::loadImageTexture(url, 100, 100, [&](auto texture) { got = texture; });
  EXPECT_TRUE(loader->isloading);
  deliver(1);
  ASSERT_TRUE(got);
  expectSamePixels(*got, *blue);
  EXPECT_FALSE(loader->isloading);
  // Kept as PNG under its ".jpg" name, the default of a URL without an extension.
  ASSERT_TRUE(cacheFile(url).ends_with(".jpg"));
  const auto bytes = FileHandler::readBytes(cacheFile(url));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 4), "\x89PNG");
}

TEST_F(ImageLoaderThreadTest, AHitIsAnsweredFromDiskWithoutARequest) {
  const std::string url = server.url("/red.png");
  ImageLoader::loadImageTexture(url, 100, 100, nullptr);
  deliver(1);
  ASSERT_EQ(requestsTo("/red.png"), 1u);
  restartEngine();
  ImageLoader::CreateInScene(scene());
  transport = &engine()
                   .service<engine::HttpService>()
                   ->useTransport<testing_support::SignallingTransport>();
  std::shared_ptr<engine::Sprite> sprite;
  ImageLoader::LoadImageSprite(url, 100, 100, [&](auto s) { sprite = s; });
  // At once, in the call, from the file the last run kept.
  ASSERT_TRUE(sprite);
  expectSamePixels(*sprite->image, *red);
  EXPECT_EQ(sprite->pivot, glm::vec2(0.0f, 0.0f));
  step();
  EXPECT_EQ(requestsTo("/red.png"), 1u);
  EXPECT_EQ(transport->answers(), 0);
}

TEST_F(ImageLoaderThreadTest, TwoRequestsOfOneFrameAreAnsweredInOrder) {
  std::vector<std::string> order;
  ImageLoader::loadImageTexture(server.url("/red.png"), 100, 100,
                                [&](auto) { order.push_back("red"); });
  ImageLoader::LoadImageSprite(server.url("/blue"), 100, 100,
                               [&](auto) { order.push_back("blue"); });
  ASSERT_EQ(loader->listLoad.size(), 1u);
  deliver(1);
  EXPECT_EQ(order, std::vector<std::string>{"red"});
  // The second is sent only once the first has been answered.
  deliver(2);
  EXPECT_EQ(order, (std::vector<std::string>{"red", "blue"}));
  ASSERT_EQ(server.seen().size(), 2u);
  EXPECT_EQ(server.seen()[0].path, "/red.png");
  EXPECT_EQ(server.seen()[1].path, "/blue");
  EXPECT_TRUE(loader->listLoad.empty());
}

TEST_F(ImageLoaderThreadTest, ARequestMadeByAnAnswerWaitsItsTurnAndIsAnswered) {
  std::vector<std::string> order;
  const std::string blueUrl = server.url("/blue");
  ImageLoader::loadImageTexture(server.url("/red.png"), 100, 100, [&](auto) {
    order.push_back("red");
    ImageLoader::LoadImageSprite(blueUrl, 100, 100, [&](auto) { order.push_back("blue"); });
  });
  ImageLoader::loadImageTexture(server.url("/status/404.png"), 100, 100,
                                [&](auto) { order.push_back("missing"); });
  deliver(1);
  EXPECT_EQ(order, std::vector<std::string>{"red"});
  deliver(2);
  deliver(3);
  EXPECT_EQ(order, (std::vector<std::string>{"red", "blue"}));
  EXPECT_FALSE(loader->isloading);
  EXPECT_TRUE(loader->listLoad.empty());
  // One at a time: the one queued first went first.
  ASSERT_EQ(server.seen().size(), 3u);
  EXPECT_EQ(server.seen()[1].path, "/status/404.png");
  EXPECT_EQ(server.seen()[2].path, "/blue");
}

TEST_F(ImageLoaderThreadTest, AnErrorPageOrAnythingButAPictureIsNeitherAnsweredNorCached) {
  const char* const paths[] = {"/status/404.png", "/status/500.png", "/status/300.png",
                               "/status/203.png", "/text.png",       "/none.png"};
  int answers = 0;
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    const std::string url = server.url(path);
    const bool picture = std::string(path) == "/status/203.png";
    bool answered = false;
    ImageLoader::loadImageTexture(url, 100, 100, [&](auto) { answered = true; });
    deliver(++answers);
    EXPECT_EQ(answered, picture);
    EXPECT_EQ(FileHandler::isExist(cacheFile(url)), picture);
    EXPECT_FALSE(loader->isloading);
  }
}

TEST_F(ImageLoaderThreadTest, AFailedDownloadLetsTheNextQueuedRequestGoOn) {
  bool lost = false;
  std::shared_ptr<engine::Image> got;
  ImageLoader::loadImageTexture(server.url("/status/404.png"), 100, 100,
                                [&](auto) { lost = true; });
  ImageLoader::loadImageTexture(server.url("/red.png"), 100, 100, [&](auto t) { got = t; });
  deliver(1);
  deliver(2);
  EXPECT_FALSE(lost);
  ASSERT_TRUE(got);
  expectSamePixels(*got, *red);
}

TEST_F(ImageLoaderThreadTest, ACutCacheFileLeftByAKilledWriteIsNeverServed) {
  const std::string url = server.url("/red.png");
  const std::string png = *red->encodePng();
  DownLoadUtil::checkDirecCache();
  ASSERT_TRUE(FileHandler::writeBytes(cacheFile(url), png.substr(0, png.size() / 2)));
  std::shared_ptr<engine::Image> got;
  ImageLoader::loadImageTexture(url, 100, 100, [&](auto t) { got = t; });
  EXPECT_FALSE(got);
  deliver(1);
  ASSERT_TRUE(got);
  expectSamePixels(*got, *red);
  EXPECT_EQ(requestsTo("/red.png"), 1u);
  EXPECT_EQ(FileHandler::readBytes(cacheFile(url)), png);
}

TEST_F(ImageLoaderThreadTest, OnlyWebLinksAreFetched) {
  // A local file that a "file:" link would read straight into the cache.
  const std::filesystem::path local = dataPath() / "local.png";
  ASSERT_TRUE(red->savePng(local));
  const std::string url = "file://" + local.string();
  bool answered = false;
  std::shared_ptr<engine::Image> next;
  ImageLoader::loadImageTexture(url, 100, 100, [&](auto) { answered = true; });
  ImageLoader::loadImageTexture(server.url("/blue"), 100, 100, [&](auto t) { next = t; });
  deliver(1);
  EXPECT_FALSE(answered);
  EXPECT_FALSE(FileHandler::isExist(cacheFile(url)));
  ASSERT_TRUE(next);
  EXPECT_EQ(transport->answers(), 1);
}

TEST_F(ImageLoaderThreadTest, APngSavedAndReadBackGivesTheSamePixels) {
  ImageLoader::SaveTexture(red, "avatar");
  EXPECT_TRUE(FileHandler::isExist((dataPath() / "avatar.png").string()));
  std::shared_ptr<engine::Sprite> sprite;
  ImageLoader::LoadSprite("avatar", 6, 4, [&](auto s) { sprite = s; });
  ASSERT_TRUE(sprite);
  expectSamePixels(*sprite->image, *red);
  EXPECT_EQ(sprite->width, 6);
  EXPECT_EQ(sprite->height, 4);
  bool missing = false;
  ImageLoader::LoadSprite("nobody", 6, 4, [&](auto) { missing = true; });
  EXPECT_FALSE(missing);
}

}  // namespace
