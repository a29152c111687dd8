#pragma once

#include <array>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace Battle {

class MisteryCard;
class UiFigure;

// One mystery card: tapped, it turns face up and shows its skin; each rewarded ad watched
// for it counts, and after `adsRequire` of them its skin is the player's. Face up and the
// count are stored, so they outlast the run. Main thread.
class Card : public engine::Component {
 public:
  // Seconds of the turn when the card is tapped.
  static constexpr float kFlipSeconds = 0.5f;
  // Seconds of game time before a face-up card's skin is put on its figure.
  static constexpr float kLoadSkinDelay = 0.05f;

  int id = 0;
  int adsRequire = 1;
  std::string skinName;
  UiFigure* skeletonAnimation = nullptr;
  // [0] back, [1] face.
  std::array<engine::Color, 2> SprFlip{};
  engine::UiImage* bgImg = nullptr;
  engine::UiText* processText = nullptr;
  engine::GameObject* processBar = nullptr;
  engine::UiImage* fillProcess = nullptr;
  engine::UiButton* watchAdsBtn = nullptr;
  engine::UiButton* cardBtn = nullptr;
  engine::GameObject* unlocked = nullptr;
  engine::GameObject* selected = nullptr;
  // What the card's back shows over its colour ("?"); hidden with the back.
  engine::GameObject* backArt = nullptr;
  MisteryCard* misteryCard = nullptr;
  bool isSelected = false;
  // The skin was put on the figure.
  bool inited = false;

  // "card_process_" + id: rewarded ads watched for the card.
  int currentProcess() const;
  void currentProcess(int value) const;
  // "card_flip_" + id: 1 once the card was turned face up.
  int isFlip() const;
  void isFlip(int value) const;

  // Wires the buttons and draws the card face up or down as stored.
  void Initialize(MisteryCard* owner);
  // Face down: the back, nothing else.
  void Default();
  // Face up: the face, the progress and the watch button, the figure.
  void FlipCard();
  // A tap: a card face down turns; an unlocked one is the player's and selected; else
  // nothing.
  void OnFlipCard();
  // Asks for a rewarded ad; only the reward state counts towards the skin.
  void WatchAds();
  // The progress, the marks, and a face-up card's skin put on once.
  void UpdateDisplay();
  void LoadSkin();
  void Select();

 private:
  // A rewarded ad paid: one more towards the skin, which is the player's from adsRequire on.
  void OnRewarded();
  // The one test of an unlocked card, for what it gives and for what it shows: at least
  // adsRequire ads watched (a count above it is kept when the content asks for fewer).
  bool IsUnlocked() const;
  // The card's skin owned (once) and worn.
  void Unlock();
  void ShowBackground(int side);
  // The background's side, and the progress, the watch button and the figure on its face;
  // the marks hidden.
  void ShowSide(bool faceUp);
  // The background's width and art as far as it has turned.
  void ShowTurn();
  void LoadSkinLater();
};

}  // namespace Battle
