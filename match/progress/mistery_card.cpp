/*
 * Builds the mystery cards from the content file, places them in a centred row and slides them in
 * when the popup opens. TakeWidgets fills `cards` and has to run before Initialize, which hands
 * each card this popup. Show restarts the slide and refreshes the cards. OnSelect puts a skin on
 * the player, stores it as the current one and refreshes the cards again, so that they agree on
 * what is selected.
 */
#include "match/progress/mistery_card.hpp"

#include <string>

#include "engine/anim/tweens.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/progress/card.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

constexpr const char* kSkeleton = "skeletons/humanoid.json";
// Canvas units between two cards.
constexpr float kCardGap = 60.0f;

// Returns null when the layout gives no root object; the id, skin and ad count are left for the
// caller to fill.
Card* buildCard(engine::Scene& scene, engine::Transform& holder) {
  engine::GameObject* root =
      engine::UiLayout::buildFromAsset(scene, &holder, MisteryCard::kCardLayout);
  if (!root) return nullptr;
  auto& card = root->add<Card>();
  WidgetBinder parts(*root, MisteryCard::kCardLayout);
  card.bgImg = &parts.Widget<engine::UiImage>("Background");
  card.cardBtn = &parts.Widget<engine::UiButton>("Background");
  card.backArt = &parts.Object("Background/Back");
  // The face's colour rides on a hidden swatch.
  card.SprFlip = {card.bgImg->color(), parts.Widget<engine::UiImage>("Face").color()};
  parts.Object("Face").setActive(false);
  card.skeletonAnimation = &UiFigure::Create(scene, parts.Object("Skin"), kSkeleton);
  card.processBar = &parts.Object("Progress");
  card.fillProcess = &parts.Widget<engine::UiImage>("Progress/Fill");
  card.processText = &parts.Widget<engine::UiText>("Progress/Text");
  card.watchAdsBtn = &parts.Widget<engine::UiButton>("WatchAds");
  card.unlocked = &parts.Object("Unlocked");
  card.selected = &parts.Object("Selected");
  return &card;
}

}  // namespace

void MisteryCard::TakeWidgets(WidgetBinder& from) {
  close = &from.Widget<engine::UiButton>("Panel/Close");
  engine::GameObject& holder = from.Object("Panel/Cards");
  const engine::ContentRecord data = engine::ContentRecord::load(kContent);
  // Without a catalogue no card is left out, as the skins cannot be checked.
  const DataManager* catalogue = DataManager::TryInstance();
  for (const engine::ContentRecord& entry : data.list("cards")) {
    const int id = entry.integer("id", 0);
    const std::string skinName = entry.text("skin", "");
    // Offered, such a card would take the player's ads and give nothing back.
    if (catalogue && !catalogue->GetSkin(skinName)) {
      engine::logError("cards: the skin \"" + skinName + "\" of card " + std::to_string(id) +
                       " of " + kContent + " is not in the catalogue; the card is left out");
      // Only this entry is skipped; the cards after it move up, so a card's index in `cards` may
      // differ from its place in the content.
      continue;
    }
    Card* card = buildCard(gameObject().scene(), holder.transform());
    // Unlike an unknown skin, a card that cannot be built ends the list, so `cards` holds no null.
    if (!card) break;
    card->id = id;
    card->adsRequire = entry.integer("adsRequire", 1);
    card->skinName = skinName;
    // A missing count already reads as 1. A written 0 or negative one is raised to 1, so each card
    // asks for at least one ad.
    if (card->adsRequire < 1) {
      engine::logError("cards: card " + std::to_string(card->id) + " of " + kContent +
                       " asks for " + std::to_string(card->adsRequire) + " ads; it asks for 1");
      card->adsRequire = 1;
    }
    card->misteryCard = this;
    cards.push_back(card);
  }
  // Side by side, centred.
  const float count = static_cast<float>(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    auto* rect = cards[i]->gameObject().get<engine::UiRect>();
    if (!rect) continue;
    // The pitch is the card's width plus the gap, and the middle of the row falls on 0. With cards
    // 300 wide the pitch is 360: three cards stand at -360, 0 and 360, two at -180 and 180.
    const float pitch = rect->size.x + kCardGap;
    rect->setOffset({(static_cast<float>(i) - (count - 1.0f) * 0.5f) * pitch, 0.0f});
  }
}

void MisteryCard::Initialize(PopupManager* manager) {
  Popup::Initialize(manager);
  popupName = PopupName::MISTERYCARD;
  if (close) close->clicked.subscribe([this] { Hide(); });
  for (Card* card : cards) card->Initialize(this);
}

void MisteryCard::Show() {
  Popup::Show();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::Transform& place = cards[i]->transform();
    // Reopening during a slide would otherwise leave the old tween moving the same card as the new
    // one.
    engine::tween::killTweensOf(cards[i]->gameObject());
    place.localPosition.y = kSlideFrom;
    // The slides start together and differ only in length: the first card takes 1.0 s, the third
    // 1.2 s. Only the height moves, so the sideways placement from TakeWidgets stays.
    engine::tween::moveYTo(place, 0.0f, kSlideSeconds + kSlideStagger * static_cast<float>(i),
                           engine::Space::Local)
        .setEase(engine::Ease::InOutBack);
    cards[i]->UpdateDisplay();
  }
}

void MisteryCard::OnSelect(const std::string& skinName) {
  // With no player to dress, the choice is still stored below.
  PlayerManager* player = PlayerManager::TryInstance();
  if (player && player->playerController) player->playerController->EquipSkin(skinName);
  // Stored before the refresh, so a card that reads the current skin finds the new one.
  DataManager::currentSkin(skinName);
  for (Card* card : cards) card->UpdateDisplay();
}

}  // namespace Battle
