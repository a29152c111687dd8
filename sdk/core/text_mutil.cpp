#include "sdk/core/text_mutil.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/mutil_language.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {

void TextMutil::attachToLabels(engine::GameObject& root) {
  for (engine::UiText* label : root.getAllInChildren<engine::UiText>(/*includeInactive=*/true)) {
    engine::GameObject& object = label->gameObject();
    if (label->textKey.empty() || object.get<TextMutil>()) continue;
    auto& text = object.add<TextMutil>();
    text.key = label->textKey;
    text.setOnStart = true;
  }
}

bool TextMutil::setText() {
  if (key.empty()) return false;
  try {
    MutilLanguage& layer = MutilLanguage::Instance();
    if (layer.isChangeFont) changeFont();
    if (typeText != TypeText::Text_UI) return true;
    if (auto* label = get<engine::UiText>()) {
      label->text = layer.getStringWithKey(key, stateCap, stateFormat, objectFormat, label->text);
    }
    return true;
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
    return false;
  }
}

bool TextMutil::setText(const std::string& /*key*/) {
  return setText();
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
  setOnStart = isSetStart;
  setOnAwake = isSetAwake;
  if (MutilLanguage::Instance().isChangeFont) changeFont();
}

void TextMutil::changeFont() {
  if (!isChangeFont) return;
  isChangeFont = false;
  if (typeText != TypeText::Text_UI) return;
  auto* label = get<engine::UiText>();
  const SDKManager* manager = SDKManager::Instance();
  // The desktop draws one font, so only the size follows the replacement.
  if (!label || !manager) return;
  label->fontSize = static_cast<float>(static_cast<int>(manager->fontSize * label->fontSize));
}

void TextMutil::awake() {
  if (setOnAwake) setText();
}

void TextMutil::start() {
  MutilLanguage& layer = MutilLanguage::Instance();
  if (layer.isChangeFont) changeFont();
  if (setOnStart) setText();
  layer.listTxt.push_back(this);
}

void TextMutil::onEnable() {
  isView = true;
}

void TextMutil::onDisable() {
  isView = false;
}

void TextMutil::onDestroy() {
  try {
    auto& list = MutilLanguage::Instance().listTxt;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
  }
}

}  // namespace rodove::sdk
