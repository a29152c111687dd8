#include "platform/firebase/firebase_app.hpp"

#include "engine/core/statics.hpp"

namespace platform::firebase {
namespace {

bool& created() {
  static bool value = false;
  static const bool registered = engine::Statics::onReset([] { value = false; });
  (void)registered;
  return value;
}

}  // namespace

void FirebaseApp::createDefault() {
  created() = true;
}

bool FirebaseApp::defaultExists() {
  return created();
}

}  // namespace platform::firebase
