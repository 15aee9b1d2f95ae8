#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/bundle.h"
#include "platform/world/routine.h"
#include "platform/world/system.h"

namespace windup {

// A request in progress, to be polled: `co_await Done(request)`.
struct AssetRequest {
  bool done = false;
  float progress = 0;                    // of a bundle's bytes on their way, 0 to 1
  std::string error;                     // empty on success
  std::shared_ptr<const Bundle> bundle;  // of a request for one
};

using AssetTicket = std::shared_ptr<const AssetRequest>;

inline Wait Done(AssetTicket request) {
  return Until([request] { return request->done; });
}

struct AssetLocation {
  std::string path;
  int64_t offset = 0;
  int64_t size = 0;
};

// Fetches bundles and files without holding up the frame: a few requests are served in each, the first of them at
// once. A bundle still on its way to the streaming folder is waited for, frame by frame. It also stands in for an app
// store's asset packs, with what lies in the streaming folder: a pack is the bundle of its name or, for discrete
// assets, a folder of plain files.
class AssetDelivery : public System {
 public:
  AssetTicket FetchBundle(const std::string& name);
  AssetTicket FetchFile(const std::string& name);
  AssetTicket FetchFileRange(const AssetLocation& location);
  AssetTicket Preload(std::shared_ptr<const Bundle> bundle, const std::string& fileName);

  bool IsPackDownloaded(const std::string& pack) const;
  AssetTicket FetchPackBundle(const std::string& pack);
  AssetTicket FetchPack(const std::string& pack);
  std::optional<AssetLocation> LocateInPack(const std::string& pack, const std::string& assetName) const;
  // Makes a pack arrive only after this many real seconds, as one does that follows the installation.
  void DelayPack(const std::string& pack, float seconds);

  void Service() override;

 private:
  using Work = std::function<void(AssetRequest&)>;  // fails by throwing

  struct Waiting {
    std::shared_ptr<AssetRequest> request;
    Work work;
    double notBefore;    // real seconds
    std::string bundle;  // that must have arrived first, if any
  };

  AssetTicket Submit(Work work, double notBefore = 0, std::string bundle = "");
  AssetTicket SubmitOpening(const std::string& bundle, double notBefore = 0);
  static bool HasArrived(Waiting& entry);
  void Serve();
  double ArrivalOf(const std::string& pack) const;

  std::deque<Waiting> waiting;
  std::map<std::string, double> arrivals;
  int servedThisFrame = 0;
};

}  // namespace windup
