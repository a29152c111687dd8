#pragma once

#include "sdk/core/ui/base_popup.hpp"
#include "sdk/core/ui/singleton_of.hpp"

namespace GamePlugins {

template <class T>
using SingletonPopup = SingletonOf<T, BasePopup>;

}  // namespace GamePlugins
