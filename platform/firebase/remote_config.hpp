#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform::firebase {

// How an asynchronous operation ended.
enum class TaskOutcome { Completed, Faulted, Cancelled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  // UTC milliseconds of the last successful fetch; 0 before one.
  std::int64_t fetchTimeMs = 0;
};

// The remote configuration of the stand-in: a fetch serves StandInSettings::remoteValues
// (from --remote-config) on a worker thread after the settings' delay, and its result
// reaches the caller on the main thread; activation makes the fetched values the ones read.
// Without values, or on a phone that is offline (engine::Reachability), the fetch fails as an
// offline device's does. Main thread.
class RemoteConfig {
 public:
  // `done` runs on the main thread once the fetch ended (never when the settings say the
  // server does not answer). The cache age plays no part: every fetch asks the server.
  static void fetch(std::int64_t cacheAgeMs, std::function<void(TaskOutcome)> done);
  static FetchInfo fetchInfo();
  // Makes the last fetched values active; `done` runs on the main thread the next frame
  // with whether anything changed.
  static void activate(std::function<void(bool changed)> done);

  // Active values; "" / 0 when a key is missing or (for numbers) is not one.
  static std::string getString(const std::string& key);
  static std::int64_t getLong(const std::string& key);
  static double getDouble(const std::string& key);
};

}  // namespace platform::firebase
