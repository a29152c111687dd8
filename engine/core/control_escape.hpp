#pragma once

#include <string>
#include <string_view>

namespace engine {

// Texts from outside (bytes of a file, a remote member name, an attribution campaign) may
// hold line feeds or terminal escapes; written raw they would forge log lines or move the
// cursor. Returns `text` with each control character (below 0x20, and 0x7F) written out as
// \n, \r, \t or \xNN, and each backslash doubled so an outside \n stays told apart; every
// other byte is kept, so "a\nb" becomes the four characters a\nb.
std::string escapeControls(std::string_view text);

}  // namespace engine
