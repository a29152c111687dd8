// The SDK's JSON reader against its peers on the same texts: a remote configuration
// (about 50 KB), 5 MB of numbers, 5 MB of strings and the humanoid skeleton asset. The
// peers are RapidJSON's strict DOM with the reader's guarantees (full-precision numbers,
// validated UTF-8), simdjson's DOM and nlohmann's ordered parser. RapidJSON and simdjson
// are optional: without them their rows are missing. The table at the end gives each
// text's time against RapidJSON's (at most 1.0 is the goal).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#if DUNVALE_HAVE_RAPIDJSON
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#endif
#if DUNVALE_HAVE_SIMDJSON
#include <simdjson.h>
#endif

#include "engine/assets/resources.hpp"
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

// A list of rows of numbers as measurements and tables hold them: integers, fixed-point
// values, full-precision doubles and exponents, with a few negative.
const std::string& numbersText() {
  static const std::string text = [] {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::string out = "[\n";
    for (int row = 0; out.size() < 5'000'000; ++row) {
      out += row ? ",\n  [" : "  [";
      for (int i = 0; i < 16; ++i) {
        if (i) out += ", ";
        double sign = random() % 5 == 0 ? -1.0 : 1.0;
        switch (random() % 4) {
          case 0:
            out += fmt::format("{}", static_cast<long long>(random() % 100000) - 500);
            break;
          case 1:
            out += fmt::format("{:.3f}", sign * unit(random) * 1000.0);
            break;
          case 2:
            out += fmt::format("{}", sign * unit(random));  // shortest round-trip form
            break;
          default:
            out += fmt::format("{:e}", sign * unit(random) * 1e30);
            break;
        }
      }
      out += ']';
    }
    out += "\n]\n";
    return out;
  }();
  return text;
}

// A list of records of strings: names, sentences, links, and a share with escapes and
// non-ASCII characters (raw and escaped).
const std::string& stringsText() {
  static const std::string text = [] {
    std::mt19937 random(11);
    static const char* kWords[] = {"sword", "bear",   "archer", "level", "coins", "shield",
                                   "demon", "castle", "arrow",  "gold",  "skin",  "boss"};
    auto sentence = [&](int words) {
      std::string s;
      for (int w = 0; w < words; ++w) {
        if (w) s += ' ';
        s += kWords[random() % 12];
      }
      return s;
    };
    std::string out = "[\n";
    for (int row = 0; out.size() < 5'000'000; ++row) {
      out += row ? ",\n" : "";
      out += fmt::format(
          "  {{\"id\": \"item_{:06d}\", \"title\": \"{}\", \"text\": \"{}\", \"link\": "
          "\"https://cdn.example.com/{}/{}.png\"",
          row, sentence(2 + static_cast<int>(random() % 3)),
          sentence(8 + static_cast<int>(random() % 24)), sentence(1), row);
      switch (row % 4) {
        case 0:
          out += ", \"note\": \"Line one\\nLine two\\t\\\"quoted\\\" \\u00e9t\\u00e9 \\\\ end\"";
          break;
        case 1:
          out += ", \"note\": \"Épée légendaire — ⚔ дракон 龍 🐉 forged\"";
          break;
        default:
          break;
      }
      out += '}';
    }
    out += "\n]\n";
    return out;
  }();
  return text;
}

const std::string& skeletonText() {
  static const std::string text = [] {
    std::ifstream file(engine::Resources::assetsDir() / "skeletons" / "humanoid.json",
                       std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  return text;
}

void setBytes(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["kB"] = static_cast<double>(text.size()) / 1024.0;
}

// A decoder and a tree per text, as the SDK's callers decode. From the second decode on, the
// tree reuses the memory the thread kept from the one freed before it, as any program that
// decodes again and again does.
void decodeWithReader(benchmark::State& state, const std::string& text) {
  engine::Log::setPrinting(false);
  for (auto _ : state) {
    MyJson::JsonDecoder decoder;
    MyJson::JsonValue value = decoder.Decode(text);
    if (!decoder.errorMessage.empty()) state.SkipWithError(decoder.errorMessage.c_str());
    benchmark::DoNotOptimize(value);
  }
  setBytes(state, text);
}

void decodeWithNlohmann(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  setBytes(state, text);
}

#if DUNVALE_HAVE_RAPIDJSON
void decodeWithRapidJson(benchmark::State& state, const std::string& text) {
  constexpr unsigned kStrict =
      rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag;
  for (auto _ : state) {
    rapidjson::Document document;
    document.Parse<kStrict>(text.data(), text.size());
    if (document.HasParseError()) {
      state.SkipWithError(rapidjson::GetParseError_En(document.GetParseError()));
    }
    benchmark::DoNotOptimize(document);
  }
  setBytes(state, text);
}
#endif

#if DUNVALE_HAVE_SIMDJSON
void decodeWithSimdjson(benchmark::State& state, const std::string& text) {
  // simdjson reads from a padded copy and keeps its parser's buffers between texts, as a
  // program using it would.
  simdjson::padded_string padded(text);
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson");
    benchmark::DoNotOptimize(root);
  }
  setBytes(state, text);
}
#endif

struct Text {
  const char* name;
  const std::string& (*text)();
};
const Text kTexts[] = {
    {"Config", configText},
    {"Numbers", numbersText},
    {"Strings", stringsText},
    {"Skeleton", skeletonText},
};

void registerAll() {
  struct Peer {
    const char* name;
    void (*run)(benchmark::State&, const std::string&);
  };
  const Peer peers[] = {
    {"JsonDecoder", decodeWithReader},
#if DUNVALE_HAVE_RAPIDJSON
    {"RapidJson", decodeWithRapidJson},
#endif
#if DUNVALE_HAVE_SIMDJSON
    {"Simdjson", decodeWithSimdjson},
#endif
    {"Nlohmann", decodeWithNlohmann},
  };
  for (const Text& text : kTexts) {
    bool large = text.text().size() > 1'000'000;
    for (const Peer& peer : peers) {
      auto* bench = benchmark::RegisterBenchmark(
          fmt::format("BM_{}_{}", peer.name, text.name).c_str(),
          [run = peer.run, make = text.text](benchmark::State& state) { run(state, make()); });
      bench->Unit(large ? benchmark::kMillisecond : benchmark::kMicrosecond);
      if (large) bench->MinTime(0.3);
    }
  }
}

// The console table as usual, then each text's reader time over RapidJSON's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, the median stands for the benchmark.
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Text& text : kTexts) {
      auto reader = times_.find(fmt::format("BM_JsonDecoder_{}", text.name));
      auto rapid = times_.find(fmt::format("BM_RapidJson_{}", text.name));
      auto simd = times_.find(fmt::format("BM_Simdjson_{}", text.name));
      if (reader == times_.end() || rapid == times_.end()) continue;
      std::printf("JsonDecoder / RapidJSON %-8s %5.2f", text.name, reader->second / rapid->second);
      if (simd != times_.end()) std::printf("   / simdjson %5.2f", reader->second / simd->second);
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerAll();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
