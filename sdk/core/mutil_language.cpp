#include "sdk/core/mutil_language.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/text_mutil.hpp"

namespace rodove::sdk {
namespace {

const PrefsKey<std::string> kSetLang{"mem_set_lang", ""};

char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string allOf(std::string text, char (*change)(char)) {
  std::transform(text.begin(), text.end(), text.begin(), change);
  return text;
}

std::string firstUpper(std::string text) {
  if (!text.empty()) text[0] = upper(text[0]);
  return text;
}

}  // namespace

MutilLanguage& MutilLanguage::Instance() {
  static std::optional<MutilLanguage> instance;
  static const bool registered = engine::Statics::onReset([] { instance.reset(); });
  (void)registered;
  if (!instance) instance.emplace();
  return *instance;
}

void MutilLanguage::initRes() {
  engine::logDebug("mysdk: mutil lang initRes 0");
}

void MutilLanguage::reInitRes() {
  engine::logDebug("mysdk: mutil lang reInitRes 0");
}

void MutilLanguage::setLang(const std::string& lang) {
  kSetLang.set(lang);
  initRes();
  // A text may leave the list while it is set (a label destroying another); walk a copy.
  const std::vector<TextMutil*> texts = listTxt;
  for (TextMutil* text : texts) text->setText();
}

std::string MutilLanguage::getStringWithKeyNormal(const std::string& key,
                                                  const std::string& defaulttxt) const {
  const auto found = dicStringCurr.find(key);
  return found == dicStringCurr.end() ? defaulttxt : found->second;
}

std::string MutilLanguage::getStringWithKey(const std::string& key, StateCapText stateCap,
                                            FormatText /*stateFormat*/,
                                            const std::string& /*obFormat*/,
                                            const std::string& defaulttxt) const {
  const std::string text = getStringWithKeyNormal(key, defaulttxt);
  switch (stateCap) {
    case StateCapText::FirstCap:
      return firstUpper(text);
    case StateCapText::FirstCapOnly:
      return firstUpper(allOf(text, lower));
    case StateCapText::AllCap:
      return allOf(text, upper);
    case StateCapText::AllLow:
      return allOf(text, lower);
    case StateCapText::None:
      break;
  }
  return text;
}

void MutilLanguage::setText(engine::UiText* textui, const std::string& defaulttxt) const {
  if (textui && defaulttxt != kKeepText) textui->text = defaulttxt;
}

void MutilLanguage::setTextWithKey(engine::UiText* textui, const std::string& key,
                                   const std::string& defaulttxt) const {
  setText(textui, getStringWithKeyNormal(key, defaulttxt));
}

}  // namespace rodove::sdk
