#pragma once

#include <string>
#include <vector>

#include "sdk/ads/placement/ad_canvas_hooks.hpp"

namespace ads_fakes {

// A billboard helper side that records what the configuration calls on it; registered while
// it lives.
class FakeAdCanvasHooks : public AdCanvasHooks {
 public:
  FakeAdCanvasHooks() { registerAsCurrent(); }

  std::vector<std::string> calls;

  void configDefault() override { calls.push_back("configDefault"); }
  void initListAdcanvas(const std::string& datalist) override {
    calls.push_back("initListAdcanvas " + datalist);
  }
  void initListVideo(const std::string& datalist) override {
    calls.push_back("initListVideo " + datalist);
  }
};

}  // namespace ads_fakes
