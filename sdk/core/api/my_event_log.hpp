#pragma once

namespace Myapi {

// The kind of an event-log request; its name is the last path segment of the request URL.
enum class MyEventLog {
  login = 0,
  logLevel = 1,
  logResource = 3,
  logSessionMode = 4,
  logAd = 5,
  logDie = 6,
  AdsMaxConversionData = 7,
};

}  // namespace Myapi
