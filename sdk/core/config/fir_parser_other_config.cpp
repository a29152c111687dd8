#include "sdk/core/config/fir_parser_other_config.hpp"

#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/config/remote_json.hpp"
#include "sdk/core/prefs/prefs_util.hpp"

namespace rodove::sdk {

void FIRParserOtherConfig::parserInGameConfig() {
  if (const auto value = RemoteJson::number("cf_game_mode")) GameKeys::kGameMode.set(*value);
  if (const auto value = RemoteJson::number("cf_type_game_lose")) {
    GameKeys::kTypeGameLose.set(*value);
  }
  if (const auto value = RemoteJson::number("showAdAfterLevel")) {
    PrefsUtil::showAdAfterLevel(*value);
  }
  if (const auto value = RemoteJson::number("showAdBeforeLevel")) {
    PrefsUtil::showAdBeforeLevel(*value);
  }
}

}  // namespace rodove::sdk
