#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/content_record.hpp"
#include "engine/core/log.hpp"

namespace engine {

// The builders of the kinds of one family of content (weapons, projectiles, mobs, bosses),
// by the name a record gives under "class": the one list of the kinds there are, so a new
// kind is one line of its table.
//
//   const ContentKinds<WeaponBuilder> kWeaponKinds("weapon", {
//       {"Melee", buildMelee}, {"Bow", buildBow}, ...});
//   if (const WeaponBuilder* build = kWeaponKinds.find(record)) (*build)(...);
template <class Build>
class ContentKinds {
 public:
  ContentKinds(std::string what, std::initializer_list<std::pair<const char*, Build>> kinds)
      : what_(std::move(what)) {
    for (const auto& [name, build] : kinds) kinds_.emplace_back(name, build);
  }

  // The builder of the kind the record names under `key`; null, logged with the record's
  // file and the kinds there are, when it names none of them.
  const Build* find(const ContentRecord& record, std::string_view key = "class") const {
    const std::string name = record.text(key, "");
    for (const auto& [kind, build] : kinds_) {
      if (kind == name) return &build;
    }
    std::string known;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
      known += (i == 0 ? "" : i + 1 == kinds_.size() ? " or " : ", ") + kinds_[i].first;
    }
    logError("content " + record.source() + ": no " + what_ + " class '" + name + "' (one of " +
             known + ")");
    return nullptr;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& kind : kinds_) out.push_back(kind.first);
    return out;
  }

 private:
  std::string what_;
  std::vector<std::pair<std::string, Build>> kinds_;
};

}  // namespace engine
