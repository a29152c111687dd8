/*
 * Builds a SkeletonData from JSON in dependency order: bones, then the slots that hang on them,
 * then the skins that change slots, then the animations that move bones. Names are checked and
 * turned into indices while reading, so users of the result can index directly. A mistake throws
 * inside the reader, and fromText turns it into a log line and a null result, so a half-read
 * skeleton does not get out. load puts the asset cache in front of the same path.
 */
#include "engine/anim/skeleton_data.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_cache.hpp"
#include "engine/assets/colour_text.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

namespace engine {

using json = nlohmann::json;

// Turns the JSON form into SkeletonData; throws std::runtime_error naming what is wrong.
class SkeletonReader {
 public:
  static std::shared_ptr<SkeletonData> read(const json& root);

 private:
  // Being noreturn lets a function such as color() end in a call to fail() without a return value.
  [[noreturn]] static void fail(const std::string& what) { throw std::runtime_error(what); }

  // A missing key and an explicit null both give the fallback, while a wrong type throws. find()
  // on a value that is not an object also finds nothing, so a bone written as the number 5 fails
  // later for having no name.
  static float number(const json& o, const char* key, float fallback) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return fallback;
    if (!it->is_number()) fail(std::string("\"") + key + "\" must be a number");
    return it->get<float>();
  }

  static std::string text(const json& o, const char* key, const std::string& fallback = {}) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return fallback;
    if (!it->is_string()) fail(std::string("\"") + key + "\" must be a string");
    return it->get<std::string>();
  }

  // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
  static Color color(const json& v) {
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      // The length is checked before any character is read, so the indexing below stays inside the
      // string.
      if (s.size() != 7 && s.size() != 9) fail("colour \"" + s + "\" is not #RRGGBB[AA]");
      if (s[0] != '#') fail("colour \"" + s + "\" must start with #");
      float channel[4] = {1, 1, 1, 1};
      // Seven characters give three passes and nine give four; without the fourth, alpha keeps its
      // initial 1. The pair "80" becomes 8 * 16 + 0 = 128, or about 0.502.
      for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = hexDigit(s[1 + i * 2]);
        const int lo = hexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) fail("colour \"" + s + "\" has a bad digit");
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      return Color{channel[0], channel[1], channel[2], channel[3]};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
      float channel[4] = {1, 1, 1, 1};
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) fail("colour channels must be numbers");
        // Numbers outside 0..1 are pulled into range instead of rejected.
        channel[i] = std::clamp(v[i].get<float>(), 0.0f, 1.0f);
      }
      return Color{channel[0], channel[1], channel[2], channel[3]};
    }
    fail("a colour must be \"#RRGGBB[AA]\" or an array of 3 or 4 numbers");
  }

  // The bone is passed in because its length is the default for the shape's length: a capsule on a
  // bone of length 0.4 spans the whole bone unless the content says otherwise. The shape is
  // required, since a missing one reads as an empty name and fails below.
  static SkeletonData::Attachment attachment(const json& a, const SkeletonData::Bone& bone) {
    using Kind = SkeletonData::ShapeKind;
    SkeletonData::Attachment out;
    const std::string shape = text(a, "shape");
    if (shape == "capsule") {
      out.shape = Kind::Capsule;
    } else if (shape == "rect") {
      out.shape = Kind::Rect;
    } else if (shape == "circle") {
      out.shape = Kind::Circle;
    } else {
      fail("unknown shape \"" + shape + "\"");
    }
    out.x = number(a, "x", 0.0f);
    out.y = number(a, "y", 0.0f);
    out.rotation = number(a, "rotation", 0.0f);
    out.length = number(a, "length", bone.length);
    out.radius = number(a, "radius", 0.0f);
    out.width = number(a, "width", 0.0f);
    out.height = number(a, "height", 0.0f);
    if (out.radius < 0 || out.width < 0 || out.height < 0) fail("shape sizes must not be < 0");
    // A null colour does not count as missing here: it reaches color() and fails.
    if (auto c = a.find("color"); c != a.end()) out.color = color(*c);
    return out;
  }
};

std::shared_ptr<SkeletonData> SkeletonReader::read(const json& root) {
  auto d = std::make_shared<SkeletonData>();
  // Must come before the value() calls, which throw the JSON library's own less helpful error on
  // anything but an object.
  if (!root.is_object()) fail("the top level must be an object");

  const json& bones = root.value("bones", json::array());
  if (!bones.is_array() || bones.empty()) fail("\"bones\" must be a non-empty array");
  for (const json& b : bones) {
    SkeletonData::Bone bone;
    bone.name = text(b, "name");
    if (bone.name.empty()) fail("a bone has no name");
    // Names are the keys used by parents, slots and animations, so a duplicate would make the
    // second bone unreachable by name.
    if (d->boneIndex(bone.name) >= 0) fail("bone \"" + bone.name + "\" twice");
    if (const std::string parent = text(b, "parent"); !parent.empty()) {
      bone.parent = d->boneIndex(parent);
      // The bone itself is not in the list yet, so this also rejects a bone that names itself and
      // rules out cycles. Parents therefore come before children, and one forward pass can compute
      // world transforms. A bone without a parent keeps -1 and is a root.
      if (bone.parent < 0)
        fail("bone \"" + bone.name + "\": parent \"" + parent + "\" must come first");
    }
    bone.x = number(b, "x", 0.0f);
    bone.y = number(b, "y", 0.0f);
    bone.rotation = number(b, "rotation", 0.0f);
    bone.length = number(b, "length", 0.0f);
    bone.scaleX = number(b, "scaleX", 1.0f);
    bone.scaleY = number(b, "scaleY", 1.0f);
    d->bones_.push_back(std::move(bone));
  }

  // Searches the slots read so far and gives -1 when there is no match. The index is also the
  // slot's place in the draw order.
  auto slotIndex = [&](const std::string& name) {
    for (std::size_t i = 0; i < d->slots_.size(); ++i) {
      if (d->slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
  };

  for (const json& s : root.value("slots", json::array())) {
    SkeletonData::Slot slot;
    slot.name = text(s, "name");
    if (slot.name.empty()) fail("a slot has no name");
    if (slotIndex(slot.name) >= 0) fail("slot \"" + slot.name + "\" twice");
    const std::string bone = text(s, "bone");
    slot.bone = d->boneIndex(bone);
    if (slot.bone < 0) fail("slot \"" + slot.name + "\": no bone \"" + bone + "\"");
    if (auto a = s.find("attachment"); a != s.end() && !a->is_null()) {
      slot.attachment = attachment(*a, d->bones_[static_cast<std::size_t>(slot.bone)]);
    }
    d->slots_.push_back(std::move(slot));
  }

  const json& skins = root.value("skins", json::object());
  if (!skins.is_object()) fail("\"skins\" must be an object of skins by name");
  for (const auto& [name, entries] : skins.items()) {
    SkeletonData::Skin skin;
    skin.name = name;
    if (!entries.is_object()) fail("skin \"" + name + "\" must be an object of slots");
    for (const auto& [slotName, change] : entries.items()) {
      const int si = slotIndex(slotName);
      if (si < 0) fail("skin \"" + name + "\": no slot \"" + slotName + "\"");
      const auto& slot = d->slots_[static_cast<std::size_t>(si)];
      SkeletonData::SkinSlot ss;
      // There are three cases: no key keeps the slot's own attachment, null replaces it with
      // nothing, and an object replaces it with a new shape. The flag is what tells the first two
      // apart.
      if (auto a = change.find("attachment"); a != change.end()) {
        ss.replacesAttachment = true;
        if (!a->is_null())
          ss.attachment = attachment(*a, d->bones_[static_cast<std::size_t>(slot.bone)]);
      }
      if (auto c = change.find("color"); c != change.end()) ss.color = color(*c);
      skin.slots.emplace(si, std::move(ss));
    }
    d->skins_.push_back(std::move(skin));
  }
  d->defaultSkin_ = text(root, "defaultSkin");
  // Can be checked only now that the skins are in. An empty name is allowed and means that no skin
  // is preselected.
  if (!d->defaultSkin_.empty() && !d->skin(d->defaultSkin_)) {
    fail("no default skin \"" + d->defaultSkin_ + "\"");
  }

  const json& animations = root.value("animations", json::object());
  if (!animations.is_object()) fail("\"animations\" must be an object of animations by name");
  for (const auto& [name, a] : animations.items()) {
    SkeletonData::Animation anim;
    anim.name = name;
    anim.duration = number(a, "duration", 1.0f);
    // Playback wraps time with fmod by the duration, which would give NaN for zero. The negated
    // test would reject NaN too.
    if (!(anim.duration > 0.0f)) fail("animation \"" + name + "\": duration must be > 0");
    // Held in a named variable because items() refers to the object it is called on; called on the
    // temporary from value(), it would be left dangling.
    const json boneTracks = a.value("bones", json::object());
    for (const auto& [boneName, tracks] : boneTracks.items()) {
      SkeletonData::BoneTimeline tl;
      tl.bone = d->boneIndex(boneName);
      if (tl.bone < 0) fail("animation \"" + name + "\": no bone \"" + boneName + "\"");
      for (const json& k : tracks.value("rotate", json::array())) {
        tl.rotate.push_back({number(k, "time", 0.0f), number(k, "angle", 0.0f)});
      }
      for (const json& k : tracks.value("translate", json::array())) {
        tl.translate.push_back(
            {number(k, "time", 0.0f), number(k, "x", 0.0f), number(k, "y", 0.0f)});
      }
      // Keys may be written in any order but are kept by time. The sort is stable, so keys with
      // equal times stay in the order of the file.
      std::stable_sort(tl.rotate.begin(), tl.rotate.end(),
                       [](const auto& l, const auto& r) { return l.time < r.time; });
      std::stable_sort(tl.translate.begin(), tl.translate.end(),
                       [](const auto& l, const auto& r) { return l.time < r.time; });
      anim.timelines.push_back(std::move(tl));
    }
    d->animations_.emplace(name, std::move(anim));
  }
  return d;
}

// A linear search that gives -1 when the name is unknown. The reader also calls it while bones are
// still being added, so there it answers for the bones read so far.
int SkeletonData::boneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The pointer goes into this object's storage, so a caller must keep the SkeletonData alive while
// using it.
const SkeletonData::Skin* SkeletonData::skin(std::string_view name) const {
  for (const auto& s : skins_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

// Names come out in the map's sorted order, not in the order of the file.
std::vector<std::string> SkeletonData::animationNames() const {
  std::vector<std::string> names;
  for (const auto& [name, a] : animations_) names.push_back(name);
  return names;
}

std::shared_ptr<const SkeletonData> SkeletonData::fromText(const std::string& text,
                                                           const std::string& origin) {
  // The last argument turns parse exceptions off, so bad text comes back as a discarded value,
  // tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    logError("skeleton " + origin + ": not valid JSON");
    return nullptr;
  }
  // Besides fail(), this catches the JSON library's exceptions, such as value() being called on a
  // bone track that is not an object.
  try {
    return SkeletonReader::read(root);
  } catch (const std::exception& e) {
    logError("skeleton " + origin + ": " + e.what());
    return nullptr;
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& assetPath) {
  return AssetCache::get<SkeletonData>(assetPath, [](const std::string& path) {
    auto text = Resources::loadText(path);
    // The path doubles as the origin, so log lines name the file at fault.
    return text ? fromText(*text, path) : nullptr;
  });
}

}  // namespace engine
