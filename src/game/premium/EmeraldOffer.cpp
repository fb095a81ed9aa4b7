/*
 * Holds the payment check and button handling shared by the emerald offers. Spend and SetOfferLive
 * agree at the boundary: a balance equal to the price is enough for both.
 */
#include "game/premium/EmeraldOffer.h"

#include <vector>

#include "engine/NumberText.h"
#include "game/upgrades/ShopItem.h"

namespace game {
namespace {

// Depth first: a child's own label comes before those beneath it, and the root object's label is
// not collected. This order decides which label gets the price.
void CollectLabels(engine::GameObject& object, std::vector<engine::Label*>& out) {
  for (engine::GameObject* child : object.children()) {
    if (child->label()) out.push_back(child->label());
    CollectLabels(*child, out);
  }
}

}  // namespace

bool Spend(double& wallet, double price) {
  if (wallet < price) return false;
  wallet -= price;
  return true;
}

void WriteOfferLabels(engine::GameObject* button, const std::string& first,
                      const std::string& second) {
  if (!button) return;
  std::vector<engine::Label*> labels;
  CollectLabels(*button, labels);
  if (labels.size() > 0) labels[0]->text = first;
  if (labels.size() > 1) labels[1]->text = second;
}

void SetOfferLive(engine::GameObject* button, double emeralds, double price) {
  SetBuyable(button, emeralds >= price);
}

}  // namespace game

namespace game {

// Keeps both texts in the offer as well, even when there is no button to write to.
void EmeraldOfferButton::WriteTexts(engine::GameObject* TestButton, std::string second) {
  txt_money = engine::GeneralDouble(money);
  txt_TimeToWarp = std::move(second);
  WriteOfferLabels(TestButton, txt_money, txt_TimeToWarp);
}

}  // namespace game
