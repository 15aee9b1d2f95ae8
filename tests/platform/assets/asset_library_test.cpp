#include "platform/assets/asset_delivery.h"
#include "platform/assets/model.h"
#include "support/streaming_test.h"

namespace windup::test {
namespace {

struct Note {
  static constexpr std::string_view kExtension = ".txt";
  static std::shared_ptr<const Note> Decode(std::string_view bytes) {
    return std::make_shared<Note>(Note{std::string(bytes)});
  }

  std::string text;
};

using AssetLibraryTest = StreamingTest;

TEST_F(AssetLibraryTest, DecodesOnceAndReportsEachFaultOnce) {
  AddBundle("toys", {{"top.txt", "spins"}, {"top.glb", "not a model"}, {"top.png", "not a picture"}});
  EXPECT_EQ(LoadAsset<Note>("toys/top")->text, "spins");
  EXPECT_EQ(LoadAsset<Note>("toys/top"), LoadAsset<Note>("toys/top"));
  EXPECT_FALSE(HasAsset<Note>("toys/kite"));
  EXPECT_FALSE(HasAsset<Note>("games/top"));
  EXPECT_EQ(runtime.log.ErrorCount(), 0);

  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(LoadAsset<Note>("toys/kite"));
    EXPECT_FALSE(LoadAsset<Model>("toys/top"));
    EXPECT_FALSE(LoadAsset<Picture>("toys/top"));
  }
  expectedErrors = 3;
}

TEST_F(AssetLibraryTest, NoNameOrRangeReachesOutside) {
  AddBundle("../secret", {{"a.txt", "a"}});
  AddBundle("sly", {{"../a.txt", "a"}});
  WriteFile(streaming / "pack/tune", "12345");
  AssetDelivery& delivery = Current<AssetDelivery>();
  const std::string tune = delivery.LocateInPack("pack", "tune")->path;

  EXPECT_EQ(delivery.FetchFileRange({tune, 1, 4})->error, "");
  EXPECT_FALSE(delivery.LocateInPack("pack", "../../secret"));
  for (const AssetTicket& request :
       {delivery.FetchBundle("../secret"), delivery.FetchBundle(folder / "secret"), delivery.FetchBundle("sly"),
        delivery.FetchFile("../secret"), delivery.FetchFileRange({tune, 1, 5}), delivery.FetchFileRange({tune, -1, 2}),
        delivery.FetchFileRange({tune, 1, INT64_MAX})}) {
    EXPECT_NE(request->error, "");
  }
}

}  // namespace
}  // namespace windup::test
