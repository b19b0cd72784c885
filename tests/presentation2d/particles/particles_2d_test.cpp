// The 2D particles: burst sizes, the looping emitter's timing, particles that return to their
// start, flip-book life, and every particle gone at the end of its life.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/presentation2d/particles/damage_particle_effect_2d.h"
#include "velmora/presentation2d/particles/frame_particle_2d.h"
#include "velmora/presentation2d/particles/particle_system_2d.h"

namespace Velmora {
namespace {

// The tests emit particles into a stepped world and find them again through their sprite
// renderers, by number, by position or by entity name. They cover one-off bursts, a looping
// emitter with a delay and a repeat limit, particles that travel out and back, and a flip-book
// that ends by itself. Emitters need sprites before they emit, which is why most tests fill the
// list with blank ones from this helper, and the last test leaves it empty to see the fault.
std::vector<std::shared_ptr<Sprite>> Sprites(int n) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Sprite>());
  return out;
}

int Particles(Testing::TestWorld& t) {
  int n = 0;
  // Entities named "Emitter" are left out, so the tests must give their emitters that name for the
  // count to cover particles alone.
  for (SpriteRenderer* r : t->FindAll<SpriteRenderer>(false))
    n += r->GetEntity().Name() != "Emitter";
  return n;
}

TEST(Particles2DTest, ABurstRoundsItsCountUpAndEndsWithItsLife) {
  for (auto [count, expected] : {std::pair{2.5f, 3}, std::pair{0.f, 0}, std::pair{1.f, 1}}) {
    Testing::TestWorld t(1, 0.1f);
    auto& ps = t.MakeWith<ParticleSystem2D>("Emitter");
    ps._Sprites = Sprites(2);
    ps._ParticleCount = count;
    ps._LifeTime = 0.5f;
    ps.Emit();
    // The count is read before any step, so the burst has to create its particles inside Emit.
    EXPECT_EQ(Particles(t), expected) << count;
    // Eight steps are 0.8 s, well past the 0.5 s life.
    t.Step(8);
    EXPECT_EQ(Particles(t), 0);
    auto& burst = t.MakeWith<DamageParticleEffect2D>("Emitter");
    burst._Sprites = Sprites(1);
    burst._ParticleCount = count;
    burst.Emit();
    EXPECT_EQ(Particles(t), expected) << count;
    t.Step(8);
    EXPECT_EQ(Particles(t), 0);
  }
}

// A character switched off at its death (the default) gets no frame to emit in: its death burst
// comes out as it is switched off. One that stays on bursts once, in its next frame.
TEST(Particles2DTest, TheDeathBurstIsSeenWhetherTheCharacterIsSwitchedOffOrNot) {
  for (const bool disableOnDie : {true, false}) {
    SCOPED_TRACE(disableOnDie);
    Testing::CombatStage s;
    Enemy& crate = Testing::MakeCharacter<Enemy>(s.t, "Emitter", 10);
    crate.DisableOnDie = disableOnDie;
    auto& ps = crate.GetEntity().AddComponent<ParticleSystem2D>();
    ps._EmitOnDie = true;
    ps._Sprites = Sprites(1);
    ps._ParticleCount = 4;
    ps._LifeTime = 1;
    s.t.Step();
    static_cast<IDamageble&>(crate).Damage(10);
    EXPECT_EQ(crate.GetEntity().ActiveSelf(), !disableOnDie);
    s.t.Step(2);
    EXPECT_EQ(Particles(s.t), 4);
    EXPECT_FALSE(ps.IsStart);
  }
}

TEST(Particles2DTest, ALoopingEmitterBurstsAfterItsDelayThenAtItsIntervalAndStops) {
  Testing::TestWorld t(1, 0.1f);
  auto& ps = t.MakeWith<ParticleSystem2D>("Emitter");
  ps._Sprites = Sprites(1);
  ps._LifeTime = 0.05f;
  ps.Loop = true;
  ps.Delay = 0.5f;
  ps.MaxRepeatCount = 3;
  ps.RepeatInterval = 1;
  ps.StartEmitor();
  std::vector<int> burstFrames;
  // Forty frames are 4 s, while the third burst is due at about 2.6 s. That leaves time for a
  // fourth to appear if the repeat limit did not hold.
  for (int frame = 1; frame <= 40; ++frame) {
    const int before = static_cast<int>(t->FindAll<SpriteRenderer>(true).size());
    t.Step();
    // A burst's particle lives under one frame: count what appeared in this frame.
    if (static_cast<int>(t->FindAll<SpriteRenderer>(true).size()) > before) {
      burstFrames.push_back(frame);
    }
  }
  // An ASSERT, because the lines below index three entries.
  ASSERT_EQ(burstFrames.size(), 3u);
  // The tolerance of 0.11 s lets a burst fall one frame of 0.1 s early or late.
  EXPECT_NEAR(burstFrames[0] * 0.1f, 0.6f, 0.11f);
  EXPECT_NEAR((burstFrames[1] - burstFrames[0]) * 0.1f, 1.f, 0.11f);
  EXPECT_NEAR((burstFrames[2] - burstFrames[1]) * 0.1f, 1.f, 0.11f);
  EXPECT_FALSE(ps.IsStart);
}

TEST(Particles2DTest, ADisplacementCurveThatFallsBackReturnsParticlesToTheirStart) {
  Testing::TestWorld t(3, 0.05f);
  auto& ps = t.MakeWith<ParticleSystem2D>("Emitter");
  ps._Sprites = Sprites(1);
  ps._ParticleCount = 4;
  ps._Volume = 1;
  ps._LifeTime = 1;
  ps._ReturenVelocityMode = true;
  ps._StartVelocity = 3;
  ps._StartRandomDirection = true;
  // The curve climbs from 0 to 1 at half the life and the added key brings it back to 0, so with a
  // start velocity of 3 a particle is 3 units out half-way and home at the end.
  ps._VelocityCurveOverLifeTime = AnimationCurve::Linear(0, 0, 0.5f, 1);
  ps._VelocityCurveOverLifeTime.AddKey(1, 0);
  ps.Emit();
  std::vector<Entity*> particles;
  std::vector<Vector3> starts;
  for (SpriteRenderer* r : t->FindAll<SpriteRenderer>(true)) {
    particles.push_back(&r->GetEntity());
    starts.push_back(r->GetTransform().Position());
  }
  ASSERT_EQ(particles.size(), 4u);
  t.Step(10);  // half-way: out at full distance
  for (size_t i = 0; i < particles.size(); ++i) {
    EXPECT_NEAR(Math::Distance(particles[i]->GetTransform().Position(), starts[i]), 3, 0.35f);
  }
  // Ten and nine steps of 0.05 s make 0.95 s of a one-second life, so the particles still exist
  // and the raw pointers kept above can be read.
  t.Step(9);  // just before the end: nearly home
  for (size_t i = 0; i < particles.size(); ++i) {
    EXPECT_LT(Math::Distance(particles[i]->GetTransform().Position(), starts[i]), 0.35f);
  }
}

TEST(Particles2DTest, AFlipBookOfSixFramesAtTwelvePlayedTwiceLivesOneSecond) {
  Testing::TestWorld t(1, 0.1f);
  auto& fp = t.MakeWith<FrameParticle2D>("Emitter");
  fp._Sprites = Sprites(6);
  fp._Count = 2;
  fp.Particel();
  // Six frames at twelve a second take 0.5 s, and two rounds take 1 s: the particle must be there
  // at 0.9 s and gone at 1.1 s.
  t.Step(9);
  EXPECT_NE(t->Find("FrameParticle2D"), nullptr);
  t.Step(2);
  EXPECT_EQ(t->Find("FrameParticle2D"), nullptr);
}

TEST(Particles2DTest, AnEmptySpriteListFaultsAtTheFirstParticle) {
  Testing::TestWorld t;
  auto& ps = t.MakeWith<ParticleSystem2D>("Emitter");
  EXPECT_ANY_THROW(ps.Emit());
}

}  // namespace
}  // namespace Velmora
