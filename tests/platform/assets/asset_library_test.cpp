/*
 * Checks how bundles are delivered and how the assets in them are decoded, shared and let go,
 * using small bundles made by each test. A fetch gives a ticket that tells of progress, completion
 * and failure, while LoadAsset decodes from a bundle that has come and hands out shared pointers.
 * Scenes and their objects hold those pointers, which decides what outlives a change of scene. The
 * last test tries names and ranges that lead outside.
 */
#include "platform/assets/asset_delivery.h"
#include "platform/assets/model.h"
#include "platform/assets/picture.h"
#include "platform/world/scenes.h"
#include "support/streaming_test.h"

namespace windup::test {
namespace {

// The least an asset type needs here: an extension and a Decode. The extension is added to the
// path, so LoadAsset<Note>("toys/top") reads top.txt from the bundle toys, and the same path can
// also name a model or a picture.
struct Note {
  static constexpr std::string_view kExtension = ".txt";
  static std::shared_ptr<const Note> Decode(std::string_view bytes) {
    return std::make_shared<Note>(Note{std::string(bytes)});
  }

  std::string text;
};

using AssetLibraryTest = StreamingTest;

// Keeps its asset alive for as long as the object it sits on.
struct Holder : Component {
  std::shared_ptr<const Note> note;
};

// The object belongs to the scene being loaded and goes with it, unless it is told to survive.
void Hold(std::string_view path, bool surviving = false) {
  Object& object = NewObject(std::string(path));
  object.Add<Holder>().note = LoadAsset<Note>(path);
  if (surviving) object.SurviveSceneLoads();
}

TEST_F(AssetLibraryTest, DecodesOnceAndReportsEachFaultOnce) {
  AddBundle("toys", {{"top.txt", "spins"}, {"top.glb", "not a model"}, {"top.png", "not a picture"}});
  EXPECT_EQ(LoadAsset<Note>("toys/top")->text, "spins");
  // Compares pointers, not texts, so a second decoding would fail here.
  EXPECT_EQ(LoadAsset<Note>("toys/top"), LoadAsset<Note>("toys/top"));
  // Asking whether an asset exists is no fault, even for an unknown bundle, so the log stays
  // empty.
  EXPECT_FALSE(HasAsset<Note>("toys/kite"));
  EXPECT_FALSE(HasAsset<Note>("games/top"));
  EXPECT_EQ(runtime.log.ErrorCount(), 0);

  // The second round repeats the same three faults, a missing file and two that cannot be decoded,
  // and must add nothing: 3 errors, not 6.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(LoadAsset<Note>("toys/kite"));
    EXPECT_FALSE(LoadAsset<Model>("toys/top"));
    EXPECT_FALSE(LoadAsset<Picture>("toys/top"));
  }
  expectedErrors = 3;
}

TEST_F(AssetLibraryTest, ABundleOnItsWayIsWaitedForAndOneThatCannotComeSaysWhy) {
  AddBundle("toys", {{"top.txt", "spins"}});
  // Holds the bundle back although its files exist; erasing the entry below lets it arrive.
  arrivals["toys"] = {.onItsWay = true, .progress = 0.4f};
  arrivals["games"] = {.error = "could not be fetched: status 404"};
  AssetDelivery& delivery = Current<AssetDelivery>();
  const AssetTicket toys = delivery.FetchBundle("toys");
  const AssetTicket games = delivery.FetchBundle("games");
  Run(1);
  EXPECT_FALSE(toys->done);
  EXPECT_FLOAT_EQ(toys->progress, 0.4f);
  EXPECT_FALSE(LoadAsset<Note>("toys/top")) << "quietly, while it is on its way";
  EXPECT_EQ(runtime.log.ErrorCount(), 0);
  EXPECT_TRUE(games->done);
  EXPECT_THAT(games->error, testing::HasSubstr("games could not be fetched: status 404"));

  arrivals.erase("toys");
  Step();
  ASSERT_TRUE(toys->done);
  EXPECT_EQ(toys->error, "");
  EXPECT_EQ(toys->bundle->Read("top.txt"), "spins");
  EXPECT_EQ(LoadAsset<Note>("toys/top")->text, "spins");
  // A failed fetch is told by its ticket and not logged. The one expected error comes from asking
  // for an asset of that bundle.
  EXPECT_FALSE(LoadAsset<Note>("games/top"));
  expectedErrors = 1;
}

TEST_F(AssetLibraryTest, AReplacedSceneTakesWhatOnlyItHeldAndLeavesWhatIsShared) {
  AddBundle("toys", {{"top.txt", "spins"}, {"kite.txt", "flies"}, {"ball.txt", "rolls"}});
  AddBundle("art", {{"dot.png", Picture(1, 1, {1, 2, 3, 4}).Encode()}});
  // No object holds the dot, so being preloaded must be what keeps it through the scene changes.
  Current<AssetDelivery>().Preload(Current<Assets>().Library().Open("art"), "dot.png");
  Scenes& scenes = Current<Scenes>();
  scenes.Register({"Park", 0, [] {
                     Hold("toys/kite");
                     Hold("toys/top");
                   }});
  scenes.Register({"Yard", 1, [] { Hold("toys/top"); }});
  Hold("toys/ball", true);
  // Weak pointers, so that the test itself does not keep alive what it watches.
  const std::weak_ptr<const Picture> dot = LoadAsset<Picture>("art/dot");
  const std::weak_ptr<const Note> ball = LoadAsset<Note>("toys/ball");

  std::weak_ptr<const Note> firstTop;
  for (int round = 0; round < 3; ++round) {
    scenes.Load(0);
    Step();
    const std::weak_ptr<const Note> kite = LoadAsset<Note>("toys/kite");
    if (round == 0) firstTop = LoadAsset<Note>("toys/top");
    scenes.Load(1);
    Step();
    // The kite was held in the Park alone, so it must go when the Yard replaces it, and again in
    // each later round.
    EXPECT_TRUE(kite.expired()) << "round " << round;
    // Had the top been dropped and decoded again, firstTop would be expired and lock() would give
    // null, which differs from the loaded note.
    EXPECT_EQ(LoadAsset<Note>("toys/top"), firstTop.lock()) << "kept from one scene to the next, round " << round;
  }
  EXPECT_FALSE(ball.expired());
  EXPECT_FALSE(dot.expired());
  EXPECT_EQ(Current<Assets>().Library().ReleaseUnused(), 3) << "the ball, the top and the preloaded dot";
}

TEST_F(AssetLibraryTest, NoNameOrRangeReachesOutside) {
  AddBundle("../secret", {{"a.txt", "a"}});
  AddBundle("sly", {{"../a.txt", "a"}});
  WriteFile(streaming / "pack/tune", "12345");
  AssetDelivery& delivery = Current<AssetDelivery>();
  const std::string tune = delivery.LocateInPack("pack", "tune")->path;

  // The file has 5 bytes, so this range just fits, while 1 and 5 below go one past the end.
  EXPECT_EQ(delivery.FetchFileRange({tune, 1, 4})->error, "");
  EXPECT_FALSE(delivery.LocateInPack("pack", "../../secret"));
  // Tries climbing names, a path built from the test's own folder, a bundle whose entry climbs
  // out, and bad ranges. With INT64_MAX, adding the 1 would overflow, so a check that simply
  // summed the two could be fooled. The errors are read without a step in between, so each refusal
  // must be there at once.
  for (const AssetTicket& request :
       {delivery.FetchBundle("../secret"), delivery.FetchBundle(folder / "secret"), delivery.FetchBundle("sly"),
        delivery.FetchFile("../secret"), delivery.FetchFileRange({tune, 1, 5}), delivery.FetchFileRange({tune, -1, 2}),
        delivery.FetchFileRange({tune, 1, INT64_MAX})}) {
    EXPECT_NE(request->error, "");
  }
}

}  // namespace
}  // namespace windup::test
