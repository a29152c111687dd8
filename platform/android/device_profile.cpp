#include "platform/android/device_profile.hpp"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

#include "engine/assets/bounded_json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/bounded_file.hpp"

namespace platform::android {
namespace {

// An answer later than this is as good as none; a larger delay is most likely a typo.
constexpr std::int64_t kMaxAnswerDelayMs = 600000;
constexpr std::int64_t kMaxMemoryMb = 1 << 20;
constexpr std::int64_t kMaxScreenSide = 16384;
// The in-game ad SDKs scripted by name under "adNetworks".
const char* const kPlacementSdks[] = {"odeeo", "gadsme", "adverty"};
// The ad plugins scripted by name under "adNetworks", with their network type ids.
struct NamedPlugin {
  const char* name;
  int type;
};
const NamedPlugin kNamedPlugins[] = {{"admob", kAdmobType},
                                     {"admobLow", kAdmobLowType},
                                     {"mytarget", kMyTargetType},
                                     {"yandex", kYandexType},
                                     {"ironsource", kIronSourceType}};

// Gives 0 when the system does not report a figure. The product is taken in 64 bits because long
// can be 32 bits wide: 2,097,152 pages of 4096 bytes make 8192 MB.
int machineMemoryMb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

struct Slot {
  std::mutex mutex;
  std::optional<DeviceProfile> profile;  // guarded by mutex
};

// A reset only empties the slot; the next current() then builds the defaults again.
Slot& slot() {
  static Slot s;
  static const bool registered = engine::Statics::onReset([] {
    std::lock_guard lock(s.mutex);
    s.profile.reset();
  });
  (void)registered;
  return s;
}

// Reads the keys of one profile object, failing on the first value of the wrong kind.
class Reader {
 public:
  Reader(const nlohmann::ordered_json& object, const std::string& source)
      : object_(object), source_(source) {}

  bool text(const char* key, std::string& out) {
    const nlohmann::ordered_json* v = find(key);
    if (!v) return true;
    if (!v->is_string()) return wrong(key, "a text");
    out = v->get<std::string>();
    return true;
  }
  bool flag(const char* key, bool& out) {
    const nlohmann::ordered_json* v = find(key);
    if (!v) return true;
    if (!v->is_boolean()) return wrong(key, "true or false");
    out = v->get<bool>();
    return true;
  }
  bool flag(const char* key, std::optional<bool>& out) {
    bool value = false;
    if (!find(key)) return true;
    if (!flag(key, value)) return false;
    out = value;
    return true;
  }
  bool whole(const char* key, int& out, std::int64_t min, std::int64_t max, const char* what) {
    const nlohmann::ordered_json* v = find(key);
    if (!v) return true;
    if (!v->is_number_integer()) return wrong(key, what);
    const auto n = v->get<std::int64_t>();
    if (n < min || n > max) return wrong(key, what);
    out = static_cast<int>(n);
    return true;
  }
  bool dpi(std::optional<float>& out) {
    const nlohmann::ordered_json* v = find("dpi");
    if (!v) return true;
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0.0) {
      return wrong("dpi", "a number of 0 or more");
    }
    out = v->get<float>();
    return true;
  }
  bool screen(std::optional<DeviceScreen>& out) {
    const nlohmann::ordered_json* v = find("screen");
    if (!v) return true;
    const char* what = "{\"width\": W, \"height\": H} with whole numbers from 1 up";
    if (!v->is_object()) return wrong("screen", what);
    DeviceScreen s;
    for (auto [key, side] : {std::pair{"width", &s.width}, std::pair{"height", &s.height}}) {
      auto it = v->find(key);
      if (it == v->end() || !it->is_number_integer()) return wrong("screen", what);
      const auto n = it->get<std::int64_t>();
      if (n < 1 || n > kMaxScreenSide) return wrong("screen", what);
      *side = static_cast<int>(n);
    }
    out = s;
    return true;
  }
  bool consent(ConsentAnswer& out) {
    const nlohmann::ordered_json* v = find("consent");
    if (!v) return true;
    static const std::pair<const char*, ConsentAnswer> kAnswers[] = {
        {"granted", ConsentAnswer::Granted},
        {"refused", ConsentAnswer::Refused},
        {"never", ConsentAnswer::Never},
    };
    const auto* answer = pick(*v, kAnswers);
    if (!answer) return wrong("consent", "one of granted, refused or never");
    out = *answer;
    return true;
  }
  // "adNetworks": {"<type id>" or "admob", "admobLow", "mytarget", "ironsource": {"fill": "ok",
  // "latencyMs": 300, "show": "closes", "showSeconds": 5, "reward": true, "paid": {"precision":
  // 1, "currency": "USD", "micros": 1500}}, ..., "odeeo": {"fill": "ok", "latencyMs": 2000,
  // "playMs": 6000}, "gadsme": {...}, "adverty": {...}}, every key of an entry optional. A named
  // plugin's entry starts from the plugin's test ad (testAdScript), a type id's from
  // AdNetworkScript.
  bool adNetworks(std::map<int, AdNetworkScript>& out,
                  std::map<std::string, PlacementAdScript>& placements) {
    const nlohmann::ordered_json* v = find("adNetworks");
    if (!v) return true;
    const char* what =
        "an object of network type ids (or \"admob\", \"admobLow\", \"mytarget\", \"ironsource\", "
        "\"odeeo\", \"gadsme\", \"adverty\") to their answers";
    if (!v->is_object()) return wrong("adNetworks", what);
    for (const auto& [id, entry] : v->items()) {
      if (isPlacementSdk(id)) {
        if (!entry.is_object()) return wrong("adNetworks", what);
        PlacementAdScript script;
        if (!placementAd(entry, script)) return false;
        placements[id] = script;
        continue;
      }
      int type = -1;
      AdNetworkScript script;
      if (const int* named = namedPlugin(id)) {
        type = *named;
        script = testAdScript();
      } else {
        const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), type);
        if (ec != std::errc() || end != id.data() + id.size()) type = -1;
      }
      if (type < 0 || !entry.is_object()) return wrong("adNetworks", what);
      if (!adNetwork(entry, script)) return false;
      out[type] = script;
    }
    return true;
  }
  bool attribution(std::string& out) {
    const nlohmann::ordered_json* v = find("attribution");
    if (!v) return true;
    if (!v->is_object()) return wrong("attribution", "an object of conversion data");
    out = v->dump();
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // The type id of an ad plugin scripted by name; null for another name.
  static const int* namedPlugin(const std::string& name) {
    for (const NamedPlugin& plugin : kNamedPlugins) {
      if (name == plugin.name) return &plugin.type;
    }
    return nullptr;
  }
  static bool isPlacementSdk(const std::string& name) {
    for (const char* known : kPlacementSdks) {
      if (name == known) return true;
    }
    return false;
  }
  bool placementAd(const nlohmann::ordered_json& entry, PlacementAdScript& script) {
    for (const auto& [key, value] : entry.items()) {
      if (key == "fill") {
        if (!value.is_string() || (value != "ok" && value != "never")) {
          return wrong("adNetworks", "a \"fill\" of ok or never for an in-game ad SDK");
        }
        script.fills = value == "ok";
      } else if (key == "latencyMs" || key == "playMs") {
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > kMaxAnswerDelayMs) {
          return wrong("adNetworks",
                       "a \"latencyMs\" or \"playMs\" of whole milliseconds "
                       "from 0 to 600000");
        }
        (key == "latencyMs" ? script.latencyMs : script.playMs) = value.get<int>();
      } else {
        engine::logWarning("device profile " + source_ + ": unknown in-game ad SDK key \"" + key +
                           "\" ignored");
      }
    }
    return true;
  }

  static constexpr std::pair<const char*, LoadAnswer> kFills[] = {
      {"ok", LoadAnswer::Ok},     {"fail", LoadAnswer::Fail},   {"wait", LoadAnswer::OkWait},
      {"late", LoadAnswer::Late}, {"never", LoadAnswer::Never},
  };
  static constexpr const char* kFillWhat =
      "a \"fill\" of ok, fail, wait, late or never, a share from 0 to 1, or an object of "
      "\"full\", \"gift\" and \"banner\" to lists of those names";

  // "fill": one answer for every format, a share of loads that fill, or per format a list of
  // the first loads' answers.
  bool fill(const nlohmann::ordered_json& value, AdNetworkScript& script) {
    if (value.is_number()) {
      const double share = value.get<double>();
      if (!(share >= 0.0 && share <= 1.0)) return wrong("adNetworks", kFillWhat);
      script.fullLoad = script.giftLoad = script.bannerLoad = LoadAnswer::Ok;
      script.fillShare = share;
      return true;
    }
    if (value.is_object()) {
      for (const auto& [format, list] : value.items()) {
        std::vector<LoadAnswer>* out = format == "full"     ? &script.fullScript
                                       : format == "gift"   ? &script.giftScript
                                       : format == "banner" ? &script.bannerScript
                                                            : nullptr;
        if (!out || !list.is_array()) return wrong("adNetworks", kFillWhat);
        for (const auto& item : list) {
          const LoadAnswer* answer = pick(item, kFills);
          if (!answer) return wrong("adNetworks", kFillWhat);
          out->push_back(*answer);
        }
      }
      return true;
    }
    const LoadAnswer* answer = pick(value, kFills);
    if (!answer) return wrong("adNetworks", kFillWhat);
    script.fullLoad = script.giftLoad = script.bannerLoad = *answer;
    return true;
  }

  // "paid": {"precision": whole, "currency": text, "micros": whole from 0}, each optional.
  bool paid(const nlohmann::ordered_json& value, AdNetworkScript& script) {
    const char* what =
        "a \"paid\" of {\"precision\": whole, \"currency\": text, \"micros\": whole from 0}";
    if (!value.is_object()) return wrong("adNetworks", what);
    for (const auto& [key, part] : value.items()) {
      if (key == "precision" && part.is_number_integer() &&
          part.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
          part.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
        script.paidPrecision = part.get<int>();
      } else if (key == "currency" && part.is_string()) {
        script.paidCurrency = part.get<std::string>();
      } else if (key == "micros" && part.is_number_integer() && part.get<std::int64_t>() >= 0) {
        script.paidValueMicros = part.get<std::int64_t>();
      } else {
        return wrong("adNetworks", what);
      }
    }
    return true;
  }
  bool adNetwork(const nlohmann::ordered_json& entry, AdNetworkScript& script) {
    static const std::pair<const char*, ShowAnswer> kShows[] = {
        {"closes", ShowAnswer::Closes},
        {"staysOpen", ShowAnswer::StaysOpen},
        {"fails", ShowAnswer::Fails},
        {"refused", ShowAnswer::Refused},
    };
    for (const auto& [key, value] : entry.items()) {
      if (key == "fill") {
        if (!fill(value, script)) return false;
      } else if (key == "show") {
        const auto* show = pick(value, kShows);
        if (!show) {
          return wrong("adNetworks", "a \"show\" of closes, staysOpen, fails or refused");
        }
        script.fullShow = script.giftShow = *show;
      } else if (key == "showSeconds") {
        if (!value.is_number() || !(value.get<double>() >= 0.0) ||
            value.get<double>() > kMaxAnswerDelayMs / 1000.0) {
          return wrong("adNetworks", "a \"showSeconds\" of seconds from 0 to 600");
        }
        script.showSeconds = value.get<float>();
      } else if (key == "reward") {
        if (!value.is_boolean()) return wrong("adNetworks", "a \"reward\" of true or false");
        script.rewardEarned = value.get<bool>();
      } else if (key == "latencyMs") {
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > kMaxAnswerDelayMs) {
          return wrong("adNetworks", "a \"latencyMs\" of whole milliseconds from 0 to 600000");
        }
        script.latencyMs = value.get<int>();
      } else if (key == "paidValueMicros") {
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0) {
          return wrong("adNetworks", "a \"paidValueMicros\" of whole micros from 0 up");
        }
        script.paidValueMicros = value.get<std::int64_t>();
      } else if (key == "paid") {
        if (!paid(value, script)) return false;
      } else {
        engine::logWarning("device profile " + source_ + ": unknown ad network key \"" + key +
                           "\" ignored");
      }
    }
    return true;
  }
  template <class T, std::size_t N>
  static const T* pick(const nlohmann::ordered_json& value,
                       const std::pair<const char*, T> (&names)[N]) {
    if (!value.is_string()) return nullptr;
    for (const auto& [name, answer] : names) {
      if (value.get<std::string>() == name) return &answer;
    }
    return nullptr;
  }

  const nlohmann::ordered_json* find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  bool wrong(const char* key, const char* what) {
    error_ = "device profile " + source_ + ": \"" + key + "\" must be " + what;
    return false;
  }

  const nlohmann::ordered_json& object_;
  const std::string& source_;
  std::string error_;
};

const char* const kKnownKeys[] = {"country",       "language", "advertisingId", "limitedTracking",
                                  "memoryMB",      "dpi",      "screen",        "online",
                                  "answerDelayMs", "answers",  "buildVersion",  "attribution",
                                  "adNetworks",    "consent",  "consentString"};

}  // namespace

DeviceProfile DeviceProfile::defaults() {
  DeviceProfile p;
  p.memoryMB = machineMemoryMb();
  return p;
}

DeviceProfile DeviceProfile::current() {
  Slot& s = slot();
  std::lock_guard lock(s.mutex);
  // The defaults are kept once built, so the machine's memory is not measured again on each call.
  if (!s.profile) s.profile = defaults();
  return *s.profile;
}

void DeviceProfile::install(DeviceProfile profile) {
  Slot& s = slot();
  std::lock_guard lock(s.mutex);
  s.profile = std::move(profile);
}

PlacementAdScript DeviceProfile::placementAd(const std::string& name) const {
  const auto found = placementAds.find(name);
  return found == placementAds.end() ? PlacementAdScript{} : found->second;
}

std::string DeviceProfile::consentRecord() const {
  if (!consentString.empty()) return consentString;
  return consent == ConsentAnswer::Refused ? kRefusedRecord : kGrantedRecord;
}

void DeviceProfile::applyToScreen() const {
  if (screen) engine::Screen::setSize(screen->width, screen->height);
  if (dpi) engine::Screen::setDpi(*dpi);
}

DeviceProfileLoad parseDeviceProfile(std::string_view text, const std::string& source) {
  DeviceProfileLoad result;
  engine::BoundedJson json = engine::parseBoundedJson(text);
  if (!json.value) {
    result.error = "device profile " + source + " " + json.error;
    return result;
  }
  const nlohmann::ordered_json& root = *json.value;
  if (!root.is_object()) {
    result.error = "device profile " + source + " must be a JSON object of settings";
    return result;
  }
  for (const auto& [key, value] : root.items()) {
    bool known = false;
    for (const char* k : kKnownKeys) known = known || key == k;
    if (!known) {
      engine::logWarning("device profile " + source + ": unknown key \"" + key + "\" ignored");
    }
  }
  DeviceProfile p = DeviceProfile::defaults();
  Reader r(root, source);
  const bool ok =
      r.text("country", p.country) && r.text("language", p.language) &&
      r.text("advertisingId", p.advertisingId) && r.flag("limitedTracking", p.limitedTracking) &&
      r.consent(p.consent) && r.text("consentString", p.consentString) &&
      r.whole("memoryMB", p.memoryMB, 0, kMaxMemoryMb, "a whole number of MB from 0 up") &&
      r.dpi(p.dpi) && r.screen(p.screen) && r.flag("online", p.online) &&
      r.whole("answerDelayMs", p.answerDelayMs, 0, kMaxAnswerDelayMs,
              "a whole number of milliseconds from 0 to 600000") &&
      r.flag("answers", p.answers) &&
      r.whole("buildVersion", p.buildVersion, 1, 1000, "a whole Android SDK level from 1 up") &&
      r.attribution(p.attribution) && r.adNetworks(p.adNetworks, p.placementAds);
  if (!ok) {
    result.error = r.error();
    return result;
  }
  result.profile = std::move(p);
  return result;
}

DeviceProfileLoad loadDeviceProfile(const std::filesystem::path& file) {
  engine::BoundedFileRead read = engine::readBoundedFile(file, engine::kMaxJsonFileBytes);
  if (!read.bytes) {
    DeviceProfileLoad result;
    result.error = "device profile " + file.string() + " cannot be read: " + read.error;
    return result;
  }
  return parseDeviceProfile(*read.bytes, file.string());
}

}  // namespace platform::android
