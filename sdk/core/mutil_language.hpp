#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/core/format_text.hpp"
#include "sdk/core/state_cap_text.hpp"

namespace engine {
class UiText;
}

namespace rodove::sdk {

class TextMutil;

// The localisation layer. Each key is looked up in the current language's strings, and a key
// without one gives the default it is asked with; this game ships no string table, so every
// label keeps the text its layout gives it. Main thread.
class MutilLanguage {
 public:
  static constexpr const char* langDefault = "default";
  static constexpr bool isConvertCountryCode2Lang = false;
  // The text that means "leave the label as it is".
  static constexpr const char* kKeepText = "0d0o";

  // Made on first use; gone when the engine shuts down.
  static MutilLanguage& Instance();

  // The strings of the current language, by key; this game loads none.
  std::map<std::string, std::string> dicStringCurr;
  // Languages whose script would want another font; nothing reads it.
  std::vector<std::string> listCountryChangeFont{"vi", "th", "ja", "ko"};
  // The language of the device's country, as GameHelper hears the country.
  std::string languageCode4mutil;
  // The texts that have started and not been destroyed, in the order they started.
  std::vector<TextMutil*> listTxt;
  bool isChangeFont = false;

  // Would load the strings of the current language; there are none.
  void initRes();
  void reInitRes();
  // Stores the language, reloads and sets every registered text again.
  void setLang(const std::string& lang);

  // The string of `key`, else `defaulttxt`.
  std::string getStringWithKeyNormal(const std::string& key, const std::string& defaulttxt) const;
  // The same, capitalised by `stateCap`.
  std::string getStringWithKey(const std::string& key, StateCapText stateCap,
                               FormatText stateFormat, const std::string& obFormat,
                               const std::string& defaulttxt) const;
  // Sets the label to `defaulttxt` unless that is kKeepText; a null label is skipped.
  void setText(engine::UiText* textui, const std::string& defaulttxt) const;
  // Sets the label to the string of `key`, else to `defaulttxt` as setText does.
  void setTextWithKey(engine::UiText* textui, const std::string& key,
                      const std::string& defaulttxt) const;
};

}  // namespace rodove::sdk
