#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A file a user names on the command line, read whole but only when it is a regular file of
// at most `maxBytes`: "/dev/zero" would fill the memory and a FIFO would block the start for
// ever. The open does not wait for a writer, so a FIFO is refused at once.
struct BoundedFileRead {
  // The bytes; unset when the file was refused or could not be read.
  std::optional<std::string> bytes;
  // Why not, in a few words: "No such file or directory", "not a regular file", "larger
  // than 16 MiB". Empty when read.
  std::string error;
};

BoundedFileRead readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace engine
