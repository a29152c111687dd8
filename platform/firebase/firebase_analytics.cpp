/*
 * Turns analytics events and user properties into JSON records and appends them, one line each, to
 * a log file in the engine's data folder. Both public calls take the same path: a readiness gate,
 * a record stamped with the wall clock, then one serialiser that writes the line. Nothing is
 * queued here, so a refused call is lost and its caller learns that from the false result.
 */
#include "platform/firebase/firebase_analytics.hpp"

#include <cmath>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "platform/firebase/analytics_log_file.hpp"
#include "platform/firebase/firebase_app.hpp"

namespace platform::firebase {
namespace {

// The engine must exist as well as the app, because write asks the running engine for its data
// folder.
bool ready(std::string_view what, std::string_view name) {
  if (FirebaseApp::defaultExists() && engine::Engine::exists()) return true;
  engine::logWarning("firebase stand-in: analytics is not initialised; " + std::string(what) +
                     " '" + std::string(name) + "' dropped");
  return false;
}

// Without the finite check, dump would write such a number as null.
nlohmann::ordered_json valueOf(const AnalyticsParameter& param) {
  if (const auto* text = std::get_if<std::string>(&param.value)) return *text;
  const double number = std::get<double>(param.value);
  // JSON has no infinity or NaN; keep the line readable and say what it was.
  if (!std::isfinite(number)) return std::to_string(number);
  return number;
}

// With an indent of -1 the dump stays on one line, and line feeds inside texts are escaped, which
// keeps one record per line.
bool write(const nlohmann::ordered_json& record) {
  // Texts that are not UTF-8 are written with replacement characters rather than dropped.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return AnalyticsLogFile(engine::Engine::current().dataPath()).append(line);
}

}  // namespace

bool FirebaseAnalytics::logEvent(std::string_view name,
                                 const std::vector<AnalyticsParameter>& params) {
  if (!ready("event", name)) return false;
  // An ordered object keeps insertion order, so time comes first in the line.
  nlohmann::ordered_json record;
  record["time"] = engine::WallClock::current().utcMilliseconds();
  record["event"] = std::string(name);
  // Made an object up front, so an event without parameters writes {} and not null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // When a name occurs twice, the later value wins.
  for (const AnalyticsParameter& param : params) values[param.name] = valueOf(param);
  record["params"] = std::move(values);
  return write(record);
}

bool FirebaseAnalytics::setUserProperty(std::string_view name, std::string_view value) {
  if (!ready("user property", name)) return false;
  nlohmann::ordered_json record;
  record["time"] = engine::WallClock::current().utcMilliseconds();
  record["user_property"] = std::string(name);
  record["value"] = std::string(value);
  return write(record);
}

}  // namespace platform::firebase
