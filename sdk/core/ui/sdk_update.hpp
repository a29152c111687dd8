#pragma once

#include "engine/core/component.hpp"

namespace rodove::sdk {

// A marker the SDK's scene carries; it has no fields and does nothing.
class SDKUpdate final : public engine::Component {};

}  // namespace rodove::sdk
