// The player's save folder in the browser: /saves is kept in the page's IndexedDB storage. It is read back
// before the game starts, written out after every change the game makes to it (one write-out at a time; a
// change during one is written by the next) and when the page is hidden or closed. Only one tab plays on a
// save: a second one says the game is open elsewhere and does not start.
var hkSaves = {
  folder: '/saves',
  lockName: 'herdkeeper-save',
  busy: false,
  again: false,
  scheduled: false,
  failed: false,

  notice: function (text, kind) {
    if (Module['notice']) Module['notice'](text, kind);
    else console.error(text);
  },

  // A write-out, or a note that one is wanted when the current one ends.
  sync: function () {
    if (hkSaves.busy) {
      hkSaves.again = true;
      return;
    }
    hkSaves.busy = true;
    FS.syncfs(false, function (err) {
      hkSaves.busy = false;
      if (err) {
        hkSaves.failed = true;
        hkSaves.notice('Progress could not be kept in this browser (' + hkSaves.why(err) +
          '): it will be lost when the page closes.', 'error');
      } else if (hkSaves.failed) {
        hkSaves.failed = false;
        hkSaves.notice('', 'clear');
      }
      if (hkSaves.again) {
        hkSaves.again = false;
        hkSaves.sync();
      }
    });
  },

  // Every change the game makes reaches the storage once the frame that made it is over.
  changed: function (path) {
    if (path.indexOf(hkSaves.folder + '/') !== 0 || hkSaves.scheduled) return;
    hkSaves.scheduled = true;
    setTimeout(function () {
      hkSaves.scheduled = false;
      hkSaves.sync();
    }, 0);
  },

  // The file system's writes, renames and deletions under the folder ask for a write-out.
  watch: function () {
    var write = FS.write;
    FS.write = function (stream) {
      var written = write.apply(this, arguments);
      if (stream.path) hkSaves.changed(stream.path);
      return written;
    };
    var rename = FS.rename;
    FS.rename = function (from) {
      rename.apply(this, arguments);
      hkSaves.changed(from);
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
      unlink.apply(this, arguments);
      hkSaves.changed(path);
    };
  },

  why: function (err) {
    if (err && err.name) return err.name + (err.message ? ': ' + err.message : '');
    return String(err);
  },

  // Reads the folder back from the storage, then lets the game start.
  load: function () {
    try {
      FS.mkdir(hkSaves.folder);
    } catch (e) {
      // already there
    }
    var storage = null;
    try {
      storage = window.indexedDB;
    } catch (e) {
      // a browser that refuses even to show it
    }
    if (!storage) {
      hkSaves.failed = true;
      hkSaves.notice('This browser keeps no saved progress for this page (no IndexedDB; a private window?): ' +
        'progress will be lost when the page closes.', 'error');
      Module['removeRunDependency']('hk-saves');
      return;
    }
    FS.mount(IDBFS, {}, hkSaves.folder);
    FS.syncfs(true, function (err) {
      if (err) {
        hkSaves.failed = true;
        hkSaves.notice('This browser keeps no saved progress for this page (' + hkSaves.why(err) +
          '; a private window?): progress will be lost when the page closes.', 'error');
      }
      hkSaves.watch();
      var hidden = function () {
        if (document.visibilityState === 'hidden') hkSaves.sync();
      };
      document.addEventListener('visibilitychange', hidden);
      window.addEventListener('pagehide', hkSaves.sync);
      Module['removeRunDependency']('hk-saves');
    });
  },

  // Holds the save's lock for as long as the page lives; without the lock the game does not start.
  start: function () {
    Module['addRunDependency']('hk-saves');
    if (!navigator.locks) {
      hkSaves.load();
      return;
    }
    navigator.locks.request(hkSaves.lockName, { ifAvailable: true }, function (lock) {
      if (!lock) {
        hkSaves.notice('The game is already open in another tab or window. Close it there to play here.',
          'elsewhere');
        return;
      }
      hkSaves.load();
      return new Promise(function () {});
    });
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(hkSaves.start);
