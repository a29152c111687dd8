#include "engine/ui/ui_layout.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_pointer_events.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_safe_area.hpp"
#include "engine/ui/ui_text.hpp"

#ifndef DUNVALE_ASSETS_DIR
#define DUNVALE_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

using nlohmann::json;

// Reads the fields of one node, logging what it cannot use with the node's path.
class NodeReader {
 public:
  NodeReader(const json& node, std::string path, std::string_view source)
      : node_(node), path_(std::move(path)), source_(source) {}

  const json* field(const char* key) const {
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
  }

  void warn(const char* key, std::string_view problem) const {
    logWarning(fmt::format("ui: {}: {}.{}: {}; default kept", source_, path_, key, problem));
  }

  std::optional<glm::vec2> vec2(const char* key) const {
    const json* v = field(key);
    if (!v) return std::nullopt;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
      warn(key, "expected [x, y]");
      return std::nullopt;
    }
    return glm::vec2((*v)[0].get<float>(), (*v)[1].get<float>());
  }

  std::optional<float> number(const char* key) const {
    const json* v = field(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
      warn(key, "expected a number");
      return std::nullopt;
    }
    return v->get<float>();
  }

  std::optional<bool> flag(const char* key) const {
    const json* v = field(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
      warn(key, "expected true or false");
      return std::nullopt;
    }
    return v->get<bool>();
  }

  std::optional<std::string> text(const char* key) const {
    const json* v = field(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
      warn(key, "expected a string");
      return std::nullopt;
    }
    return v->get<std::string>();
  }

  // "#RRGGBB" with an optional "alpha" beside it.
  std::optional<Color> color(const char* key, const char* alphaKey) const {
    std::optional<Color> out;
    if (auto hex = text(key)) {
      const std::string& s = *hex;
      bool ok = s.size() == 7 && s[0] == '#';
      std::uint32_t rgb = 0;
      if (ok) {
        try {
          std::size_t used = 0;
          rgb = static_cast<std::uint32_t>(std::stoul(s.substr(1), &used, 16));
          ok = used == 6;
        } catch (const std::exception&) {
          ok = false;
        }
      }
      if (ok) {
        out = Color::hex(rgb);
      } else {
        warn(key, "expected a colour \"#RRGGBB\"");
      }
    }
    if (auto alpha = number(alphaKey)) {
      if (!out) out = Color::white();
      out->a = std::clamp(*alpha, 0.0f, 1.0f);
    }
    return out;
  }

  NodeReader child(const char* key) const {
    return NodeReader(*field(key), path_ + "." + key, source_);
  }
  const std::string& path() const { return path_; }
  std::string_view source() const { return source_; }

 private:
  const json& node_;
  std::string path_;
  std::string_view source_;
};

void readRect(const NodeReader& in, UiRect& rect) {
  if (const json* anchors = in.field("anchors")) {
    if (anchors->is_array() && anchors->size() == 4 &&
        std::all_of(anchors->begin(), anchors->end(),
                    [](const json& v) { return v.is_number(); })) {
      rect.anchorLow = glm::vec2((*anchors)[0].get<float>(), (*anchors)[1].get<float>());
      rect.anchorHigh = glm::vec2((*anchors)[2].get<float>(), (*anchors)[3].get<float>());
    } else {
      in.warn("anchors", "expected [x0, y0, x1, y1]");
    }
  } else if (auto anchor = in.vec2("anchor")) {
    rect.anchorLow = rect.anchorHigh = *anchor;
  }
  if (auto pivot = in.vec2("pivot")) rect.pivot = *pivot;
  if (auto size = in.vec2("size")) rect.size = *size;
  if (auto offset = in.vec2("offset")) rect.setOffset(*offset);
  if (auto scale = in.vec2("scale")) {
    rect.transform().localScale = glm::vec3(scale->x, scale->y, 1.0f);
  }
}

void readCanvas(const NodeReader& in, GameObject& object) {
  auto& canvas = object.add<UiCanvas>();
  if (auto reference = in.vec2("referenceSize")) canvas.referenceSize = *reference;
  if (auto match = in.number("match")) canvas.match = *match;
  if (auto order = in.number("sortOrder")) canvas.sortOrder = static_cast<int>(*order);
}

void readImage(const NodeReader& in, GameObject& object) {
  auto& image = object.add<UiImage>();
  if (auto color = in.color("color", "alpha")) image.setColor(*color);
  if (auto fill = in.text("fill")) {
    if (*fill == "whole") {
      image.fill = UiImage::Fill::Whole;
    } else if (*fill == "horizontal") {
      image.fill = UiImage::Fill::Horizontal;
    } else if (*fill == "vertical") {
      image.fill = UiImage::Fill::Vertical;
    } else if (*fill == "radial") {
      image.fill = UiImage::Fill::Radial;
    } else {
      in.warn("fill", "expected whole, horizontal, vertical or radial");
    }
  }
  if (auto amount = in.number("fillAmount")) image.fillAmount = *amount;
  if (auto catches = in.flag("catchesPointer")) image.catchesPointer = *catches;
}

void readText(const NodeReader& in, GameObject& object) {
  auto& label = object.add<UiText>();
  if (auto text = in.text("text")) label.text = *text;
  if (auto size = in.number("fontSize")) label.fontSize = *size;
  if (auto color = in.color("color", "alpha")) label.setColor(*color);
  if (auto align = in.text("align")) {
    if (*align == "left") {
      label.align = UiTextAlign::Left;
    } else if (*align == "center") {
      label.align = UiTextAlign::Center;
    } else if (*align == "right") {
      label.align = UiTextAlign::Right;
    } else {
      in.warn("align", "expected left, center or right");
    }
  }
  if (auto catches = in.flag("catchesPointer")) label.catchesPointer = *catches;
}

GameObject* buildNode(Scene& scene, Transform* parent, const json& node, const std::string& path,
                      std::string_view source) {
  if (!node.is_object()) {
    logError(fmt::format("ui: {}: {} is not an object; skipped", source, path));
    return nullptr;
  }
  NodeReader in(node, path, source);
  std::string name = in.text("name").value_or("Node");
  GameObject& object = scene.create(name, parent);
  auto& rect = object.add<UiRect>();
  readRect(in, rect);

  auto section = [&](const char* key, auto&& read) {
    const json* v = in.field(key);
    if (!v) return;
    if (!v->is_object()) {
      in.warn(key, "expected an object");
      return;
    }
    read(in.child(key), object);
  };
  section("canvas", readCanvas);
  section("image", readImage);
  section("text", readText);
  section("button", [](const NodeReader& b, GameObject& o) {
    auto& button = o.add<UiButton>();
    if (auto interactable = b.flag("interactable")) button.interactable = *interactable;
  });
  if (in.flag("pointerEvents").value_or(false)) object.add<UiPointerEvents>();
  if (in.flag("safeArea").value_or(false)) object.add<UiSafeArea>();

  if (const json* children = in.field("children")) {
    if (children->is_array()) {
      for (std::size_t i = 0; i < children->size(); ++i) {
        const json& child = (*children)[i];
        std::string childName =
            child.is_object() && child.contains("name") && child["name"].is_string()
                ? child["name"].get<std::string>()
                : fmt::format("[{}]", i);
        buildNode(scene, &object.transform(), child, path + "/" + childName, source);
      }
    } else {
      in.warn("children", "expected an array");
    }
  }
  // Last, so the children built under it start hidden together with it.
  if (auto active = in.flag("active")) object.setActive(*active);
  return &object;
}

}  // namespace

std::filesystem::path UiLayout::assetsRoot() {
  return std::filesystem::path(DUNVALE_ASSETS_DIR);
}

GameObject* UiLayout::build(Scene& scene, Transform* parent, const json& layout,
                            std::string_view source) {
  std::string root = layout.is_object() && layout.contains("name") && layout["name"].is_string()
                         ? layout["name"].get<std::string>()
                         : std::string("root");
  return buildNode(scene, parent, layout, root, source);
}

GameObject* UiLayout::buildFromAsset(Scene& scene, Transform* parent, std::string_view assetPath) {
  return buildFromFile(scene, parent, assetsRoot() / std::filesystem::path(assetPath));
}

GameObject* UiLayout::buildFromFile(Scene& scene, Transform* parent,
                                    const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    logError(fmt::format("ui: layout file {} not found", file.string()));
    return nullptr;
  }
  json layout = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (layout.is_discarded()) {
    logError(fmt::format("ui: layout file {} is not valid JSON", file.string()));
    return nullptr;
  }
  return build(scene, parent, layout, file.filename().string());
}

}  // namespace engine
