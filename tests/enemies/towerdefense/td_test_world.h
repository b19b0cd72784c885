/*
 * SetUp lays the road first, because Point parents each waypoint to the road's entity and Walker
 * hands that same entity to its enemy as the path. Walker builds on Unit, so the animator and its
 * states are in place before the enemy component is added. A derived fixture that overrides SetUp
 * has to call this one before it makes a walker, since road_ is null until then.
 */
#pragma once
// A small tower-defense field: a straight three-waypoint road from (0, 0) to (20, 0), animated
// units and a way to read where they stand.
#include <string>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/enemies/towerdefense/tower_defense_enemy2d.h"
#include "velmora/movement/path/path2d.h"

namespace Velmora::Testing {

class TowerDefenseTest : public RpgTest {
 protected:
  void SetUp() override {
    RpgTest::SetUp();
    road_ = &t.MakeWith<Path2D>("Road");
    Entity& a = Point("A", {0, 0, 0});
    Entity& b = Point("B", {10, 0, 0});
    Entity& c = Point("C", {20, 0, 0});
    Path2D::Waypoint wa, wb, wc;
    wa._StartPoint = Handle<Entity>(a);
    wa._EndPoints = {Handle<Entity>(b)};
    wb._StartPoint = Handle<Entity>(b);
    wb._EndPoints = {Handle<Entity>(c)};
    wc._StartPoint = Handle<Entity>(c);
    // The links run one way, A to B to C, and C has no end points, which makes it the end of the
    // road.
    road_->_Waypoints = {wa, wb, wc};
  }
  Entity& Point(const std::string& name, Vector3 at) {
    Entity& e = t.Make(name, &road_->GetEntity());
    e.GetTransform().SetPosition(at);
    return e;
  }
  Entity& Unit(const std::string& name, Vector3 at) {
    Entity& e = t.Make(name);
    e.GetTransform().SetPosition(at);
    e.AddComponent<Animator>()._Controller = Controller({{"Idle"}, {"Run"}, {"Attack"}});
    return e;
  }
  // At the default speed of 5 the 20-unit road takes about 4 seconds.
  TowerDefenseEnemy2D& Walker(Vector3 at = {0, 0, 0}, float speed = 5) {
    Entity& e = Unit("Walker", at);
    auto& enemy = e.AddComponent<TowerDefenseEnemy2D>();
    enemy.MaxHealth.SetValue(30);
    enemy.Health.SetValue(30);
    enemy._Speed.SetValue(speed);
    enemy._AttackPower.SetValue(5);
    enemy._PathObject.Constance = Handle<Entity>(road_->GetEntity());
    return enemy;
  }
  static Vector3 At(const Component& c) { return c.GetTransform().Position(); }
  static std::string Anim(const Component& c) {
    return c.GetEntity().GetComponent<Animator>()->CurrentStateName();
  }

  Path2D* road_ = nullptr;
};

}  // namespace Velmora::Testing
