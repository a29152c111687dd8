// The SDK's JSON reader against nlohmann's ordered parser on the same texts: one the size
// of a remote configuration (a few tens of KB) and one of a few MB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "sdk/core/json/json_decoder.hpp"

namespace {

// A remote configuration as the SDK receives it, pretty-printed: per-country ad sections
// (steps, caps, floors, ad-unit ids), promotion entries with links and texts, game keys.
std::string makeConfig(int countries, int promos) {
  std::mt19937 random(42);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto adId = [&] {
    return fmt::format("ca-app-pub-{:016d}/{:010d}", random() % 10000000000000000ULL,
                       random() % 1000000000U);
  };
  static const char* kCodes[] = {"vn", "th", "id", "us", "gb", "de", "fr", "br", "in", "jp",
                                 "kr", "ru", "mx", "es", "it", "ph", "my", "tr", "pl", "ca"};
  std::string out = "{\n  \"ads_region_android\": {\n";
  for (int c = 0; c < countries; ++c) {
    std::string name = c == 0 ? "default" : "";
    for (int k = 0, n = 1 + pick(4); c != 0 && k < n; ++k) {
      if (k) name += ',';
      name += kCodes[pick(20)];
    }
    out += fmt::format("    \"{}\": {{\n", name);
    out += fmt::format(
        "      \"full_show_step\": \"{},{},{},{}\", \"full_deltatime\": {}, \"full_totalofday\": "
        "{},\n",
        pick(5), pick(5), pick(5), pick(5), 20 + pick(60), 10 + pick(90));
    out += fmt::format(
        "      \"gift_deltatime\": {}, \"open_ad_show\": {}, \"full_rate\": {:.3f}, \"banner\": "
        "{},\n",
        pick(30), pick(2) ? "true" : "false", random() / 4294967296.0, pick(3));
    for (const char* format : {"cf_banner", "cf_full", "cf_gift"}) {
      out += fmt::format("      \"{}\": {{\"idx_high_priority\": {}, \"list\": \"", format,
                         pick(3) - 1);
      for (int i = 0; i < 6; ++i) out += fmt::format("{}{};{:.2f}", i ? "#" : "", adId(), 0.5 * i);
      out += "\"},\n";
    }
    out += "      \"level_range\": [";
    for (int i = 0; i < 12; ++i) out += fmt::format("{}{}", i ? ", " : "", pick(200));
    out += "],\n      \"special_step\": [";
    for (int i = 0; i < 3; ++i) {
      out += fmt::format("{}{{\"lv_start\": {}, \"lv_end\": {}, \"step\": \"{},{}\"}}",
                         i ? ", " : "", pick(50), 50 + pick(50), pick(4), pick(4));
    }
    out += "]\n    }";
    out += c + 1 < countries ? ",\n" : "\n";
  }
  out += "  },\n  \"cf_game_promo_android\": [\n";
  for (int p = 0; p < promos; ++p) {
    out += fmt::format(
        "    {{\"id\": {}, \"package\": \"com.rodove.game{}\", \"name\": \"Dunvale "
        "\\u2694 Legends {}\", \"icon\": \"https://cdn.example.com/promo/{}/icon_512.png\", "
        "\"link\": \"https://play.google.com/store/apps/details?id=com.rodove.game{}&referrer="
        "utm_source%3Dpromo\", \"rate\": {:.4f}, \"countries\": [\"vn\", \"th\", \"us\"], "
        "\"desc\": \"Fight bosses, upgrade weapons and win coins every day!\", \"new\": {}}}",
        p, p, p, p, p, random() / 4294967296.0, pick(2) ? "true" : "false");
    out += p + 1 < promos ? ",\n" : "\n";
  }
  out +=
      "  ],\n  \"time_splash_scr\": 6, \"ver_update\": 1204, \"msg_update\": \"A new version is "
      "ready.\", \"cf_banner_collapse_flags\": {\"home\": 1, \"play\": 0, \"result\": 1}\n}\n";
  return out;
}

const std::string& configText() {
  static const std::string text = makeConfig(24, 40);
  return text;
}

const std::string& largeText() {
  static const std::string text = makeConfig(2500, 4000);
  return text;
}

void decodeWithReader(benchmark::State& state, const std::string& text) {
  engine::Log::setPrinting(false);
  for (auto _ : state) {
    MyJson::JsonDecoder decoder;
    MyJson::JsonValue value = decoder.Decode(text);
    if (!decoder.errorMessage.empty()) state.SkipWithError(decoder.errorMessage.c_str());
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["kB"] = static_cast<double>(text.size()) / 1024.0;
}

void decodeWithNlohmann(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["kB"] = static_cast<double>(text.size()) / 1024.0;
}

void BM_JsonDecoder_Config(benchmark::State& state) {
  decodeWithReader(state, configText());
}
void BM_Nlohmann_Config(benchmark::State& state) {
  decodeWithNlohmann(state, configText());
}
void BM_JsonDecoder_Large(benchmark::State& state) {
  decodeWithReader(state, largeText());
}
void BM_Nlohmann_Large(benchmark::State& state) {
  decodeWithNlohmann(state, largeText());
}

BENCHMARK(BM_JsonDecoder_Config)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nlohmann_Config)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonDecoder_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_Large)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
