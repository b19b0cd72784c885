// A room slot is filled on its first frame with one copy of its template, at the slot.
#include <gtest/gtest.h>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/worldgen/rooms/room.h"

namespace Velmora {
namespace {

TEST(RoomTest, TheFirstFrameFillsTheSlotWithOneCopyAtItsOwnPlace) {
  Testing::TestWorld t;
  Entity& hall = t->CreateEntityIn(t->TemplateStore(), "Hall");
  hall.GetTransform().SetLocalPosition(Vector3(4, 4, 4));
  auto& room = t.MakeWith<Room>("Slot");
  room.GetTransform().SetPosition(Vector3(10, 0, -2));
  room._Rooms = EntityReference(Handle<Entity>(hall));
  EXPECT_EQ(room.GetEntity().ChildCount(), 0u);
  t.Step(3);
  ASSERT_EQ(room.GetEntity().ChildCount(), 1u);
  Entity& copy = room.GetEntity().Child(0);
  EXPECT_EQ(room._room.TryGet(), &copy);
  EXPECT_EQ(copy.Name(), "Hall");
  EXPECT_TRUE(Math::Equal(copy.GetTransform().Position(), Vector3(10, 0, -2)));
}

}  // namespace
}  // namespace Velmora
