#include "match/progress/card.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/audio_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/progress/mistery_card.hpp"
#include "match/ui/ui_figure.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace Battle {
namespace {

using rodove::sdk::AD_State;
using rodove::sdk::PrefsKeyFamily;

const PrefsKeyFamily<int> kCardFlip{"card_flip_", 0};
const PrefsKeyFamily<int> kCardProcess{"card_process_", 0};

constexpr const char* kAdPlacement = "mistery_card";
constexpr int kBack = 0;
constexpr int kFace = 1;

void setShown(engine::GameObject* object, bool on) {
  if (object) object->setActive(on);
}

void playSound(const char* clip) {
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(clip, 1.0f, 0.0f, nullptr);
  }
}

// Below this share of its width the card's art (a letter, which does not narrow with it)
// would stick out of it.
constexpr float kArtShownFromWidth = 0.4f;

}  // namespace

int Card::currentProcess() const {
  return kCardProcess.at(std::to_string(id)).get();
}
void Card::currentProcess(int value) const {
  kCardProcess.at(std::to_string(id)).set(value);
}
int Card::isFlip() const {
  return kCardFlip.at(std::to_string(id)).get();
}
void Card::isFlip(int value) const {
  kCardFlip.at(std::to_string(id)).set(value);
}

void Card::Initialize(MisteryCard* owner) {
  misteryCard = owner;
  if (watchAdsBtn) watchAdsBtn->clicked.subscribe([this] { WatchAds(); });
  if (cardBtn) cardBtn->clicked.subscribe([this] { OnFlipCard(); });
  if (isFlip() == 1) {
    FlipCard();
  } else {
    Default();
  }
}

void Card::ShowBackground(int side) {
  if (bgImg) bgImg->setColor(SprFlip[static_cast<std::size_t>(side)]);
  setShown(backArt, side == kBack);
}

void Card::ShowTurn() {
  // The UI draws rectangles flat, so a turn about the vertical axis shows as the width it
  // leaves: full face on, none edge on.
  engine::Transform& turned = bgImg->transform();
  const glm::vec3 across = turned.localRotation * glm::vec3(1.0f, 0.0f, 0.0f);
  turned.localScale.x = std::abs(across.x);
  setShown(backArt, turned.localScale.x >= kArtShownFromWidth);
}

void Card::ShowSide(bool faceUp) {
  ShowBackground(faceUp ? kFace : kBack);
  setShown(processBar, faceUp);
  if (watchAdsBtn) setShown(&watchAdsBtn->gameObject(), faceUp);
  setShown(unlocked, false);
  setShown(selected, false);
  if (skeletonAnimation) setShown(&skeletonAnimation->gameObject(), faceUp);
}

void Card::Default() {
  ShowSide(false);
}

void Card::FlipCard() {
  if (bgImg) {
    bgImg->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    bgImg->transform().localScale.x = 1.0f;
  }
  ShowSide(true);
}

void Card::OnFlipCard() {
  if (isFlip() != 1) {
    isFlip(1);
    playSound("Special_Powerup");
    if (!bgImg) return;
    engine::Transform& turned = bgImg->transform();
    engine::tween::rotateBy(turned, glm::vec3(0.0f, 180.0f, 0.0f), kFlipSeconds)
        .setEase(engine::Ease::Linear)
        .onStep([this] { ShowTurn(); })
        .onDone([this] {
          FlipCard();
          LoadSkinLater();
          playSound("FlipCard");
        });
    return;
  }
  if (IsUnlocked()) Unlock();
}

void Card::WatchAds() {
  auto* ads = rodove::sdk::AdsHelper::Instance();
  if (!ads) return;
  const engine::Handle<Card> self = handleAs<Card>();
  // The answer comes later on the main thread, from the ads' queue; the card may be gone.
  ads->showGift(DataManager::currentLevel(), kAdPlacement, [self](AD_State state) {
    if (state != AD_State::AD_REWARD_OK) return;
    if (Card* card = self.get()) card->OnRewarded();
  });
}

void Card::OnRewarded() {
  currentProcess(currentProcess() + 1);
  if (IsUnlocked()) Unlock();
  UpdateDisplay();
}

bool Card::IsUnlocked() const {
  return currentProcess() >= adsRequire;
}

void Card::Unlock() {
  DataManager* data = DataManager::TryInstance();
  const auto skin = data ? data->GetSkin(skinName) : std::nullopt;
  if (!skin) {
    engine::logError("cards: the skin \"" + skinName + "\" of card " + std::to_string(id) +
                     " is not in the catalogue; no skin is given");
    return;
  }
  // A skin already owned changes nothing here.
  data->OnUnlockSkin(*skin);
  Select();
}

void Card::UpdateDisplay() {
  const int watched = currentProcess();
  if (processText) processText->text = std::to_string(watched) + "/" + std::to_string(adsRequire);
  if (fillProcess) {
    fillProcess->fillAmount =
        std::clamp(static_cast<float>(watched) / static_cast<float>(adsRequire), 0.0f, 1.0f);
  }
  if (IsUnlocked()) {
    setShown(processBar, false);
    if (watchAdsBtn) setShown(&watchAdsBtn->gameObject(), false);
    const bool inUse = DataManager::currentSkin() == skinName;
    setShown(selected, inUse);
    setShown(unlocked, !inUse);
  }
  if (isFlip() == 1 && !inited) LoadSkinLater();
}

void Card::LoadSkinLater() {
  // A hidden card drops its delayed calls (the popup closed during the turn or the wait):
  // `inited` stays false until the load has run, so the next display asks again.
  if (!gameObject().activeInHierarchy() || isInvoking("LoadSkin")) return;
  invoke("LoadSkin", kLoadSkinDelay, [this] { LoadSkin(); });
}

void Card::LoadSkin() {
  inited = true;
  engine::SkeletonFigure* figure = skeletonAnimation ? skeletonAnimation->figure() : nullptr;
  if (!figure) return;
  figure->setSkin(skinName);
  figure->setToSetupPose();
}

void Card::Select() {
  // A skin the catalogue lacks would become the player's current skin by name alone.
  DataManager* data = DataManager::TryInstance();
  if (!data || !data->GetSkin(skinName)) {
    engine::logError("cards: the skin \"" + skinName + "\" of card " + std::to_string(id) +
                     " is not in the catalogue; it cannot be selected");
    return;
  }
  if (misteryCard) misteryCard->OnSelect(skinName);
}

}  // namespace Battle
