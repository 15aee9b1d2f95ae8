// The site's bundles in the program's folder /bundles. The page brings those of the first screen before the program
// starts; each other one is fetched the first time the game asks whether it is there, through the browser's cache.
mergeInto(LibraryManager.library, {
  $WindupBundles__deps: ['$FS'],
  $WindupBundles: {
    kFolder: '/bundles',
    kKeepTryingMs: 60000,  // while the site does not answer at all, as when the network comes and goes
    kTryAgainAfterMs: 2000,
    kAskAgainAfterMs: 5000,  // after a failure, as the network may be back
    kHere: 0,
    kOnItsWay: 1,
    kFailed: 2,
    arrivals: {},  // by name, until the bundle lies in the folder: {arrived, expected, error, failedAt}

    path: function(name) {
      return WindupBundles.kFolder + '/' + name;
    },

    setOut: function(name) {
      var bundles = WindupBundles;
      var since = performance.now();
      var arrival = {arrived: 0, expected: (Module['bundleBytes'] || {})[name] || 0, error: '', failedAt: 0};
      bundles.arrivals[name] = arrival;
      var attempt = function() {
        arrival.arrived = 0;
        Module['fetchBundle'](name, function(bytes) {
          arrival.arrived += bytes;
        }).then(function(data) {
          if (!FS.analyzePath(bundles.kFolder).exists) FS.mkdir(bundles.kFolder);
          FS.writeFile(bundles.path(name), data, {canOwn: true});  // no copy of them
          delete bundles.arrivals[name];
        }, function(error) {
          // An answer such as "404 Not Found" is final; silence may end.
          if (!error.status && performance.now() - since < bundles.kKeepTryingMs) {
            setTimeout(attempt, bundles.kTryAgainAfterMs);
            return;
          }
          arrival.error = 'could not be fetched from the site: ' + error.message;
          arrival.failedAt = performance.now();
        });
      };
      attempt();
      return arrival;
    },

    arrivalOf: function(name) {
      var bundles = WindupBundles;
      if (FS.analyzePath(bundles.path(name)).exists) return null;
      var arrival = bundles.arrivals[name];
      var stale = arrival && arrival.error && performance.now() - arrival.failedAt > bundles.kAskAgainAfterMs;
      return !arrival || stale ? bundles.setOut(name) : arrival;
    },
  },

  // One of the states above; the progress is written as a float, and the error, when it fits in `size` bytes with its
  // terminating zero, as UTF-8.
  windup_bundle_arrival__deps: ['$WindupBundles'],
  windup_bundle_arrival: function(name, progress, error, size) {
    var bundles = WindupBundles;
    var arrival = bundles.arrivalOf(UTF8ToString(name));
    if (!arrival) return bundles.kHere;
    HEAPF32[progress >> 2] = arrival.expected ? Math.min(1, arrival.arrived / arrival.expected) : 0;
    if (!arrival.error) return bundles.kOnItsWay;
    if (lengthBytesUTF8(arrival.error) < size) stringToUTF8(arrival.error, error, size);
    return bundles.kFailed;
  },
});
