#pragma once

class BillboardSurface;

// One ad face of a billboard: the face the SDK fills, and the maker's default face behind it
// (may be absent). A provider's billboard may keep more about a face in a derived record.
struct BaseAdInfo {
  virtual ~BaseAdInfo() = default;

  BillboardSurface* mesh = nullptr;
  BillboardSurface* defaultMesh = nullptr;
  bool isLoadDefault = false;
  bool isAdLoaded = false;
};
