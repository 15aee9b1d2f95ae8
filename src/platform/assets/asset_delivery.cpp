/*
 * Turns fetches and preloads into closures in one queue, which Serve works through on the calling
 * thread, up to a fixed number between two calls of Service. Submit calls Serve right away, so a
 * ticket may already be done when it is returned. What lacks budget, time or its bundle stays
 * queued for a later call, and what a closure throws becomes the error text of its request.
 */
#include "platform/assets/asset_delivery.h"

#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/assets/files.h"
#include "platform/world/time.h"

namespace windup {
namespace {

namespace fs = std::filesystem;

constexpr int kRequestsPerFrame = 12;

AssetLibrary& Library() { return Current<Assets>().Library(); }

fs::path StreamingPath(const std::string& name) {
  if (!IsContainedName(name)) throw AssetError(name + " lies outside the streaming folder");
  return Library().Folder() / name;
}

}  // namespace

AssetTicket AssetDelivery::FetchBundle(const std::string& name) { return SubmitOpening(name); }

AssetTicket AssetDelivery::FetchFile(const std::string& name) {
  // The bytes are dropped; the ticket tells only whether the file could be read.
  return Submit([name](AssetRequest&) { ReadFile(StreamingPath(name)); });
}

AssetTicket AssetDelivery::FetchFileRange(const AssetLocation& location) {
  return Submit([location](AssetRequest&) { ReadFileRange(location.path, location.offset, location.size); });
}

AssetTicket AssetDelivery::Preload(std::shared_ptr<const Bundle> bundle, const std::string& fileName) {
  return Submit([bundle, fileName](AssetRequest&) { bundle->Preload(fileName); });
}

bool AssetDelivery::IsPackDownloaded(const std::string& pack) const {
  std::error_code error;
  // The name is checked first because StreamingPath throws on one that leads outside, while this
  // question should just answer no.
  return IsContainedName(pack) && ArrivalOf(pack) <= Time::Real() && fs::exists(StreamingPath(pack), error);
}

AssetTicket AssetDelivery::FetchPackBundle(const std::string& pack) { return SubmitOpening(pack, ArrivalOf(pack)); }

AssetTicket AssetDelivery::FetchPack(const std::string& pack) {
  const auto check = [pack](AssetRequest&) {
    if (!fs::is_directory(StreamingPath(pack))) throw AssetError("it is not a pack of files");
  };
  return Submit(check, ArrivalOf(pack));
}

std::optional<AssetLocation> AssetDelivery::LocateInPack(const std::string& pack, const std::string& assetName) const {
  if (!IsPackDownloaded(pack) || !IsContainedName(assetName)) return std::nullopt;
  const fs::path path = StreamingPath(pack) / assetName;
  std::error_code error;
  const auto size = static_cast<int64_t>(fs::file_size(path, error));
  if (error) return std::nullopt;
  return AssetLocation{path, 0, size};
}

// Requests already queued keep the time they were submitted with; only later ones see the delay.
void AssetDelivery::DelayPack(const std::string& pack, float seconds) { arrivals[pack] = Time::Real() + seconds; }

double AssetDelivery::ArrivalOf(const std::string& pack) const {
  return arrivals.contains(pack) ? arrivals.at(pack) : 0;
}

void AssetDelivery::Service() {
  servedThisFrame = 0;
  Serve();
}

AssetTicket AssetDelivery::Submit(Work work, double notBefore, std::string bundle) {
  const auto request = std::make_shared<AssetRequest>();
  waiting.push_back({request, std::move(work), notBefore, std::move(bundle)});
  Serve();
  return request;
}

AssetTicket AssetDelivery::SubmitOpening(const std::string& bundle, double notBefore) {
  return Submit([bundle](AssetRequest& request) { request.bundle = Library().Open(bundle); }, notBefore, bundle);
}

bool AssetDelivery::HasArrived(Waiting& entry) {
  // A bundle that will not come counts as arrived too: its request is then served, Open throws,
  // and the ticket ends with the reason instead of waiting forever.
  if (entry.bundle.empty()) return true;
  const BundleArrival arrival = Library().ArrivalOf(entry.bundle);
  entry.request->progress = arrival.progress;
  return !arrival.onItsWay;
}

void AssetDelivery::Serve() {
  for (Waiting& entry : waiting) {
    // Skips rather than stops, so an entry that must wait doesn't hold up those behind it.
    // HasArrived comes last because asking can set a bundle on its way.
    if (servedThisFrame == kRequestsPerFrame || entry.notBefore > Time::Real() || !HasArrived(entry)) continue;
    ++servedThisFrame;
    try {
      entry.work(*entry.request);
    } catch (const std::exception& error) {
      entry.request->error = error.what();
    }
    // Set after a failure as well, since pollers wait for done and then look at error. Finished
    // entries are erased after the loop, as erasing inside it would upset the iteration.
    entry.request->done = true;
  }
  std::erase_if(waiting, [](const Waiting& entry) { return entry.request->done; });
}

}  // namespace windup
