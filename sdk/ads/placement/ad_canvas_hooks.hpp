#pragma once

#include <string>

// The side of the billboard helper that remote configuration sees: the helper object
// (AdCanvasHelper) implements it and registers while it exists, so the configuration's
// billboard keys apply only then (and are tested without the helper). Main thread.
class AdCanvasHooks {
 public:
  AdCanvasHooks();
  AdCanvasHooks(const AdCanvasHooks&) = delete;
  AdCanvasHooks& operator=(const AdCanvasHooks&) = delete;
  virtual ~AdCanvasHooks();

  // The helper in charge (the first one registered), or null.
  static AdCanvasHooks* current();

  // Reads the stored default billboard images again.
  virtual void configDefault() = 0;
  // Rebuilds the provider rotation from a list of provider kinds ("0,1,0").
  virtual void initListAdcanvas(const std::string& datalist) = 0;
  // Rebuilds the video pattern from its list ("0,1").
  virtual void initListVideo(const std::string& datalist) = 0;

 protected:
  // The first helper to register is current() until it goes; a later one is ignored.
  void registerAsCurrent();
};
