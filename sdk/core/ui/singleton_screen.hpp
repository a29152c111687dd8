#pragma once

#include "sdk/core/ui/base_screen.hpp"
#include "sdk/core/ui/singleton_of.hpp"

namespace GamePlugins {

template <class T>
using SingletonScreen = SingletonOf<T, BaseScreen>;

}  // namespace GamePlugins
