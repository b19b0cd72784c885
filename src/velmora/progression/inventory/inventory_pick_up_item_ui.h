#pragma once
// The tappable button of a dropped item: hangs over the place where the enemy died and, when
// tapped while the bag has room, flies into the inventory button and puts the item in the bag.
// A place in the bag is held for it from the tap, so quick taps on several buttons never overfill
// the bag, and a button already flying ignores further taps. Pooled: it goes back at the end.
#include <cstdint>

#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/progression/inventory/inventory_manager.h"

namespace Velmora {

class InventoryPickUpItemUi : public Component {
  VELMORA_OBJECT(InventoryPickUpItemUi, Component)
  static void Describe(TypeBuilder<InventoryPickUpItemUi>& t);

 public:
  static constexpr float kFlightTime = 0.2f;

  InventoryManager::InventoryItem _item;  // the dropped item
  Vector3 _pos{0, 0, 0};                  // the world point the button hangs over

  // Gives the button its item and place; called while it is switched off.
  void Hold(InventoryManager::InventoryItem item, Vector3 at);
  bool Flying() const { return _flying; }
  void PickUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Handle<Image> _itemSprite;
  Handle<Button> _itemButton;
  bool _holding = false;
  bool _flying = false;
  uint32_t _flight = 0;  // which flight a timer belongs to, as the copy is reused

  void Land(uint32_t flight);
};

}  // namespace Velmora
