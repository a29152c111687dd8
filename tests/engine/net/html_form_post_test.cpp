#include "engine/net/html_form_post.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

using engine::FormField;
using engine::FormFile;
using engine::htmlFormPost;
using engine::HttpMethod;
using engine::HttpRequest;

class HtmlFormPostTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing_support::makeTempDir("dunvale-form-"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path write(const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  }
  static std::string contentType(const HttpRequest& r) {
    return r.headers.empty() ? "" : r.headers[0].value;
  }

  std::filesystem::path dir;
};

TEST_F(HtmlFormPostTest, FieldsAloneAreUrlEncodedInTheirOrder) {
  const HttpRequest r = htmlFormPost("http://h/gift", {{"code", "A B&C"}, {"id", "7"}}, {});
  EXPECT_EQ(r.method, HttpMethod::Post);
  EXPECT_EQ(r.url, "http://h/gift");
  EXPECT_EQ(contentType(r), "application/x-www-form-urlencoded");
  EXPECT_EQ(r.body, "code=A%20B%26C&id=7");
  EXPECT_EQ(htmlFormPost("http://h/", {}, {}).body, "");
}

TEST_F(HtmlFormPostTest, AFileMakesAMultipartFormWithTheFieldsFirst) {
  const std::string bytes("\x89PNG\r\n\0x", 8);
  const HttpRequest r =
      htmlFormPost("http://h/up", {{"id", "7"}}, {{"avatar", write("me.png", bytes)}});
  const std::string b = "dunvale-form-boundary";
  EXPECT_EQ(contentType(r), "multipart/form-data; boundary=" + b);
  EXPECT_EQ(r.body, "--" + b + "\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n7\r\n" +
                        "--" + b +
                        "\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"me.png\"" +
                        "\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" +
                        b + "--\r\n");
}

TEST_F(HtmlFormPostTest, TheBoundaryIsNeverInsideAPart) {
  const HttpRequest r = htmlFormPost("http://h/up", {{"note", "--dunvale-form-boundary--"}},
                                     {{"f", write("f.txt", "dunvale-form-boundaryx")}});
  EXPECT_EQ(contentType(r), "multipart/form-data; boundary=dunvale-form-boundaryxx");
}

TEST_F(HtmlFormPostTest, AFileThatCannotBeReadIsNamed) {
  for (const std::filesystem::path& path : {dir / "missing.png", dir}) {
    SCOPED_TRACE(path.string());
    try {
      htmlFormPost("http://h/up", {}, {{"f", path}});
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "cannot read the form file '" + path.string() + "'");
    }
  }
}

}  // namespace
