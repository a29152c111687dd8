#include <string>

#include <gtest/gtest.h>

#include "sdk/core/cache/image_loader.hpp"

namespace {

using rodove::sdk::ImageLoader;

TEST(Url2nameDataTest, NamesKeepAPlainExtensionAndEncodeTheRest) {
  struct Case {
    std::string url;
    int typeData;
    std::string name;
  };
  const Case cases[] = {
      {"abc", 0, "YWJj.txt"},
      {"abc", 1, "YWJj.jpg"},
      {"abc", 2, "YWJj.dat"},
      {"abc", 7, "YWJj.dat"},
      // "https://a.b/icon" in Base64 is "aHR0cHM6Ly9hLmIvaWNvbg==": its "/" is written "_".
      {"https://a.b/icon.png", 1, "aHR0cHM6Ly9hLmIvaWNvbg==.png"},
      {"https://a.b/icon.jpeg", 0, "aHR0cHM6Ly9hLmIvaWNvbg==.jpeg"},
      {"https://a.b/icon.ab", 1, "aHR0cHM6Ly9hLmIvaWNvbg==.ab"},
      // Five letters, one letter, no dot at all: the whole URL and the default extension.
      {"https://a.b/icon.jpegs", 1, "aHR0cHM6Ly9hLmIvaWNvbi5qcGVncw==.jpg"},
      {"https://a.b/icon.p", 1, "aHR0cHM6Ly9hLmIvaWNvbi5w.jpg"},
      {"abcd", 0, "YWJjZA==.txt"},
      // An extension that is not only letters and digits never reaches the path.
      {"./ab", 1, "Li9hYg==.jpg"},
      {".a?b", 1, "LmE_Yg==.jpg"},
      {"https://a.co/x", 0, "aHR0cHM6Ly9hLmNvL3g=.txt"},
      {"", 1, ".jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " / " + std::to_string(c.typeData));
    EXPECT_EQ(ImageLoader::url2nameData(c.url, c.typeData), c.name);
  }
}

TEST(Url2nameDataTest, ALongUrlIsHashedIntoANameWithinTheLimit) {
  const std::string stem = "https://cdn.example/" + std::string(280, 'a');
  const std::string first = ImageLoader::url2nameData(stem + "1.png", 1);
  const std::string second = ImageLoader::url2nameData(stem + "2.png", 1);
  for (const std::string& name : {first, second}) {
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), ImageLoader::kMaxCacheNameLength);
    EXPECT_TRUE(name.ends_with(".png"));
    EXPECT_EQ(name.find('/'), std::string::npos);
  }
  EXPECT_NE(first, second);
  EXPECT_EQ(ImageLoader::url2nameData(stem + "1.png", 1), first);
}

}  // namespace
