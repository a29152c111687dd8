#include "platform/firebase/analytics_log_file.hpp"

#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "engine/storage/data_files.hpp"

namespace platform::firebase {
namespace {

// Whether the last line was refused, whichever writer tried it: a full disk refuses every
// event, and a line for each would bury the log.
bool& stopped() {
  static bool value = false;
  static const bool registered = engine::Statics::onReset([] { value = false; });
  (void)registered;
  return value;
}

}  // namespace

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path dataFolder, std::uintmax_t maxBytes)
    : dataFolder_(std::move(dataFolder)), maxBytes_(maxBytes) {}

bool AnalyticsLogFile::append(std::string_view line) const {
  // The line feed counts too.
  rotateIfFull(line.size() + 1);
  const std::optional<std::string> failure =
      engine::DataFiles(dataFolder_).tryAppendLine(kFileName, line);
  if (failure && !stopped()) {
    engine::logError("firebase stand-in: analytics writing stopped: " + *failure +
                     "; events are dropped until a line can be written again");
  } else if (!failure && stopped()) {
    engine::logInfo("firebase stand-in: analytics writing resumed: lines reach " +
                    (dataFolder_ / kFileName).string() + " again");
  }
  stopped() = failure.has_value();
  return !failure;
}

void AnalyticsLogFile::rotateIfFull(std::uintmax_t incoming) const {
  const std::filesystem::path current = dataFolder_ / kFileName;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(current, ec);
  // A missing file is simply empty; an empty file is never rotated, so one line longer than
  // the limit still gets written.
  if (ec || size == 0 || size + incoming <= maxBytes_) return;
  std::filesystem::rename(current, dataFolder_ / kRotatedFileName, ec);
  if (ec) {
    engine::logError("firebase stand-in: cannot rotate " + current.string() + ": " + ec.message() +
                     "; the file keeps growing");
  }
}

}  // namespace platform::firebase
