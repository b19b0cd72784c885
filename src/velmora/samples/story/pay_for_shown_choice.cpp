/*
 * Checks the choice first and the price second, and touches the coin balance only when both pass,
 * so a refused choice costs nothing.
 */
#include "velmora/samples/story/pay_for_shown_choice.h"

#include <algorithm>
#include <string>

namespace Velmora {

bool PayForShownChoice(Log& log, const char* who, const char* what, int shown,
                       const UnlockList& unlocks, int price, int& coins) {
  if (shown < 0 || shown >= static_cast<int>(unlocks.size()) || unlocks[shown]) return false;
  // A negative price counts as 0; with -5 the subtraction below would otherwise add 5 coins.
  price = std::max(price, 0);
  if (coins < price) {
    log.Info(std::string(who) + ": " + what + " " + std::to_string(shown) + " costs " +
             std::to_string(price) + " coins, the player has " + std::to_string(coins));
    return false;
  }
  coins -= price;
  return true;
}

}  // namespace Velmora
