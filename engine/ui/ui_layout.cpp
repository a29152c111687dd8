#include "engine/ui/ui_layout.hpp"

#include "engine/core/transform.hpp"
#include "engine/ui/ui_grid_layout.hpp"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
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

namespace engine {
namespace {

using nlohmann::json;

void readRect(const ContentRecord& in, UiRect& rect) {
  // When both keys are present, "anchors" wins and "anchor" is not read.
  if (in.has("anchors")) {
    // The low corner comes first, then the high one: [0, 0.5, 1, 1] gives low (0, 0.5) and high
    // (1, 1).
    const glm::vec4 anchors = in.vec4("anchors", glm::vec4(rect.anchorLow.x, rect.anchorLow.y,
                                                           rect.anchorHigh.x, rect.anchorHigh.y));
    rect.anchorLow = {anchors.x, anchors.y};
    rect.anchorHigh = {anchors.z, anchors.w};
  } else if (in.has("anchor")) {
    rect.anchorLow = rect.anchorHigh = in.vec2("anchor", rect.anchorLow);
  }
  rect.pivot = in.vec2("pivot", rect.pivot);
  rect.size = in.vec2("size", rect.size);
  // Called only when the key is there, so a layout without an offset leaves the rectangle's
  // position alone.
  if (in.has("offset")) rect.setOffset(in.vec2("offset", glm::vec2(0.0f)));
  // Layouts scale in two dimensions and z is carried over: "scale": [2, 3] on a scale of (1, 1, 1)
  // gives (2, 3, 1).
  const glm::vec3 scale = rect.transform().localScale;
  rect.transform().localScale = glm::vec3(in.vec2("scale", glm::vec2(scale)), scale.z);
}

void readCanvas(const ContentRecord& in, GameObject& object) {
  auto& canvas = object.add<UiCanvas>();
  canvas.referenceSize = in.vec2("referenceSize", canvas.referenceSize);
  canvas.match = in.number("match", canvas.match);
  canvas.sortOrder = in.integer("sortOrder", canvas.sortOrder);
}

void readImage(const ContentRecord& in, GameObject& object) {
  auto& image = object.add<UiImage>();
  image.setColor(in.colour("color", image.color()));
  image.fill = in.choice("fill",
                         {{"whole", UiImage::Fill::Whole},
                          {"horizontal", UiImage::Fill::Horizontal},
                          {"vertical", UiImage::Fill::Vertical},
                          {"radial", UiImage::Fill::Radial}},
                         image.fill);
  image.fillAmount = in.number("fillAmount", image.fillAmount);
  image.catchesPointer = in.flag("catchesPointer", image.catchesPointer);
}

void readText(const ContentRecord& in, GameObject& object) {
  auto& label = object.add<UiText>();
  label.text = in.text("text", label.text);
  label.textKey = in.text("key", label.textKey);
  label.fontSize = in.number("fontSize", label.fontSize);
  label.setColor(in.colour("color", label.color()));
  label.align = in.choice(
      "align",
      {{"left", UiTextAlign::Left}, {"center", UiTextAlign::Center}, {"right", UiTextAlign::Right}},
      label.align);
  label.wrap = in.flag("wrap", label.wrap);
  label.catchesPointer = in.flag("catchesPointer", label.catchesPointer);
}

void readGrid(const ContentRecord& in, GameObject& object) {
  auto& grid = object.add<UiGridLayout>();
  grid.cellSize = in.vec2("cellSize", grid.cellSize);
  grid.spacing = in.vec2("spacing", grid.spacing);
  grid.padding = in.vec2("padding", grid.padding);
  grid.columns = in.integer("columns", grid.columns);
}

// Builds one node and, by calling itself, everything below it. The recursion goes as deep as the
// data is nested.
GameObject* buildNode(Scene& scene, Transform* parent, const ContentRecord& in) {
  GameObject& object = scene.create(in.text("name", "Node"), parent);
  auto& rect = object.add<UiRect>();
  readRect(in, rect);

  // A widget is added when its section is there; a section that is not an object is logged
  // (by child) and adds nothing.
  auto section = [&](const char* key, auto&& read) {
    if (!in.has(key)) return;
    const ContentRecord fields = in.child(key);
    // An empty object is enough: "button": {} adds a button with its defaults, while "button":
    // true adds none.
    if (in.json().at(key).is_object()) read(fields, object);
  };
  section("canvas", readCanvas);
  section("image", readImage);
  section("text", readText);
  section("grid", readGrid);
  section("button", [](const ContentRecord& b, GameObject& o) {
    auto& button = o.add<UiButton>();
    button.interactable = b.flag("interactable", button.interactable);
  });
  // These two take no settings, so they are plain flags beside the sections, and a missing flag
  // counts as false.
  if (in.flag("pointerEvents", false)) object.add<UiPointerEvents>();
  if (in.flag("safeArea", false)) object.add<UiSafeArea>();

  // Children are named in log lines by their path of names.
  for (const ContentRecord& child : in.list("children")) {
    // Uses the same fallback as the object's own name, so the path in a log line matches the names
    // in the scene.
    const std::string name = child.findText("name").value_or("Node");
    // The path grows by one name per level: under the source "menu.json:Main", a child "Play" is
    // reported as "menu.json:Main/Play", and its own children extend that.
    buildNode(scene, &object.transform(), child.named(in.source() + "/" + name));
  }
  // Last, so the children built under it start hidden together with it.
  object.setActive(in.flag("active", object.activeSelf()));
  // Only the root's pointer reaches the caller; the recursive calls above drop theirs.
  return &object;
}

GameObject* buildLayout(Scene& scene, Transform* parent, const ContentRecord& layout) {
  // This fallback serves log lines only: an unnamed root is reported as "root", but its object is
  // called "Node".
  const std::string root = layout.findText("name").value_or("root");
  return buildNode(scene, parent, layout.named(layout.source() + ":" + root));
}

}  // namespace

GameObject* UiLayout::build(Scene& scene, Transform* parent, const json& layout,
                            std::string_view source) {
  // Checked before a record is made from the data, so an array or a number ends here and the scene
  // stays untouched.
  if (!layout.is_object()) {
    logError(fmt::format("content {}: a layout should be an object; nothing is built", source));
    return nullptr;
  }
  return buildLayout(scene, parent, ContentRecord(layout, std::string(source)));
}

GameObject* UiLayout::buildFromAsset(Scene& scene, Transform* parent, std::string_view assetPath) {
  const ContentRecord layout = ContentRecord::load(assetPath);
  if (layout.empty()) return nullptr;  // logged by the load
  // No source is passed along, because the loaded record brings its own name for log lines.
  return buildLayout(scene, parent, layout);
}

GameObject* UiLayout::buildFromFile(Scene& scene, Transform* parent,
                                    const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    logError(fmt::format("ui: layout file {} not found", file.string()));
    return nullptr;
  }
  // With exceptions off, a syntax error comes back as a discarded value instead of a throw, so it
  // has to be tested before the value is used.
  json layout = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (layout.is_discarded()) {
    logError(fmt::format("ui: layout file {} is not valid JSON", file.string()));
    return nullptr;
  }
  // Goes through build because valid JSON can still be an array or a number, which is rejected
  // there. Log lines get the file's name without its folders.
  return build(scene, parent, layout, file.filename().string());
}

}  // namespace engine
