#include "engine/assets/content_record.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_cache.hpp"
#include "engine/assets/colour_text.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

// One shared empty object stands in wherever there is no usable document, so node_ always has an
// object to point at and the readers need no null check.
const std::shared_ptr<const Json>& emptyObject() {
  static const std::shared_ptr<const Json> empty = std::make_shared<const Json>(Json::object());
  return empty;
}

bool isNumberList(const Json& v, std::size_t count) {
  return v.is_array() && v.size() == count &&
         std::all_of(v.begin(), v.end(), [](const Json& n) { return n.is_number(); });
}

// A number written with a fraction, such as 3.0, is not an integer here and gives nothing.
// Unsigned values are checked on their own because one above the signed 64-bit range would turn
// negative if read as signed. 3000000000 is over 2147483647, so it gives nothing rather than
// wrapping.
std::optional<int> asInt(const Json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  if (v.is_number_unsigned()) {
    const auto value = v.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  const auto value = v.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::string pairText(float x, float y) {
  return fmt::format("[{}, {}]", x, y);
}

}  // namespace

ContentRecord::ContentRecord() : ContentRecord(emptyObject(), emptyObject().get(), "") {}

// root_ is declared before node_ and so is set first; node_ depends on that order.
ContentRecord::ContentRecord(Json value, std::string source)
    : root_(value.is_object() ? std::make_shared<const Json>(std::move(value)) : emptyObject()),
      node_(root_.get()),
      source_(std::move(source)) {}

// `node` must be an object inside the document that `root` owns, as root_ is what keeps it alive.
ContentRecord::ContentRecord(std::shared_ptr<const Json> root, const Json* node, std::string source)
    : root_(std::move(root)), node_(node), source_(std::move(source)) {}

ContentRecord ContentRecord::load(std::string_view assetPath) {
  auto document = AssetCache::get<Json>(assetPath, [](const std::string& path) {
    std::optional<Json> parsed = Resources::loadJson(path);
    // The null is cached, which is what stops a later load from reading and logging the same file
    // again.
    if (!parsed) return std::shared_ptr<const Json>();
    if (!parsed->is_object()) {
      logError("content " + path + " is not an object; its defaults are taken");
      return std::shared_ptr<const Json>();
    }
    return std::make_shared<const Json>(std::move(*parsed));
  });
  if (!document) document = emptyObject();
  // Taken before the call below, because moving `document` in the same argument list could empty
  // it before get() ran.
  const Json* node = document.get();
  return ContentRecord(std::move(document), node, std::string(assetPath));
}

// A key whose value is JSON null is still found, so it counts as a field of the wrong kind and not
// as a missing one.
const Json* ContentRecord::field(std::string_view key) const {
  const auto it = node_->find(key);
  return it == node_->end() ? nullptr : &*it;
}

bool ContentRecord::empty() const {
  return node_->empty();
}

// Lets the choice template compare text from the header, where the JSON type is only forward
// declared.
const std::string* ContentRecord::textOf(const nlohmann::json& field) {
  return field.is_string() ? &field.get_ref<const std::string&>() : nullptr;
}

bool ContentRecord::has(std::string_view key) const {
  return field(key) != nullptr;
}

void ContentRecord::logWrong(std::string_view key, std::string_view expected,
                             std::string_view defaultTaken) const {
  logError(fmt::format("content {}: \"{}\" should be {}; the default {} is taken", source_, key,
                       expected, defaultTaken));
}

// Looks only at whether the key is there, so it is meant for after a quiet read has given nothing;
// a good field would also be worded as wrong.
std::string ContentRecord::problem(std::string_view key, std::string_view expected) const {
  return has(key) ? fmt::format("\"{}\" should be {}", key, expected)
                  : fmt::format("\"{}\" is missing", key);
}

// Joins names for a log line: two give "square or circle", three give "a, b or c".
std::string ContentRecord::choiceNames(const std::vector<std::string_view>& names) const {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

// The longer source is given to the empty record too, so whatever is logged through it still names
// the full path.
ContentRecord ContentRecord::child(std::string_view key) const {
  const std::string source = source_ + "/" + std::string(key);
  const Json* f = field(key);
  if (f && f->is_object()) return ContentRecord(root_, f, source);
  if (f) logWrong(key, "an object", "(empty)");
  return ContentRecord(emptyObject(), emptyObject().get(), source);
}

std::vector<ContentRecord> ContentRecord::list(std::string_view key) const {
  std::vector<ContentRecord> items;
  const Json* f = field(key);
  if (!f) return items;
  if (!f->is_array()) {
    logWrong(key, "a list", "(none)");
    return items;
  }
  for (std::size_t i = 0; i < f->size(); ++i) {
    // The index is the entry's place in the file, not in the result: if entry 1 is left out, the
    // next one is still named [2].
    const std::string source = fmt::format("{}/{}[{}]", source_, key, i);
    const Json& entry = (*f)[i];
    if (!entry.is_object()) {
      logError("content " + source + " should be an object; left out");
      continue;
    }
    items.push_back(ContentRecord(root_, &entry, source));
  }
  return items;
}

std::vector<std::string> ContentRecord::texts(std::string_view key) const {
  std::vector<std::string> items;
  const Json* f = field(key);
  if (!f) return items;
  if (!f->is_array()) {
    logWrong(key, "a list of texts", "(none)");
    return items;
  }
  for (std::size_t i = 0; i < f->size(); ++i) {
    const Json& entry = (*f)[i];
    if (!entry.is_string()) {
      logError(fmt::format("content {}/{}[{}] should be text; left out", source_, key, i));
      continue;
    }
    items.push_back(entry.get<std::string>());
  }
  return items;
}

// Whole numbers are accepted as well and converted to float.
float ContentRecord::number(std::string_view key, float fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  if (!f->is_number()) {
    logWrong(key, "a number", fmt::format("{}", fallback));
    return fallback;
  }
  return f->get<float>();
}

int ContentRecord::integer(std::string_view key, int fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  const std::optional<int> value = asInt(*f);
  if (!value) {
    logWrong(key, "a whole number", fmt::format("{}", fallback));
    return fallback;
  }
  return *value;
}

// Only JSON true and false count; 0, 1 or "true" in quotes take the fallback.
bool ContentRecord::flag(std::string_view key, bool fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  if (!f->is_boolean()) {
    logWrong(key, "true or false", fallback ? "true" : "false");
    return fallback;
  }
  return f->get<bool>();
}

std::string ContentRecord::text(std::string_view key, std::string_view fallback) const {
  const Json* f = field(key);
  if (!f) return std::string(fallback);
  if (!f->is_string()) {
    logWrong(key, "text", fmt::format("\"{}\"", fallback));
    return std::string(fallback);
  }
  return f->get<std::string>();
}

glm::vec2 ContentRecord::vec2(std::string_view key, glm::vec2 fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  if (!isNumberList(*f, 2)) {
    logWrong(key, "[x, y]", pairText(fallback.x, fallback.y));
    return fallback;
  }
  return {(*f)[0].get<float>(), (*f)[1].get<float>()};
}

glm::vec3 ContentRecord::vec3(std::string_view key, glm::vec3 fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  // The short form is tried first, so the error is logged only when neither length fits.
  if (isNumberList(*f, 2)) return {(*f)[0].get<float>(), (*f)[1].get<float>(), 0.0f};
  if (!isNumberList(*f, 3)) {
    logWrong(key, "[x, y] or [x, y, z]",
             fmt::format("[{}, {}, {}]", fallback.x, fallback.y, fallback.z));
    return fallback;
  }
  return {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>()};
}

glm::vec4 ContentRecord::vec4(std::string_view key, glm::vec4 fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  if (!isNumberList(*f, 4)) {
    logWrong(key, "four numbers",
             fmt::format("[{}, {}, {}, {}]", fallback.x, fallback.y, fallback.z, fallback.w));
    return fallback;
  }
  return {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>(), (*f)[3].get<float>()};
}

// One bad entry rejects the whole list, unlike list() and texts(), which drop just that entry. An
// empty list passes the check and replaces the fallback with no points.
std::vector<glm::vec2> ContentRecord::points(std::string_view key,
                                             std::vector<glm::vec2> fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  const bool ok = f->is_array() && std::all_of(f->begin(), f->end(),
                                               [](const Json& p) { return isNumberList(p, 2); });
  if (!ok) {
    logWrong(key, "a list of [x, y]", fmt::format("({} points)", fallback.size()));
    return fallback;
  }
  std::vector<glm::vec2> out;
  out.reserve(f->size());
  for (const Json& p : *f) out.emplace_back(p[0].get<float>(), p[1].get<float>());
  return out;
}

Color ContentRecord::colour(std::string_view key, Color fallback) const {
  Color colour = fallback;
  if (const Json* f = field(key)) {
    std::optional<Color> parsed;
    if (f->is_string()) parsed = parseColour(f->get_ref<const std::string&>());
    if (parsed) {
      colour = *parsed;
    } else {
      logWrong(key, "a colour \"#RRGGBB\"", colourText(fallback));
    }
  }
  // Read whether or not the colour itself was given, so content can change the alpha alone: for
  // "tint" the field is "tintAlpha". The default is the alpha of the colour chosen above, so a
  // parsed colour does not keep the fallback's alpha. A value of 1.5 is cut to 1.
  colour.a = std::clamp(number(std::string(key) + "Alpha", colour.a), 0.0f, 1.0f);
  return colour;
}

// There are two ways to fall back: text() handles a field that is missing or not text, and the
// lookup here handles a name that is not registered. If the fallback name is not registered
// either, the result is Layers::kDefault, so the index is never negative.
int ContentRecord::layer(std::string_view key, std::string_view fallbackName) const {
  const std::string name = text(key, fallbackName);
  int index = Layers::indexOf(name);
  if (index < 0) {
    logWrong(key, "the name of a layer", fmt::format("\"{}\"", fallbackName));
    index = Layers::indexOf(fallbackName);
  }
  return index < 0 ? Layers::kDefault : index;
}

LayerMask ContentRecord::layerMask(std::string_view key, LayerMask fallback) const {
  const Json* f = field(key);
  if (!f) return fallback;
  if (!f->is_array()) {
    logWrong(key, "a list of layer names", fmt::format("mask {:#x}", fallback));
    return fallback;
  }
  // Starts from nothing rather than from the fallback: an empty list, or one whose names are all
  // unknown, gives mask 0.
  LayerMask mask = 0;
  for (const Json& name : *f) {
    const int index = name.is_string() ? Layers::indexOf(name.get<std::string>()) : -1;
    if (index < 0) {
      // dump() prints any JSON value, so an entry that is not text can be shown too.
      logError(
          fmt::format("content {}: \"{}\" names a layer ({}) that is not one of the game's; "
                      "left out",
                      source_, key, name.dump()));
      continue;
    }
    mask |= Layers::bit(index);
  }
  return mask;
}

// Uses the same range check as integer(), but a missing field and a bad one look alike to the
// caller; problem() tells them apart.
std::optional<int> ContentRecord::findInteger(std::string_view key) const {
  const Json* f = field(key);
  return f ? asInt(*f) : std::nullopt;
}

std::optional<std::string> ContentRecord::findText(std::string_view key) const {
  const Json* f = field(key);
  if (!f || !f->is_string()) return std::nullopt;
  return f->get<std::string>();
}

}  // namespace engine
