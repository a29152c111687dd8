#include "sdk/core/config/default_id_adapters.hpp"

namespace rodove::sdk {

// The facade's adapter fields join with the mediation core; until then no adapter takes a
// default id (each is skipped with a debug line).
AdsBase* DefaultIdAdapters::admob() {
  return nullptr;
}

AdsBase* DefaultIdAdapters::max() {
  return nullptr;
}

AdsBase* DefaultIdAdapters::iron() {
  return nullptr;
}

}  // namespace rodove::sdk
