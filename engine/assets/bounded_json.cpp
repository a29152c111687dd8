#include "engine/assets/bounded_json.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t::Container;

// Builds the tree from the parser's events. The ordered object looks a name up by walking
// its members, which made an object of n members take n^2 steps; each open object keeps an
// index of its names instead.
class TreeBuilder {
 public:
  bool null() { return put(Json(nullptr)); }
  bool boolean(bool value) { return put(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return put(Json(value)); }
  bool string(Json::string_t& value) { return put(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool key(Json::string_t& name) {
    open_.back().name = std::move(name);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
    error_ = std::string("is not JSON: ") + e.what();
    return false;
  }

  BoundedJson result() {
    BoundedJson out;
    if (!error_.empty()) {
      out.error = std::move(error_);
    } else {
      out.value = std::move(root_);
    }
    return out;
  }

 private:
  struct Open {
    Json value;
    std::string name;  // of the member being read, in an object
    std::unordered_map<std::string, std::size_t> positions;
  };

  bool open(Json container) {
    if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      error_ = "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    open_.push_back(Open{std::move(container), {}, {}});
    return true;
  }

  bool close() {
    Json done = std::move(open_.back().value);
    open_.pop_back();
    return put(std::move(done));
  }

  bool put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Open& parent = open_.back();
    if (parent.value.is_array()) {
      parent.value.push_back(std::move(value));
      return true;
    }
    auto& members = static_cast<Members&>(parent.value.get_ref<Json::object_t&>());
    const auto [at, fresh] = parent.positions.try_emplace(parent.name, members.size());
    if (fresh) {
      members.emplace_back(std::move(parent.name), std::move(value));
    } else {
      members[at->second].second = std::move(value);
    }
    return true;
  }

  std::vector<Open> open_;
  Json root_;
  std::string error_;
};

}  // namespace

BoundedJson parseBoundedJson(std::string_view text) {
  TreeBuilder builder;
  Json::sax_parse(text, &builder);
  return builder.result();
}

}  // namespace engine
