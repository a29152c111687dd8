// The image cache's two costs on the main thread.
//
// BM_ImageCacheHit: a cached 100 x 100 icon asked for again, read from the cache folder and
// decoded in the call that asks. Goal: under 1 ms, so a screen of promotion tiles opens
// within its frame.
//
// BM_FrameWhileADownloadWaits: frames stepped while a picture is being downloaded from a
// local server that answers only after 2 s. The download runs on libcurl's worker, so the
// frames cost what they cost without it; "worst_frame_ms" is the longest frame of the run,
// and "answered" stays 0 since the run ends before the server answers.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "bench/support/headless_engine.hpp"
#include "engine/render/image.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/file_handler.hpp"
#include "sdk/core/cache/image_loader.hpp"

namespace {

using rodove::sdk::DownLoadUtil;
using rodove::sdk::FileHandler;
using rodove::sdk::ImageLoader;

constexpr int kIconSize = 100;
constexpr auto kServerDelay = std::chrono::seconds(2);

std::string iconPng() {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(x ^ y), 255});
    }
  }
  return *engine::Image::fromRgba(kIconSize, kIconSize, rgba)->encodePng();
}

// A server on 127.0.0.1 whose one picture comes only after kServerDelay.
class LateServer {
 public:
  LateServer() {
    server_.Get("/late.png", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(kServerDelay);
      res.set_content(iconPng(), "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LateServer() {
    while (!server_.is_running()) std::this_thread::yield();
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

void BM_ImageCacheHit(benchmark::State& state) {
  bench_support::HeadlessEngine eng;
  ImageLoader::CreateInScene(eng.scene());
  const std::string url = "https://cdn.test/icon.png";
  DownLoadUtil::checkDirecCache();
  if (!FileHandler::writeBytes(DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(url, 1),
                               iconPng())) {
    state.SkipWithError("cannot write the cached icon");
    return;
  }
  int answered = 0;
  for (auto _ : state) {
    ImageLoader::loadImageTexture(url, kIconSize, kIconSize, [&](auto texture) {
      answered += texture ? 1 : 0;
      benchmark::DoNotOptimize(texture);
    });
  }
  if (answered != state.iterations()) state.SkipWithError("a cache hit was not answered");
}
BENCHMARK(BM_ImageCacheHit)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileADownloadWaits(benchmark::State& state) {
  LateServer server;
  bench_support::HeadlessEngine eng;
  ImageLoader::CreateInScene(eng.scene());
  int answered = 0;
  ImageLoader::loadImageTexture(server.url("/late.png"), kIconSize, kIconSize,
                                [&](auto) { ++answered; });
  double worstMs = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    eng.engine().step(1.0 / 60.0);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
    worstMs = std::max(worstMs, took.count());
  }
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["answered"] = answered;
}
// A second of frames, all inside the server's 2 s.
BENCHMARK(BM_FrameWhileADownloadWaits)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
