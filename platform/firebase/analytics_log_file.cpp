#include "platform/firebase/analytics_log_file.hpp"

#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/data_files.hpp"

namespace platform::firebase {

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path dataFolder, std::uintmax_t maxBytes)
    : dataFolder_(std::move(dataFolder)), maxBytes_(maxBytes) {}

bool AnalyticsLogFile::append(std::string_view line) const {
  // The line feed counts too.
  rotateIfFull(line.size() + 1);
  return engine::DataFiles(dataFolder_).appendLine(kFileName, line);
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
