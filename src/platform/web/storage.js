// The browser's home folder, where the data folder lies: a file system in memory that IndexedDB keeps between visits.
// It is read back before the program starts, and copied out again soon after each save.
mergeInto(LibraryManager.library, {
  $WindupStorage__deps: ['$FS', '$IDBFS'],
  $WindupStorage__postset: 'addOnPreRun(WindupStorage.open);',
  $WindupStorage: {
    kFolder: '/home/web_user',
    kept: false,
    syncing: false,
    syncAgain: false,

    open: function() {
      if (typeof indexedDB == 'undefined') {
        console.warn('This browser keeps no data, so the preferences last until the page is closed');
        return;
      }
      try {
        FS.mount(IDBFS, {}, WindupStorage.kFolder);
      } catch (error) {
        console.warn('The data folder is kept in memory alone: ' + error);
        return;
      }
      addRunDependency('windup-storage');
      FS.syncfs(true, function(error) {
        if (error) console.warn('The data folder could not be read from the browser\'s storage: ' + error);
        WindupStorage.kept = !error;
        removeRunDependency('windup-storage');
      });
      // A page that is left or reloaded just after a save still keeps it.
      window.addEventListener('pagehide', function() {
        if (WindupStorage.kept) WindupStorage.persist();
      });
    },

    persist: function() {
      if (WindupStorage.syncing) {
        WindupStorage.syncAgain = true;
        return;
      }
      WindupStorage.syncing = true;
      FS.syncfs(false, function(error) {
        if (error) console.warn('The data folder could not be saved to the browser\'s storage: ' + error);
        WindupStorage.syncing = false;
        if (WindupStorage.syncAgain) {
          WindupStorage.syncAgain = false;
          WindupStorage.persist();
        }
      });
    },
  },

  windup_storage_persist__deps: ['$WindupStorage'],
  windup_storage_persist: function() {
    if (WindupStorage.kept) WindupStorage.persist();
  },
});
