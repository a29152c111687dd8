#pragma once

#include "engine/core/component.hpp"

// One in-world ad billboard, handed out by AdCanvasHelper::GenAd and given back with FreeAd or
// FreeAll. The providers that fill billboards are not built yet, so none is ever handed out.
class BaseAdCanvasObject : public engine::Component {};
