#include "sdk/core/promo/promo_game_ob.hpp"

namespace rodove::sdk {

void PromoGameOb::setImg(const std::string& dli) {
  icons = dli;
  listImgs.clear();
  std::size_t from = 0;
  while (from <= icons.size()) {
    const std::size_t end = std::min(icons.find(',', from), icons.size());
    listImgs.push_back(icons.substr(from, end - from));
    from = end + 1;
  }
}

std::string PromoGameOb::getImg(std::size_t idx) const {
  return idx < listImgs.size() ? listImgs[idx] : std::string();
}

}  // namespace rodove::sdk
