#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/http_request.hpp"

namespace engine {

struct FormField {
  std::string name{};
  std::string value{};
};

struct FormFile {
  std::string field{};
  // Read whole when the request is built; the part is named after its last component.
  std::filesystem::path path{};
};

// A POST of a standard HTML form, its fields in the order given. Without files it is
// "application/x-www-form-urlencoded" ("a=1&b=x%20y"); with files "multipart/form-data", the
// fields first, then each file as a binary part under its field name. Throws
// std::runtime_error naming the file when one cannot be read.
HttpRequest htmlFormPost(std::string url, const std::vector<FormField>& fields,
                         const std::vector<FormFile>& files);

}  // namespace engine
