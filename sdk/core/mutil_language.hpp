#pragma once

namespace rodove::sdk {

// The localisation layer. Its string table is empty in this game; only the start-up call
// stands here yet. Main thread.
class MutilLanguage {
 public:
  static MutilLanguage& Instance();

  // Loads the strings of the current language (none).
  void initRes();
};

}  // namespace rodove::sdk
