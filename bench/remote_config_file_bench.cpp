// Loading the file of --remote-config: n keys of short texts, from 1,000 to 100,000. The
// time must grow with n about linearly (the complexity row reads N or NlgN, the sorted map
// of values), 100,000 keys well under a second; they once took 6.5 s (N^2), as each key was
// looked up among all the keys read before it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "platform/firebase/remote_config_file.hpp"

namespace {

std::filesystem::path writeFile(int keys) {
  const auto path = std::filesystem::temp_directory_path() /
                    fmt::format("dunvale-remote-bench-{}-{}.json", getpid(), keys);
  std::ofstream out(path);
  out << "{";
  for (int i = 0; i < keys; ++i)
    out << fmt::format("{}\"cf_key_{}\": \"{}\"", i ? ", " : "", i, i % 97);
  out << "}";
  return path;
}

void BM_RemoteConfigFileKeys(benchmark::State& state) {
  const std::filesystem::path path = writeFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto file = platform::firebase::RemoteConfigFile::load(path);
    if (!file.error.empty()) state.SkipWithError(file.error.c_str());
    benchmark::DoNotOptimize(file.values);
  }
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(path);
}
BENCHMARK(BM_RemoteConfigFileKeys)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
