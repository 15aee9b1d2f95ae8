// The page around the game's canvas: its size at the device's pixel ratio, the full screen on the first touch, a request
// to turn a phone held upright, sound once the browser allows it, and the developer console's input.
mergeInto(LibraryManager.library, {
  $WindupPage__deps: ['$AL'],
  $WindupPage__postset: 'addOnPreRun(WindupPage.start);',
  $WindupPage: {
    // Sharper than this costs a phone more frame rate than it shows.
    kMaxPixelRatio: 2,
    kMaxPixels: 2560 * 1440,
    kTurnText: 'Turn your phone sideways to play.',
    gestures: ['pointerup', 'touchend', 'click', 'keydown'],
    askedForFullScreen: false,
    turnNotice: null,
    consoleBytes: [],

    start: function() {
      // Under --developer the game reads its console from standard input, where a script's `windupConsole(line)` goes.
      Module['stdin'] = function() {
        return WindupPage.consoleBytes.shift();
      };
      window['windupConsole'] = function(line) {
        new TextEncoder().encode(line + '\n').forEach(function(byte) {
          WindupPage.consoleBytes.push(byte);
        });
      };
      WindupPage.gestures.forEach(function(type) {
        document.addEventListener(type, WindupPage.onGesture, true);
      });
      // Each animation frame, as the canvas may be resized by others or come later than the page.
      var keepFitting = function() {
        WindupPage.fit();
        requestAnimationFrame(keepFitting);
      };
      keepFitting();
    },

    hasTouchScreen: function() {
      return matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
    },

    canvas: function() {
      return Module['canvas'] || document.getElementById('canvas');
    },

    // The canvas fills the page; it has as many pixels as the screen shows, within the caps.
    fit: function() {
      var canvas = WindupPage.canvas();
      if (canvas) {
        var width = Math.max(1, window.innerWidth);
        var height = Math.max(1, window.innerHeight);
        var budget = Math.sqrt(WindupPage.kMaxPixels / (width * height));
        var ratio = Math.min(window.devicePixelRatio || 1, WindupPage.kMaxPixelRatio, budget);
        var pixelsWide = Math.round(width * ratio);
        var pixelsHigh = Math.round(height * ratio);
        if (canvas.width !== pixelsWide || canvas.height !== pixelsHigh) {
          canvas.width = pixelsWide;
          canvas.height = pixelsHigh;
        }
        if (canvas.style.width !== width + 'px' || canvas.style.height !== height + 'px') {
          canvas.style.width = width + 'px';
          canvas.style.height = height + 'px';
        }
      }
      if (document.body) WindupPage.showTurnNotice(WindupPage.hasTouchScreen() && window.innerHeight > window.innerWidth);
    },

    showTurnNotice: function(shown) {
      if (!WindupPage.turnNotice) {
        if (!shown) return;
        var notice = document.createElement('div');
        notice.id = 'turn-notice';
        notice.setAttribute('role', 'alert');
        notice.style.cssText = 'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;' +
            'align-items:center;justify-content:center;gap:28px;background:#3d4a58;color:#f6e8c8;' +
            'font:bold 22px/1.3 system-ui,sans-serif;text-align:center;padding:24px;touch-action:none';
        var phone = document.createElement('div');
        phone.style.cssText = 'width:44px;height:76px;border:5px solid #e8b73a;border-radius:10px';
        if (phone.animate) {
          var turn = [{transform: 'rotate(0deg)'}, {transform: 'rotate(-90deg)'}];
          phone.animate(turn, {duration: 1400, easing: 'ease-in-out', iterations: Infinity, direction: 'alternate'});
        }
        var words = document.createElement('div');
        words.textContent = WindupPage.kTurnText;
        notice.appendChild(phone);
        notice.appendChild(words);
        document.body.appendChild(notice);
        WindupPage.turnNotice = notice;
      }
      WindupPage.turnNotice.style.display = shown ? 'flex' : 'none';
    },

    // Browsers start sound, and give the full screen, only in answer to the player's own touch or key.
    onGesture: function(event) {
      for (var id in AL.contexts) {
        var audio = AL.contexts[id].audioCtx;
        if (audio.state === 'suspended') audio.resume();
      }
      if (event.type === 'keydown' || WindupPage.askedForFullScreen || !WindupPage.hasTouchScreen()) return;
      var page = document.documentElement;
      if (!page.requestFullscreen || document.fullscreenElement) return;
      WindupPage.askedForFullScreen = true;
      page.requestFullscreen({navigationUI: 'hide'}).then(function() {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function() {});
    },
  },

  windup_page_has_touch_screen__deps: ['$WindupPage'],
  windup_page_has_touch_screen: function() {
    return WindupPage.hasTouchScreen();
  },
});
