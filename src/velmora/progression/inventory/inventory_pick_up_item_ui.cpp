#include "velmora/progression/inventory/inventory_pick_up_item_ui.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/timing/wait.h"
#include "velmora/enemies/bars/published_camera.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/progression/inventory/inventory_manager_ui.h"

namespace Velmora {

void InventoryPickUpItemUi::Describe(TypeBuilder<InventoryPickUpItemUi>& t) {
  t.Needs("InventoryManager", "to put the item in the bag")
      .NeedsEntityNamed("DynamicUiParent", "to hold the flying icon");
  t.RunTime("_item", &InventoryPickUpItemUi::_item).RunTime("_pos", &InventoryPickUpItemUi::_pos);
}

void InventoryPickUpItemUi::Hold(InventoryManager::InventoryItem item, Vector3 at) {
  _item = std::move(item);
  _pos = at;
  _holding = true;
}

void InventoryPickUpItemUi::OnEnable() {
  _flying = false;
  // A copy switched on without an item is neither parented nor bound.
  if (!_holding) return;
  Entity* parent = GetWorld().Find(InventoryManagerUi::kDynamicUiParentName);
  if (!parent) throw MissingReference(InventoryManagerUi::kDynamicUiParentName);
  GetEntity().SetParent(parent, false);
  GetTransform().SetLocalScale({1, 1, 1});
  _itemButton = Handle<Button>(GetComponent<Button>());
  _itemSprite = Handle<Image>(GetComponent<Image>());
  if (Image* image = _itemSprite.TryGet())
    image->sprite = InventoryManagerUi::ItemSprite(_item._Name);
  Button& button = *_itemButton;
  // The object is reused, so the listener of its previous use is dropped first.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener([this] { PickUp(); }, this);
}

void InventoryPickUpItemUi::OnDisable() {
  // Switched off in flight (a scene change, the pool cleared): the held place is free again.
  if (_flying && InventoryManager::_Instance) InventoryManager::_Instance->ReleasePickup();
  _flying = false;
}

void InventoryPickUpItemUi::OnFrame() {
  // During the flight the wait action owns the position; following the world point would pull the
  // button back.
  if (_flying || !_itemButton.TryGet()) return;
  GameManager* game = GameManager::_Instance.TryGet();
  Camera* camera = FindPublishedMainCamera();
  if (!game || !camera) return;
  const Vector3 screen = camera->WorldToScreenPoint(_pos);
  GetTransform().SetPosition({screen.x, screen.y, 0});
}

void InventoryPickUpItemUi::PickUp() {
  if (_flying) return;
  InventoryManager& inventory = *InventoryManager::_Instance;
  // With 28 places, 27 items and one pickup in flight, this tap is refused and the button stays
  // where it is.
  if (!inventory.HasRoomForPickup()) return;
  inventory.ReservePickup();
  _flying = true;
  // Marks the timers of this flight, so one left from an earlier use cannot move or land the
  // button.
  const uint32_t flight = ++_flight;
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->Ui();

  Wait wait(kFlightTime);
  Handle<Button> target;
  if (InventoryManagerUi* screen = InventoryManagerUi::_Instance.TryGet()) {
    target = screen->_InventoryButton;
  }
  wait.OnWaitAction().Add(
      [this, wait, target, flight] {
        if (flight != _flight || !_flying) return;
        const Button* button = target.TryGet();
        if (!button) return;
        const Vector3 to = button->GetTransform().Position();
        // Starts from the current position, not the first one: a progress of 0.5 covers half of
        // what is left. The target is read anew each time, so a moving inventory button is
        // followed.
        GetTransform().SetPosition(Math::Lerp(GetTransform().Position(), to, wait.Tang()));
      },
      this);
  wait.OnTimeOutAction().Add([this, flight] { Land(flight); }, this);
}

void InventoryPickUpItemUi::Land(uint32_t flight) {
  if (flight != _flight || !_flying) return;  // the button was switched off on the way
  // Cleared before the entity is switched off below, or OnDisable would release the same place
  // again.
  _flying = false;
  InventoryManager& inventory = *InventoryManager::_Instance;
  inventory.ReleasePickup();
  std::vector<InventoryManager::InventoryItem>& bag = inventory._InventoryData._Inventory;
  // The place was held from the tap; only a bag made smaller meanwhile can be full here, and then
  // the button goes back to its place.
  if (static_cast<int>(bag.size()) >= inventory._InventoryData._MaxSize) return;
  bag.push_back(_item);
  // Switching the copy on again without a new Hold must not offer this item twice.
  _holding = false;
  if (InventoryManagerUi* screen = InventoryManagerUi::_Instance.TryGet())
    screen->RefresInventory();
  GetEntity().SetActive(false);
}

VELMORA_REGISTER(InventoryPickUpItemUi);

}  // namespace Velmora
