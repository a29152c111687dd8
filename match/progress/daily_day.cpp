/*
 * Draws a daily tile by comparing its day with the number of gifts already claimed, so day and
 * reward must be set before the call; a repeated call redraws it after a claim.
 */
#include "match/progress/daily_day.hpp"

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/progress/daily_reward.hpp"
#include "match/ui/ui_figure.hpp"

namespace Battle {

void DailyDay::Initialize() {
  // The count of claimed gifts is also the next zero-based day: with 2 claimed, the tile reading
  // "DAY 3" is today's.
  const int next = DailyReward::currentGift();
  if (textDay) textDay->text = "DAY " + std::to_string(day + 1);
  if (checkMark) checkMark->setActive(false);
  if (backGround) {
    if (day == next) {
      backGround->setColor(bgSprs[0]);
    } else if (day > next) {
      backGround->setColor(bgSprs[1]);
    } else {
      backGround->setColor(bgSprs[2]);
      if (checkMark) checkMark->setActive(true);
    }
  }
  // A skin takes precedence: a gift with both shows no coin text.
  const bool isSkin = !reward.skin.empty();
  if (skeletonAnimation) {
    skeletonAnimation->gameObject().setActive(isSkin);
    if (isSkin && skeletonAnimation->figure()) skeletonAnimation->figure()->setSkin(reward.skin);
  }
  if (textCoin) {
    textCoin->gameObject().setActive(!isSkin);
    if (!isSkin) textCoin->text = "+ " + std::to_string(reward.coin);
  }
}

}  // namespace Battle
