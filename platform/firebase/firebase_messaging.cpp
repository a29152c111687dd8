#include "platform/firebase/firebase_messaging.hpp"

#include "engine/core/statics.hpp"
#include "engine/net/reachability.hpp"
#include "platform/firebase/stand_in_settings.hpp"
#include "platform/firebase/stand_in_workers.hpp"

namespace platform::firebase {
namespace {

struct Events {
  engine::SyncEvent<std::string> token;
  engine::SyncEvent<RemoteMessage> message;
};

Events& events() {
  static Events e;
  static const bool registered = engine::Statics::onReset([] {
    e.token.clear();
    e.message.clear();
  });
  (void)registered;
  return e;
}

}  // namespace

engine::SyncEvent<std::string>& FirebaseMessaging::TokenReceived() {
  return events().token;
}

engine::SyncEvent<RemoteMessage>& FirebaseMessaging::MessageReceived() {
  return events().message;
}

void FirebaseMessaging::setTokenRegistrationOnInitEnabled(bool on) {
  const std::string token = StandInSettings::current().messagingToken;
  // An offline phone cannot register with the messaging server: no token arrives.
  if (!on || token.empty() || !engine::Reachability::isReachable()) return;
  StandInWorkers::runAwaited([token](std::stop_token stop) {
    if (!stop.stop_requested()) events().token.raise(token);
  });
}

}  // namespace platform::firebase
