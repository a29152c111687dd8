#include "sdk/core/cache/down_load_util.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/cache/file_handler.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "tests/support/local_server_engine_test.hpp"

namespace {

using rodove::sdk::DownLoadUtil;
using rodove::sdk::FileHandler;
using rodove::sdk::ImageLoader;

class DownLoadUtilThreadTest : public testing_support::LocalServerEngineTest {
 protected:
  void SetUp() override {
    auto& http = server.http();
    http.Get("/games.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("game list", "text/plain");
    });
    http.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("page of " + std::string(req.matches[1]), "text/html");
    });
    LocalServerEngineTest::SetUp();
    util = &DownLoadUtil::CreateInScene(scene());
  }
  static std::string cacheFile(const std::string& url, int typeData) {
    return DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(url, typeData);
  }

  DownLoadUtil* util = nullptr;
};

TEST_F(DownLoadUtilThreadTest, ATextGoesToTheCacheOnceAndIsThenFoundThere) {
  const std::string url = server.url("/games.txt");
  std::vector<int> states;
  DownLoadUtil::downloadText(url, "", [&](int s) { states.push_back(s); });
  EXPECT_TRUE(util->isloading);
  deliver(1);
  EXPECT_EQ(states, std::vector<int>{1});
  EXPECT_EQ(FileHandler::readBytes(cacheFile(url, 0)), "game list");
  DownLoadUtil::downloadText(url, "", [&](int s) { states.push_back(s); });
  EXPECT_EQ(states, (std::vector<int>{1, 1}));
  EXPECT_FALSE(util->isloading);
  EXPECT_EQ(server.seen().size(), 1u);
}

TEST_F(DownLoadUtilThreadTest, OnlyA2xxAnswerIsADownload) {
  struct Case {
    const char* path;
    int state;
  };
  const Case cases[] = {
      {"/status/200", 1},  {"/status/204", 1},  {"/status/300", -1},
      {"/status/404", -1}, {"/status/500", -1},
  };
  int answers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string url = server.url(c.path);
    int state = 0;
    DownLoadUtil::downloadData(url, "", [&](int s) { state = s; });
    deliver(++answers);
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(FileHandler::isExist(cacheFile(url, 2)), c.state == 1);
  }
}

TEST_F(DownLoadUtilThreadTest, TwoQueuedDownloadsOfOneUrlBothDownloadInOrder) {
  const std::string url = server.url("/games.txt");
  std::vector<std::string> order;
  DownLoadUtil::downloadText(url, "", [&](int s) { order.push_back("a" + std::to_string(s)); });
  DownLoadUtil::downloadText(url, "", [&](int s) { order.push_back("b" + std::to_string(s)); });
  ASSERT_EQ(util->listLoad.size(), 1u);
  deliver(1);
  EXPECT_EQ(order, std::vector<std::string>{"a1"});
  deliver(2);
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1"}));
  EXPECT_EQ(server.seen().size(), 2u);
}

TEST_F(DownLoadUtilThreadTest, AWriteErrorAnswersAFailureAndTheQueueGoesOn) {
  const std::string unwritable = (dataPath() / "missing" / "list.txt").string();
  std::vector<int> states;
  DownLoadUtil::downloadText(server.url("/games.txt"), unwritable,
                             [&](int s) { states.push_back(s); });
  DownLoadUtil::downloadImg(server.url("/status/200"), "", [&](int s) { states.push_back(s); });
  deliver(1);
  EXPECT_EQ(states, std::vector<int>{-1});
  deliver(2);
  EXPECT_EQ(states, (std::vector<int>{-1, 1}));
  EXPECT_FALSE(FileHandler::isExist(unwritable));
}

TEST_F(DownLoadUtilThreadTest, ALinkThatIsNotHttpFailsWithoutARequest) {
  const std::string local = (dataPath() / "secret.txt").string();
  ASSERT_TRUE(FileHandler::writeBytes(local, "private"));
  int state = 0;
  DownLoadUtil::downloadText("file://" + local, "", [&](int s) { state = s; });
  EXPECT_EQ(state, -1);
  EXPECT_FALSE(FileHandler::isExist(cacheFile("file://" + local, 0)));
  EXPECT_FALSE(util->isloading);
}

}  // namespace
