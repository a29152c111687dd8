#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/routine.hpp"
#include "sdk/ads/placement/base_ad_canvas.hpp"

// A provider whose billboard clicks may open a link: while a click may be opening one, the
// app-open ads stay blocked, so coming back from the link shows none. Blocked at the click;
// allowed again 3.5 s later when no link opened, or 0.35 s after the return from a link that
// did (the application paused meanwhile). The waits are real time. Main thread.
class BillboardClickGuard : public BaseAdCanvas {
 public:
  // Real seconds.
  static constexpr double kNoLinkSeconds = 3.5;
  static constexpr double kBackFromLinkSeconds = 0.35;
  // A press and its release are a click within this many screen pixels on each axis and
  // within this many ms.
  static constexpr float kClickSlopPixels = 10.0f;
  static constexpr std::int64_t kClickMaxMs = 2000;

  // A click is in progress; stateClick 1 while its link may still open.
  bool clicking = false;
  int stateClick = 0;
  // Where and when (ms of SdkUtil::CurrentTimeMilis) the press fell.
  glm::vec2 posClick{0.0f};
  std::int64_t tClickDown = 0;

  // The click happened: the analytics event "Gadsme_onclick", then the block, when bit 0 of
  // "cf_adcanvas_click" is set and the platform facade exists.
  void onclickGadsme();

 protected:
  // "gadsme" or "adverty", in the guard's log lines.
  virtual const char* guardName() const = 0;
  void onApplicationPause(bool paused) override;

 private:
  engine::Routine releaseWhenNoLink();
  engine::Routine releaseAfterReturn();
  void allowOpenAds(bool allow);
};
