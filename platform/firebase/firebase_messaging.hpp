#pragma once

#include <map>
#include <string>

#include "engine/core/event.hpp"

namespace platform::firebase {

struct RemoteMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

// Push messaging of the stand-in. Turning token registration on starts messaging: the token
// of StandInSettings then arrives on a messaging thread, as on a phone, unless the phone is
// offline. Handlers run on that
// thread and must only hand the work over to the main thread.
class FirebaseMessaging {
 public:
  static engine::SyncEvent<std::string>& TokenReceived();
  static engine::SyncEvent<RemoteMessage>& MessageReceived();
  // Main thread.
  static void setTokenRegistrationOnInitEnabled(bool on);
};

}  // namespace platform::firebase
