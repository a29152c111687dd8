#pragma once

#include <string>

namespace rodove::sdk {

// The commands of the maker's own app-open ad plugin.
class MyAdsOpenIF {
 public:
  virtual ~MyAdsOpenIF() = default;
  virtual void load(const std::string& path, bool isCache) = 0;
  // Whether the ad started.
  virtual bool show(const std::string& path, int flagBtNo, int isFull) = 0;
  virtual void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull) = 0;
};

}  // namespace rodove::sdk
