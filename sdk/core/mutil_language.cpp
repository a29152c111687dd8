/*
 * Keeps one instance for the whole run; its start-up call only writes a log line.
 */
#include "sdk/core/mutil_language.hpp"

#include "engine/core/log.hpp"

namespace rodove::sdk {

MutilLanguage& MutilLanguage::Instance() {
  static MutilLanguage instance;
  return instance;
}

void MutilLanguage::initRes() {
  engine::logDebug("mysdk: mutil lang initRes 0");
}

}  // namespace rodove::sdk
