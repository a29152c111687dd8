#pragma once

namespace rodove::sdk {

enum class AD_BANNER_POS { TOP = 0, BOTTOM = 1, CENTER = 2, TOPDOWN = 3 };

enum class App_Open_ad_Orien { Orien_Portraid = 0, Orien_Landscape = 1 };

// A legacy network enum; the registry keys adapters by their numeric type id instead.
enum class AD_TYPE {
  TYPE_ADMODE = 0,
  TYPE_FB = 1,
  TYPE_IRON = 2,
  TYPE_VIDEONET = 3,
  TYPE_START = 4
};

}  // namespace rodove::sdk
