// The game's side of its web page, run before the program starts: keeps the data folder in the
// browser's storage (IndexedDB), fetches the large asset files when the game first asks for them,
// brings up a phone's keyboard for the game's text fields, and hands addresses, texts and pictures
// to the browser. Module.quilvaneDeferred (written by ./web into deferred.js) maps each asset
// fetched on demand, by path without extension, to its file; Module.quilvaneSoon lists those
// fetched right after the first frame, since the next screens show them.
Module.quilvanePage = (function () {
  // Where SDL_GetPrefPath puts a page's data folder.
  var dataRoot = '/libsdl';
  var assetRoot = '/assets/';
  var retrySeconds = 2;
  var dataChanged = false;
  var saving = false;
  var arrived = {};   // asset path -> true once written into the asset folder
  var fetching = {};  // asset path -> true while its fetch is under way

  function underData(path) {
    return typeof path === 'string' && (path === dataRoot || path.indexOf(dataRoot + '/') === 0);
  }

  // Every change to the data folder marks it for the next save: a write, a rename (how the
  // settings are replaced), a removal, a new folder.
  function watchDataFolder() {
    function watch(name, pathOf) {
      var original = FS[name];
      FS[name] = function () {
        if (underData(pathOf.apply(null, arguments))) dataChanged = true;
        return original.apply(FS, arguments);
      };
    }
    watch('write', function (stream) { return stream && stream.path; });
    watch('ftruncate', function (fd) { var s = FS.getStream(fd); return s && s.path; });
    watch('truncate', function (path) { return typeof path === 'string' ? path : ''; });
    watch('rename', function (from) { return from; });
    watch('unlink', function (path) { return path; });
    watch('rmdir', function (path) { return path; });
    watch('mkdir', function (path) { return path; });
  }

  function loadDataFolder() {
    FS.mkdirTree(dataRoot);
    FS.mount(IDBFS, {}, dataRoot);
    addRunDependency('quilvane-data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('quilvane: the saved progress could not be read: ' + error);
      watchDataFolder();
      removeRunDependency('quilvane-data');
    });
  }

  function fetchAsset(path, file) {
    fetching[path] = true;
    fetch('assets/' + file)
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then(function (bytes) {
        var target = assetRoot + file;
        FS.mkdirTree(target.substring(0, target.lastIndexOf('/')));
        // Written in one call between two frames: the game never sees half a file.
        FS.writeFile(target, new Uint8Array(bytes));
        arrived[path] = true;
        delete fetching[path];
        // A resting game looks again at what it waits for.
        Module.ccall('quilvane_wake', null, [], []);
      })
      .catch(function (error) {
        // Without network, once it is back; otherwise after a while. The game asks again then.
        function again() {
          delete fetching[path];
          Module.ccall('quilvane_wake', null, [], []);
        }
        if (navigator.onLine === false) {
          window.addEventListener('online', again, { once: true });
        } else {
          console.warn('quilvane: cannot fetch ' + file + ' (' + error + '); trying again');
          setTimeout(again, retrySeconds * 1000);
        }
      });
  }

  function shareSheet(text, picturePath) {
    if (!navigator.share) return false;
    // The picture is written by the frame under way; the sheet opens right after it.
    setTimeout(function () {
      var data = { text: text };
      if (picturePath && FS.analyzePath(picturePath).exists && typeof File === 'function') {
        var name = picturePath.substring(picturePath.lastIndexOf('/') + 1);
        var file = new File([FS.readFile(picturePath)], name, { type: 'image/png' });
        if (navigator.canShare && navigator.canShare({ files: [file], text: text })) data.files = [file];
      }
      navigator.share(data).catch(function (error) {
        if (error && error.name !== 'AbortError') console.warn('quilvane: sharing failed: ' + error);
      });
    }, 0);
    return true;
  }

  // A phone shows its keyboard only for a focused text field of the page. This hidden one holds a
  // single space, so that even Backspace on an empty game field shows up as an edit of it.
  var keyboard = null;
  var lastPressWasTouch = false;
  var kSentinel = ' ';
  function makeKeyboardField() {
    keyboard = document.createElement('input');
    keyboard.type = 'text';
    keyboard.autocomplete = 'off';
    keyboard.setAttribute('autocapitalize', 'off');
    keyboard.setAttribute('aria-hidden', 'true');
    // 16 px: smaller text makes some phones zoom the page in.
    keyboard.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0';
    document.body.appendChild(keyboard);
    // Its keys are the field's alone: SDL, listening on the window, must not type them twice.
    keyboard.addEventListener('keypress', function (event) { event.stopPropagation(); });
    keyboard.addEventListener('keyup', function (event) { event.stopPropagation(); });
    keyboard.addEventListener('keydown', function (event) {
      event.stopPropagation();
      if (event.key === 'Enter') {
        event.preventDefault();
        Module.ccall('quilvane_press_key', null, ['number'], [13]);
      }
    });
    keyboard.addEventListener('input', function () {
      var value = keyboard.value;
      if (value.indexOf(kSentinel) === 0) value = value.substring(kSentinel.length);
      else Module.ccall('quilvane_press_key', null, ['number'], [8]);  // the space went: a Backspace
      if (value) Module.ccall('quilvane_type_text', null, ['string'], [value]);
      keyboard.value = kSentinel;
    });
  }
  function watchPointerKind() {
    var canvas = Module.canvas || document.getElementById('canvas');
    if (!canvas) return;
    canvas.addEventListener('touchstart', function () { lastPressWasTouch = true; }, { passive: true });
    canvas.addEventListener('mousedown', function (event) {
      // A touch also sends a mouse press after it; only a real mouse counts.
      if (!event.sourceCapabilities || !event.sourceCapabilities.firesTouchEvents) lastPressWasTouch = false;
    });
  }

  // The first gesture that lets a page start its sound (a touch counts once lifted), handed to
  // the game inside the event's own handler: a sound context made there starts at once.
  function watchFirstGesture() {
    var kinds = ['pointerup', 'touchend', 'mousedown', 'keydown'];
    function gesture() {
      kinds.forEach(function (kind) { window.removeEventListener(kind, gesture, true); });
      Module.ccall('quilvane_gesture', null, [], []);
    }
    kinds.forEach(function (kind) { window.addEventListener(kind, gesture, true); });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(watchPointerKind);
  Module.preRun.push(watchFirstGesture);
  Module.preRun.push(loadDataFolder);

  return {
    saveDataFolder: function () {
      if (!dataChanged || saving) return;  // a change during a save is saved after it
      dataChanged = false;
      saving = true;
      FS.syncfs(false, function (error) {
        saving = false;
        if (error) {
          dataChanged = true;
          console.warn('quilvane: progress could not be saved: ' + error);
        }
      });
    },
    assetHere: function (path) {
      var deferred = Module.quilvaneDeferred || {};
      var file = deferred[path];
      if (!file || arrived[path]) return true;
      if (!fetching[path]) fetchAsset(path, file);
      return false;
    },
    share: shareSheet,
    copyText: function (text) {
      if (!navigator.clipboard || !navigator.clipboard.writeText) return;
      navigator.clipboard.writeText(text).catch(function (error) {
        console.warn('quilvane: the clipboard refused the text: ' + error);
      });
    },
    showKeyboard: function (show) {
      if (show && lastPressWasTouch) {
        if (!keyboard) makeKeyboardField();
        keyboard.value = kSentinel;
        keyboard.focus();
      } else if (!show && keyboard && document.activeElement === keyboard) {
        keyboard.blur();
      }
    },
    firstFrameShown: function () {
      if (Module.onFirstFrame) Module.onFirstFrame();
      (Module.quilvaneSoon || []).forEach(function (path) { Module.quilvanePage.assetHere(path); });
    },
  };
})();
