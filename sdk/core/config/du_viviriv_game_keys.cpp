// The game keys, the update check and the promotion parsers of DUViviriv. They join with
// those parts of the SDK; until then they read and apply nothing.
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {

void DUViviriv::checkOvertimePromoClick() {}
void DUViviriv::checkUpdate() {}
void DUViviriv::parserPromo() {}
void DUViviriv::parserUpdateGame() {}
void DUViviriv::parserMoregame() {}
void DUViviriv::parserCfGame() {}

}  // namespace rodove::sdk
