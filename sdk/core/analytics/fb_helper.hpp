#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Image;
}

namespace rodove::sdk {

// The answer of a social-network login: status, id, token and display name.
using onLoginFB =
    std::function<void(int status, std::string fbid, std::string fbtoken, std::string disname)>;
// Receives a screenshot.
using TakeScreenShootCallback = std::function<void(const engine::Image& screenshot)>;

// The social-network shell. No social network stands behind it in this system: only its
// single instance lives, kept across scene loads; every operation does nothing.
class FBHelper final : public engine::Component {
 public:
  static constexpr const char* key_public_permission = "publish_to_groups";

  // The registered instance, or null.
  static FBHelper* Instance();

  bool isCallInit = false;
  onLoginFB _callbackLogin;
  bool isGetProfile = false;
  bool flagLogin = false;

  void FacebookGameRequest(const std::string&) {}
  void shareLink(const std::string&) {}
  void shareFeed(const std::string&) {}
  void shareScreenShoot() {}
  void _shareLink(const std::string&) {}
  void _shareFeed(const std::string&) {}
  void _sharescreenshoot(const engine::Image&) {}
  void loginWithReadPermissions(onLoginFB) {}
  void loginWithPublishAction2Step(onLoginFB) {}
  void logEvent(const std::string&) {}
  void logEvent(const std::string&, float) {}
  void logEvent(const std::string&, const std::string&, const std::string&) {}

 protected:
  // The first instance registers itself and stays across scene loads; a later copy destroys
  // itself.
  void awake() override;
  void onDestroy() override;
};

}  // namespace rodove::sdk
