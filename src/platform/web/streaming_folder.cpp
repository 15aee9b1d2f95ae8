/*
 * Says where the shipped bundles lie, and asks the page how far one of them has come.
 */
#include "platform/assets/assets.h"

extern "C" int windup_bundle_arrival(const char* name, float* progress, char* error, int size);

namespace windup {
namespace {

// As bundles.js numbers them.
constexpr int kOnItsWay = 1;
constexpr int kFailed = 2;
constexpr int kLongestError = 512;

}  // namespace

std::filesystem::path ShippedStreamingFolder() { return "/bundles"; }

BundleArrival ArrivalOfShippedBundle(const std::string& name) {
  BundleArrival arrival;
  char error[kLongestError] = "";
  const int state = windup_bundle_arrival(name.c_str(), &arrival.progress, error, sizeof error);
  arrival.onItsWay = state == kOnItsWay;
  // The buffer starts empty, so a failure that comes without words still gets a message; in other
  // states the error is left alone.
  if (state == kFailed) arrival.error = error[0] ? error : "could not be fetched from the site";
  return arrival;
}

}  // namespace windup
