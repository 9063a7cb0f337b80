// The page around the game: the cover and its loading bar, the picture scaled into the page, the
// fullscreen switch, and the download and upload of a save slot. The game itself is varnel.js.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const cover = document.getElementById('cover');
  const playButton = document.getElementById('play');
  const loadingBar = document.getElementById('loading-bar');
  const loading = document.getElementById('loading');
  const loadingText = document.getElementById('loading-text');
  const problemText = document.getElementById('problem');
  const slotSelect = document.getElementById('slot');
  const note = document.getElementById('note');

  function showProblem(text) {
    problemText.textContent = text;
    problemText.hidden = false;
  }

  function say(text) { note.textContent = text; }

  // What the browser must offer: WebGL to draw, IndexedDB to keep the saves.
  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  function storageWorks() {
    return new Promise((resolve) => {
      let request;
      try {
        request = window.indexedDB && window.indexedDB.open('varnel-probe');
      } catch (e) {
        resolve(false);
        return;
      }
      if (!request) { resolve(false); return; }
      request.onsuccess = () => { request.result.close(); resolve(true); };
      request.onerror = () => resolve(false);
      request.onblocked = () => resolve(false);
    });
  }

  // The picture keeps its shape and fills as much of the stage as it can, between black bars;
  // the browser enlarges it pixel by pixel, without smoothing.
  function fit() {
    const w = canvas.width || 800, h = canvas.height || 600;
    const box = stage.getBoundingClientRect();
    const scale = Math.max(0.1, Math.min(box.width / w, box.height / h));
    canvas.style.width = Math.floor(w * scale) + 'px';
    canvas.style.height = Math.floor(h * scale) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  new MutationObserver(fit).observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });
  fit();

  function setFullscreen(on) {
    if (!on && document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (on && !document.fullscreenElement && stage.requestFullscreen) {
      stage.requestFullscreen().catch((e) => say('Fullscreen refused: ' + e.message));
    }
    canvas.focus();
  }
  function toggleFullscreen() { setFullscreen(!document.fullscreenElement); }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  window.addEventListener('keydown', (e) => {
    if (e.key === 'F11') {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
    }
  }, true);

  // Keys go to the game while the canvas has the focus; a click on the picture gives it back.
  canvas.addEventListener('pointerdown', () => canvas.focus());

  // Save slots.
  function storage() { return window.Module && Module.varnelStorage; }

  function refreshSlots() {
    const s = storage();
    const kept = slotSelect.value;
    const filled = new Map((s && s.ready() ? s.list() : []).map((e) => [e.slot, e]));
    slotSelect.textContent = '';
    const count = s ? s.slots : 10;
    for (let n = 0; n < count; ++n) {
      const option = document.createElement('option');
      option.value = String(n);
      const entry = filled.get(n);
      option.textContent = entry ? `${n + 1}: ${entry.title || 'saved career'}` : `${n + 1}: empty`;
      option.dataset.filled = entry ? '1' : '0';
      slotSelect.appendChild(option);
    }
    if (kept !== '') slotSelect.value = kept;
  }

  document.getElementById('download').addEventListener('click', () => {
    const s = storage();
    const n = Number(slotSelect.value);
    const bytes = s && s.ready() ? s.read(n) : null;
    if (!bytes) { say(`Slot ${n + 1} is empty.`); return; }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = `slot${n}`;  // the name the desktop game gives it in save/
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    say(`Slot ${n + 1} downloaded as slot${n}; put it in the desktop game's save folder to play it there.`);
    canvas.focus();
  });

  const uploadFile = document.getElementById('upload-file');
  document.getElementById('upload').addEventListener('click', () => {
    const s = storage();
    if (!s || !s.ready()) { say('Start the game first.'); return; }
    uploadFile.value = '';
    uploadFile.click();
  });
  uploadFile.addEventListener('change', async () => {
    const file = uploadFile.files[0];
    if (!file) return;
    const n = Number(slotSelect.value);
    const problem = storage().write(n, new Uint8Array(await file.arrayBuffer()));
    if (problem) { say(`Not uploaded: ${problem}.`); return; }
    const stored = await storage().idle();
    refreshSlots();
    say(stored ? `Uploaded, but ${stored}.` : `Uploaded into slot ${n + 1}: load it from the game menu.`);
    canvas.focus();
  });
  slotSelect.addEventListener('focus', refreshSlots);
  refreshSlots();

  // The game: its files download behind the cover; it starts on the click that takes the cover away
  // (browsers let a page play sound only after such a gesture).
  let started = false;
  let ready = false;
  function progress(done, total, text) {
    const percent = total > 0 ? Math.min(100, Math.round((100 * done) / total)) : 0;
    loadingBar.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    loadingText.textContent = text;
  }

  window.Module = {
    canvas,
    noInitialRun: true,
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) progress(Number(m[1]), Number(m[2]), 'Loading the game…');
      else if (!text) progress(1, 1, 'Ready.');
    },
    onRuntimeInitialized() {
      // Everything is in: the game waits for the player's click.
      ready = true;
      progress(1, 1, 'Ready.');
      playButton.disabled = false;
      playButton.focus();
    },
    // The game asks for it when the launcher's "fullscreen" choice is ticked.
    setPageFullscreen: setFullscreen,
    onStorageWritten(problem) {
      refreshSlots();
      if (problem) say(`Saves will not last: ${problem}.`);
    },
    onStorageReady(problem) {
      refreshSlots();
      if (problem) say(`Saves will not last: ${problem}.`);
    },
    print(text) { console.log(text); },
    printErr(text) { console.warn(text); },
    onAbort(what) { showProblem(`The game stopped: ${what}. Reload the page to play again.`); },
  };

  playButton.addEventListener('click', () => {
    if (started || !ready) return;
    started = true;
    cover.hidden = true;
    canvas.focus();
    Module.callMain([]);
  });

  if (!hasWebGL()) {
    playButton.hidden = true;
    loading.hidden = true;
    loadingText.hidden = true;
    showProblem('This browser cannot draw the game: it has no WebGL, or WebGL is switched off. ' +
                'Turn on hardware acceleration or use another browser.');
    window.Module.onRuntimeInitialized = () => {};
    return;
  }
  storageWorks().then((works) => {
    if (!works) {
      showProblem('This browser keeps no site storage here (a private window, or storage switched off): ' +
                  'you can play, but prefs and saved careers are gone when the page closes. ' +
                  'Download a slot to keep a career.');
    }
  });
})();
