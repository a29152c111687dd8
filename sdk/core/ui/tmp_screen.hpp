#pragma once

#include "sdk/core/ui/singleton_screen.hpp"

namespace GamePlugins {

// The template screen a new SDK screen starts from; it adds nothing to its base.
class TmpScreen final : public SingletonScreen<TmpScreen> {};

}  // namespace GamePlugins
