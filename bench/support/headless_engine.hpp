#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/host/services.hpp"

namespace bench_support {

// A headless engine with its standard services over a fresh temporary data folder, removed
// again with the engine. Only errors are printed, so the figures stay readable.
class HeadlessEngine {
 public:
  explicit HeadlessEngine(const engine::ServiceOptions& services = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dunvale-bench-XXXXXX");
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    engine::Log::setPrintLevel(engine::LogLevel::Error);
    engine::EngineOptions options;
    options.headless = true;
    options.dataPath = dir_;
    engine_ = std::make_unique<engine::Engine>(options);
    engine::installServices(*engine_, services);
  }
  ~HeadlessEngine() {
    engine_->quit();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench_support
