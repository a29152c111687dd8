#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rodove::sdk {

// The kinds of value the key-value store keeps.
enum class PrefsKind { Int, Float, String };

// Every stored key of the program, as the PrefsKey and PrefsKeyFamily declarations (see
// prefs_key.hpp) registered them when the program started: key (or key prefix), kind and
// default. A key is declared once; a second declaration of it with another kind or default
// is a programmer error, refused and kept in conflicts(), which the suite checks is empty.
// Any thread.
class PrefsRegistry {
 public:
  struct Entry {
    std::string key;  // the whole key, or the prefix of a family
    PrefsKind kind = PrefsKind::Int;
    std::string defaultText;  // the default as text: 1, 0.5, "Base"
    bool family = false;      // keys made of this prefix and a name
  };

  // Registers a declaration; false (and kept in conflicts()) when the key was declared
  // before with another kind, default or form. Declaring the same thing again is allowed.
  static bool declare(Entry entry);
  // In order of declaring.
  static std::vector<Entry> entries();
  // The declaration of a whole key, else of the family with the longest prefix of it; null
  // when none has.
  static const Entry* find(std::string_view key);
  // Declarations refused, each as a line naming both.
  static std::vector<std::string> conflicts();

  static const char* kindName(PrefsKind kind);
};

}  // namespace rodove::sdk
