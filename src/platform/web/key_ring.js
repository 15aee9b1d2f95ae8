// Secrets sealed with AES-GCM under a key that WebCrypto made and that cannot be read out of it; IndexedDB keeps the
// key and the sealed secrets. The program starts once they have been opened, so that reading one needs no wait.
mergeInto(LibraryManager.library, {
  $WindupKeyRing__postset: 'addOnPreRun(WindupKeyRing.open);',
  $WindupKeyRing: {
    sealing: false,  // once the key is at hand; until then, and without one, secrets last as long as the page
    secrets: {},
    database: null,
    key: null,

    kDatabase: 'windup-secrets',
    kKeys: 'keys',
    kSealed: 'sealed',
    kKeyName: 'login',
    kNonceBytes: 12,

    request: function(request) {
      return new Promise(function(resolve, reject) {
        request.onsuccess = function() { resolve(request.result); };
        request.onerror = function() { reject(request.error); };
      });
    },

    store: function(name, mode) {
      return WindupKeyRing.database.transaction(name, mode).objectStore(name);
    },

    openDatabase: function() {
      var opening = indexedDB.open(WindupKeyRing.kDatabase, 1);
      opening.onupgradeneeded = function() {
        opening.result.createObjectStore(WindupKeyRing.kKeys);
        opening.result.createObjectStore(WindupKeyRing.kSealed);
      };
      return WindupKeyRing.request(opening);
    },

    findOrMakeKey: function() {
      var ring = WindupKeyRing;
      return ring.request(ring.store(ring.kKeys, 'readonly').get(ring.kKeyName)).then(function(key) {
        if (key) return key;
        var usages = ['encrypt', 'decrypt'];
        return crypto.subtle.generateKey({name: 'AES-GCM', length: 256}, false, usages).then(function(made) {
          return ring.request(ring.store(ring.kKeys, 'readwrite').put(made, ring.kKeyName)).then(function() {
            return made;
          });
        });
      });
    },

    // One that cannot be opened, sealed under a key that is gone, is dropped.
    unsealAll: function() {
      var ring = WindupKeyRing;
      var sealed = ring.store(ring.kSealed, 'readonly');
      return Promise.all([ring.request(sealed.getAllKeys()), ring.request(sealed.getAll())]).then(function(found) {
        return Promise.all(found[0].map(function(name, i) {
          var box = found[1][i];
          return crypto.subtle.decrypt({name: 'AES-GCM', iv: box.nonce}, ring.key, box.data).then(function(plain) {
            ring.secrets[name] = new TextDecoder().decode(plain);
          }, function() {
            console.warn('A saved secret could not be opened and is dropped');
          });
        }));
      });
    },

    open: function() {
      var ring = WindupKeyRing;
      // WebCrypto is given only to pages of a secure origin: over TLS, or from this machine.
      if (typeof indexedDB == 'undefined' || typeof crypto == 'undefined' || !crypto.subtle) {
        console.warn('This page cannot keep secrets, so a saved password lasts until it is closed');
        return;
      }
      addRunDependency('windup-key-ring');
      ring.openDatabase().then(function(database) {
        ring.database = database;
        return ring.findOrMakeKey();
      }).then(function(key) {
        ring.key = key;
        return ring.unsealAll();
      }).then(function() {
        ring.sealing = true;
      }, function(error) {
        console.warn('The browser\'s key store cannot be opened, so a saved password lasts until the page is closed: ' +
                     error);
      }).then(function() {
        removeRunDependency('windup-key-ring');
      });
    },

    seal: function(name, secret) {
      var ring = WindupKeyRing;
      var nonce = crypto.getRandomValues(new Uint8Array(ring.kNonceBytes));
      var plain = new TextEncoder().encode(secret);
      crypto.subtle.encrypt({name: 'AES-GCM', iv: nonce}, ring.key, plain).then(function(data) {
        return ring.request(ring.store(ring.kSealed, 'readwrite').put({nonce: nonce, data: data}, name));
      }).catch(function(error) {
        console.warn('A secret could not be saved: ' + error);
      });
    },
  },

  // The length of the secret in UTF-8, or -1 when there is none; it is copied when it fits in `size` bytes with its
  // terminating zero.
  windup_key_ring_get__deps: ['$WindupKeyRing'],
  windup_key_ring_get: function(name, out, size) {
    var secret = WindupKeyRing.secrets[UTF8ToString(name)];
    if (secret === undefined) return -1;
    var length = lengthBytesUTF8(secret);
    if (length < size) stringToUTF8(secret, out, size);
    return length;
  },

  windup_key_ring_set__deps: ['$WindupKeyRing'],
  windup_key_ring_set: function(name, secret) {
    var ring = WindupKeyRing;
    var key = UTF8ToString(name);
    var text = UTF8ToString(secret);
    ring.secrets[key] = text;
    if (ring.sealing) ring.seal(key, text);
  },
});
