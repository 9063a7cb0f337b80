// The player's own folder (prefs, save/, screenshot.tga) in the browser: an IndexedDB file system
// mounted at the folder the game asks SDL for, read in before the game reads its prefs, and written
// back after every file the game writes, renames or removes there. The page reaches the slots
// through Module.varnelStorage (download, upload). Written as plain ES5: it is part of varnel.js.
Module['varnelStorage'] = (function () {
  var SLOT_BYTES = 480112;   // a career's image, as the game writes it
  var SLOTS = 10;
  var folder = null;         // the mounted folder, without its last '/'
  var loaded = false;        // IndexedDB has been read into it (or there is none to read)
  var mounted = false;       // the folder lives in IndexedDB
  var problem = null;        // the last failure of IndexedDB, as text
  var syncing = false, again = false, waiters = [];

  function inFolder(path) {
    return folder !== null && typeof path === 'string' &&
           (path === folder || path.indexOf(folder + '/') === 0);
  }

  function settle() {
    if (Module['onStorageWritten']) Module['onStorageWritten'](problem);
    var w = waiters;
    waiters = [];
    for (var i = 0; i < w.length; ++i) w[i](problem);
  }

  // One write-back at a time, started once the game gives the browser its turn, so that it sees the
  // folder after a whole step of the game (a save's temporary file already renamed); a change during
  // one asks for another after it. A write-back that fails is tried again (a file may have gone
  // between its look at the folder and its copy), twice, before the page is told.
  var scheduled = false, tries = 0;
  function sync() {
    if (!mounted || !loaded) return;
    if (syncing) { again = true; return; }
    if (scheduled) return;
    scheduled = true;
    setTimeout(start, 0);
  }
  function start() {
    scheduled = false;
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err && ++tries <= 2) { again = true; }
      else if (err) { problem = 'cannot write the saves to the browser\'s storage: ' + err; tries = 0; }
      else { problem = null; tries = 0; }
      if (again) { again = false; sync(); } else settle();
    });
  }

  function watchWrites() {
    var close = FS.close, rename = FS.rename, unlink = FS.unlink, mkdir = FS.mkdir;
    FS.close = function (stream) {
      var wrote = stream && (stream.flags & 3) !== 0 && inFolder(stream.path);
      var result = close.apply(this, arguments);
      if (wrote) sync();
      return result;
    };
    FS.rename = function (from, to) {
      var result = rename.apply(this, arguments);
      if (inFolder(from) || inFolder(to)) sync();
      return result;
    };
    FS.unlink = function (path) {
      var result = unlink.apply(this, arguments);
      if (inFolder(path)) sync();
      return result;
    };
    FS.mkdir = function (path) {
      var result = mkdir.apply(this, arguments);
      if (inFolder(path)) sync();
      return result;
    };
  }

  function slotPath(n) { return folder + '/save/slot' + n; }

  function validSlot(n) { return n === (n | 0) && n >= 0 && n < SLOTS; }

  return {
    slotBytes: SLOT_BYTES,
    slots: SLOTS,
    // Called by the game with SDL's folder for its prefs; the game waits until ready() is true.
    keep: function (path) {
      if (folder !== null) return;
      folder = String(path).replace(/\/+$/, '');
      if (typeof indexedDB == 'undefined' || !indexedDB) {
        // The game plays on in memory; the page says that nothing will last.
        problem = 'this browser offers no IndexedDB here';
        loaded = true;
        if (Module['onStorageReady']) Module['onStorageReady'](problem);
        return;
      }
      try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
        mounted = true;
      } catch (e) {
        problem = 'cannot keep the saves: ' + e;
        loaded = true;
        if (Module['onStorageReady']) Module['onStorageReady'](problem);
        return;
      }
      watchWrites();
      FS.syncfs(true, function (err) {
        if (err) problem = 'cannot read the saves from the browser\'s storage: ' + err;
        loaded = true;
        if (Module['onStorageReady']) Module['onStorageReady'](problem);
      });
    },
    ready: function () { return loaded; },
    folder: function () { return folder; },
    problem: function () { return problem; },
    // Resolves (with the last problem or null) once every write so far is in IndexedDB.
    idle: function () {
      return new Promise(function (resolve) {
        if (!syncing && !again && !scheduled) resolve(problem); else waiters.push(resolve);
      });
    },
    // The slots that hold a file: [{slot, title, bytes}].
    list: function () {
      var out = [];
      if (!loaded || folder === null) return out;
      for (var n = 0; n < SLOTS; ++n) {
        var data;
        try { data = FS.readFile(slotPath(n)); } catch (e) { continue; }
        var end = 0;
        while (end < data.length && end < 64 && data[end] !== 0) ++end;
        var title = '';
        for (var i = 0; i < end; ++i) title += String.fromCharCode(data[i]);
        out.push({ slot: n, title: title, bytes: data.length });
      }
      return out;
    },
    read: function (n) {
      if (!validSlot(n) || !loaded || folder === null) return null;
      try { return FS.readFile(slotPath(n)); } catch (e) { return null; }
    },
    // Puts a career into a slot as the game saves one: a temporary file, then a rename. Returns
    // null when done, else why not.
    write: function (n, bytes) {
      if (!validSlot(n)) return 'there is no slot ' + n;
      if (!loaded || folder === null) return 'the game has not started yet';
      if (!bytes || bytes.length !== SLOT_BYTES)
        return 'this is not a saved career (a slot file is ' + SLOT_BYTES + ' bytes)';
      try {
        FS.mkdirTree(folder + '/save');
        FS.writeFile(slotPath(n) + '.tmp', bytes);
        FS.rename(slotPath(n) + '.tmp', slotPath(n));
      } catch (e) {
        return 'cannot write slot ' + n + ': ' + e;
      }
      sync();
      return null;
    }
  };
})();
