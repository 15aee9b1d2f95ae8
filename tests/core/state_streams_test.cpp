#include "core/net/sync_character_trans.h"
#include "core/net/sync_position_net.h"
#include "support/match_test.h"

// The two streams of the game's own, on a bare object of two clients.
namespace windup::test {
namespace {

class StateStreams : public MatchTest {
 protected:
  // An object of the first client with a stream of this kind on it, which moves `target`, and its copy on the second.
  template <class Stream>
  std::pair<Object&, Object&> CreateStreamed(Ref<Object> Stream::*target) {
    Fight({kScout, kScout});
    return CreateForBoth([target](Object& root) {
      Stream& stream = root.Add<Stream>();
      stream.*target = root;
      root.Add<NetView>().Observe(stream);
    });
  }
};

TEST_F(StateStreams, APositionStreamSlidesTheCopyThereWithinAboutATick) {
  const auto [own, copy] = CreateStreamed(&SyncPositionNet::tr);
  own.SetPosition({100, 0, 0});
  ASSERT_TRUE(game.RunUntil([&copy] { return copy.Position().x > 0; }, 1));
  EXPECT_LT(copy.Position().x, 50);
  game.Run(0.12f);
  EXPECT_EQ(copy.Position(), own.Position());

  SyncPositionNet& stream = *copy.Get<SyncPositionNet>();
  stream.SetEnabled(false);
  stream.SetEnabled(true);
  own.SetPosition({-100, 0, 0});
  ASSERT_TRUE(game.RunUntil([&copy] { return copy.Position().x < 100; }, 1));
  EXPECT_EQ(copy.Position(), own.Position()) << "switched on again, it takes the first record at once";
}

TEST_F(StateStreams, ACharacterStreamCarriesAnyHeading) {
  const auto [own, copy] = CreateStreamed(&SyncCharacterTrans::trans);
  for (const float yaw : {70, 200, 340}) {
    own.SetPose({yaw, 1, 2}, Euler(0, yaw, 0));
    game.Run(0.3f);
    EXPECT_EQ(copy.Position(), own.Position());
    EXPECT_THAT(copy.Forward(), IsNear(own.Forward(), 0.001f));
  }
}

}  // namespace
}  // namespace windup::test
