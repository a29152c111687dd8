#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace rodove::sdk {

// A promoted game of the promotion list. Main thread.
struct PromoGameOb {
  std::string name;
  // The store package name, which tells games apart.
  std::string pkg;
  // The attribution service's id of the game.
  std::string appid;
  // The "icon" text unchanged: image URLs joined by ",".
  std::string icons;
  // A direct link, used instead of the store page when it has at least 11 characters.
  std::string link;
  std::string des;
  // `icons` split on ",".
  std::vector<std::string> listImgs;
  // The pictures loaded for a tile, in the order of listImgs; a slot is null until its
  // picture arrives.
  std::vector<std::shared_ptr<engine::Sprite>> ListTT;

  // Sets `icons` and rebuilds `listImgs`.
  void setImg(const std::string& dli);
  // Image `idx`, or "" past the end.
  std::string getImg(std::size_t idx) const;
  const std::string& getImgs() const { return icons; }
};

}  // namespace rodove::sdk
