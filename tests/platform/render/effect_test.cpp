/*
 * Checks particle effects and beams by what reaches the renderer: building a RenderQueue for the
 * camera stands for drawing a frame, and its sprites are counted or measured. Time passes in two
 * ways. RunDrawing builds a queue after each step, while Run only steps, so a test can tell
 * whether an effect depends on having been drawn.
 */
#include "platform/render/effect.h"

#include "platform/render/beam.h"
#include "platform/render/render_queue.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

class EffectTest : public WorldTest {
 protected:
  std::size_t CountSprites() { return RenderQueue(camera, 1).world.sprites.size(); }

  void RunDrawing(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      Step();
      CountSprites();
    }
  }

  Camera& camera = NewObject("Camera", {0, 0, -40}).Add<Camera>();
  Object& holder = NewObject("Holder");
};

TEST_F(EffectTest, ABurstPlaysOnceEachTimeThatItIsShown) {
  AddEffect(holder, "effects/muzzle_flash");
  // The second pass is the real test: after the holder was off, the flash has to give sprites
  // anew.
  for (int shot = 0; shot < 2; ++shot) {
    holder.SetActive(true);
    EXPECT_GT(CountSprites(), 0u);
    RunDrawing(0.3f);
    EXPECT_EQ(CountSprites(), 0u);
    holder.SetActive(false);
  }
}

TEST_F(EffectTest, AStreamLooksTheSameWhetherOrNotEarlierFramesWereDrawn) {
  AddEffect(holder, "effects/flame");
  RunDrawing(3);
  const double drawnAllAlong = CountSprites();
  Run(60);
  EXPECT_NEAR(CountSprites(), drawnAllAlong, drawnAllAlong * 0.2);
  // Without this, no sprites before and none after would pass as equal.
  EXPECT_GT(drawnAllAlong, 10);
}

TEST_F(EffectTest, SmokeOutlivesItsRocketForAWhile) {
  AddEffect(holder, "effects/rocket_smoke");
  RunDrawing(0.5f);
  Destroy(holder);
  Run(0.1f);
  EXPECT_GT(CountSprites(), 0u);
  Run(1);
  EXPECT_EQ(CountSprites(), 0u);
}

// A blast a few units before the eye: what of it would cover much of the picture is faint, or not drawn at all.
TEST_F(EffectTest, AParticleNearTheEyeFadesBeforeItCoversMuchOfThePicture) {
  constexpr float kMuch = 0.55f;  // of the picture's height
  PlayEffect("effects/explosion", camera.object->Position() + kForward * 6.f);
  float mostShare = 0;
  for (float seconds = 0; seconds < 0.8f; seconds += kFrame) {
    const RenderQueue queue(camera, 1);
    for (const SpriteQuad& quad : queue.world.sprites) {
      // One that lies level, such as the blast's ring, is seen from its edge.
      const auto level = [&](int corner) { return quad.corners[corner].position.y == quad.corners[0].position.y; };
      // Corner 1 alone may be level with corner 0 in an upright quad too, so corner 2 is asked as
      // well.
      if (level(1) && level(2)) continue;
      const Vec3 centre = (quad.corners[0].position + quad.corners[2].position) / 2.f;
      // The quad's edge against the height that the view spans at its depth: an edge of 3 where 5
      // are seen is 0.6, which is over kMuch.
      const float share =
          Distance(quad.corners[0].position, quad.corners[1].position) / queue.world.view.HeightAt(centre);
      mostShare = std::max(mostShare, share);
      if (share > kMuch) EXPECT_LT(quad.corners[0].color.a, 0.45f) << share << " of the height";
    }
    Step();
  }
  // Proves that some particle did come that close, or the check in the loop would never have run.
  EXPECT_GT(mostShare, kMuch);
}

TEST_F(EffectTest, DrawingLeavesTheGamesRandomNumbersAlone) {
  // A copy, so both sources give the same next number only if the effect drew none from the
  // game's.
  RandomSource untouched = runtime.random;
  PlayEffect("effects/explosion", kZero);
  RunDrawing(0.2f);
  EXPECT_EQ(runtime.random.Next(), untouched.Next());
}

TEST_F(EffectTest, ABeamGoesOutAfterItsDelayUnlessItIsSwitchedOnAgain) {
  Beam& beam = holder.Add<Beam>();
  beam.offDelay = 0.2f;
  beam.SwitchOff();
  Run(0.1f);
  beam.SwitchOn();
  Run(0.5f);
  EXPECT_TRUE(holder.IsActive());
  beam.SwitchOff();
  Run(0.1f);
  EXPECT_TRUE(holder.IsActive());
  Run(0.2f);
  EXPECT_FALSE(holder.IsActive());
}

TEST(EffectFileTest, RefusesWhatWouldCrashOrFloodTheRenderer) {
  for (const ParticleStyle& style : {ParticleStyle{.life = Vec2(0)}, {.rate = 1e9f}, {.colors = {}}}) {
    EXPECT_ANY_THROW(Effect::Decode(Effect{{style}}.Encode()));
  }
  // A sound style must still pass, so that Decode can't succeed here by refusing everything.
  EXPECT_EQ(Effect::Decode(Effect{{{.burst = 7}}}.Encode())->particles.at(0).burst, 7);
}

}  // namespace
}  // namespace windup::test
