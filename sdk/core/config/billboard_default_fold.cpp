#include "sdk/core/config/billboard_default_fold.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "sdk/core/config/remote_json.hpp"

namespace rodove::sdk {
namespace {

constexpr std::size_t kMinLinkLength = 6;
constexpr const char* kSeparators = "#;";

const MyJson::JsonValue& member(const MyJson::JsonMap& element, std::string_view name) {
  const MyJson::JsonValue* value = element.find(name);
  if (!value)
    throw std::runtime_error("adcanvas_df_v1_android: an element lacks " + std::string(name));
  return *value;
}

}  // namespace

std::optional<std::string> BillboardDefaultFold::fold(const MyJson::JsonList& elements) {
  std::string folded;
  for (const MyJson::JsonValue& value : elements) {
    const MyJson::JsonMap& element = RemoteJson::toObject(value, "adcanvas_df_v1_android");
    const std::string img = RemoteJson::toText(member(element, "img"), "img");
    const MyJson::JsonValue& linkValue = member(element, "link");
    if (!linkValue.isString()) throw std::runtime_error("adcanvas_df_v1_android: link not a text");
    const std::string link(linkValue.asString());
    if (img.find_first_of(kSeparators) != std::string::npos ||
        link.find_first_of(kSeparators) != std::string::npos) {
      engine::logWarning(
          "mysdk: fir adcanvas refuses a default image or link holding '#' or "
          "';': " +
          img + " " + link);
      return std::nullopt;
    }
    if (!folded.empty()) folded += "#";
    folded += img;
    if (link.size() >= kMinLinkLength) folded += ";" + link;
  }
  return folded;
}

}  // namespace rodove::sdk
