// The web build played in headless Chromium, as a player would: the cover, the launcher, the main
// menu, a quick start and a save to a slot; then the page reloaded, the slot listed, its bytes the
// same as a download of it, and the career loaded again. The main menu and the loaded career's
// boxers screen are held against the desktop game's pictures of the same states, and no error may
// reach the console.
//   node tests/web/browser_test.mjs SITE VARNEL_PLAY
// SITE is the web build's folder (build-web/site), VARNEL_PLAY a desktop build's scripted player,
// run here in a window (the test runs under xvfb-run).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch } from './browser.mjs';
import { serve } from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, varnelPlay] = process.argv.slice(2);
if (!site || !varnelPlay) {
  console.error('usage: browser_test.mjs SITE VARNEL_PLAY');
  process.exit(2);
}
if (!fs.existsSync(path.join(site, 'varnel.wasm'))) {
  console.error(`browser_test: no web build in ${site} (make web builds it; make test does too)`);
  process.exit(1);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'varnel-web-test-'));
const SLOT = 2;              // the slot the career is saved to
const SLOT_ROW_Y = 159 + 20 * SLOT;
const PARK = [795, 300];     // where the pointer rests for a picture: on no button
// Share of pixels a picture must have within a level or two of the desktop game's (the browser's GL
// and the desktop's may round a blend differently).
const MIN_NEAR = 0.995;

let passed = 0, failed = 0;
function check(name, fn) {
  return Promise.resolve().then(fn).then(
    () => { ++passed; console.log(`ok: ${name}`); },
    (e) => { ++failed; console.log(`FAILED: ${name}\n  ${e.stack || e}`); });
}

// The desktop game's picture of a scripted state (tests/web/*.play.in).
function desktopShot(name, values, folder) {
  const out = path.join(work, `desktop-${name}.png`);
  let script = fs.readFileSync(path.join(here, `${name}.play.in`), 'utf8');
  for (const [k, v] of Object.entries({ ...values, OUT: out })) script = script.replaceAll(`@${k}@`, String(v));
  const scriptPath = path.join(work, `${name}.play`);
  fs.writeFileSync(scriptPath, script);
  const args = ['--window', ...(folder ? ['--folder', folder] : []), scriptPath];
  const run = spawnSync(varnelPlay, args, { encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  assert.equal(run.status, 0, `varnel-play ${name}: ${run.stdout}${run.stderr}`);
  return fs.readFileSync(out);
}

const server = await serve(site);
const browser = await launch();
const consoleErrors = [];
let comparer;  // a blank page that decodes and compares pictures

async function equalFraction(pngA, pngB) {
  return comparer.evaluate(async ([a, b]) => {
    async function pixels(base64) {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    }
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.width !== q.width || p.height !== q.height) return { exact: 0, near: 0 };
    let same = 0, near = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      const d = Math.max(Math.abs(p.data[i] - q.data[i]), Math.abs(p.data[i + 1] - q.data[i + 1]),
                         Math.abs(p.data[i + 2] - q.data[i + 2]));
      if (d === 0) ++same;
      if (d <= 2) ++near;
    }
    const n = p.width * p.height;
    return { exact: same / n, near: near / n };
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}

function report(what, share) {
  const percent = (v) => (100 * v).toFixed(3) + '%';
  console.log(`${what}: ${percent(share.exact)} of the pixels equal to the desktop game's, ` +
              `${percent(share.near)} within two levels`);
  assert.ok(share.near >= MIN_NEAR, `only ${percent(share.near)} of the pixels within two levels`);
}

// One page of the game: its canvas shown at the picture's own size, so that a screenshot of it is
// the game's picture pixel for pixel.
async function openGame(page) {
  await page.goto(server.url);
  await page.waitForSelector('#cover:not([hidden])');
  await page.waitForSelector('#play:not([disabled])', { timeout: 60000 });
  const bar = await page.evaluate(() => document.getElementById('bar').getBoundingClientRect().height);
  await page.setViewportSize({ width: 800, height: 600 + Math.ceil(bar) });
}

async function canvasSize(page) {
  return page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
}

async function waitForCanvas(page, width, height) {
  await page.waitForFunction(([w, h]) => {
    const c = document.getElementById('canvas');
    return c.width === w && c.height === h;
  }, [width, height], { timeout: 30000 });
}

// The game's frames, counted by its clears of the picture (one a frame): the test waits in frames,
// as the desktop scripts do, so that a slow machine only makes it slower.
function countFrames() {
  window.framesShown = 0;
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function (mask) {
    if (this.canvas && this.canvas.id === 'canvas') ++window.framesShown;
    return clear.call(this, mask);
  };
}

async function waitFrames(page, n) {
  const start = await page.evaluate(() => window.framesShown);
  await page.waitForFunction((end) => window.framesShown >= end, start + n, { timeout: 60000, polling: 20 });
}

// A click at a point of the game's picture, wherever the page has put and scaled it.
async function clickGame(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const [w, h] = await canvasSize(page);
  const px = box.x + ((x + 0.5) * box.width) / w, py = box.y + ((y + 0.5) * box.height) / h;
  await page.mouse.move(px, py);
  await waitFrames(page, 2);
  // Held as a player holds it; the game waits for the release without drawing frames.
  await page.mouse.down();
  await page.waitForTimeout(100);
  await page.mouse.up();
  await waitFrames(page, 3);
}

// A key held as a player holds one: the game looks at the keys once a frame, and waits for the
// release of some without drawing.
async function pressKey(page, key) {
  await page.keyboard.down(key);
  await page.waitForTimeout(250);
  await page.keyboard.up(key);
  await waitFrames(page, 3);
}

async function moveGame(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const [w, h] = await canvasSize(page);
  await page.mouse.move(box.x + ((x + 0.5) * box.width) / w, box.y + ((y + 0.5) * box.height) / h);
}

async function picture(page) {
  const box = await page.locator('#canvas').boundingBox();
  const [width, height] = await canvasSize(page);
  return page.screenshot({ clip: { x: Math.round(box.x), y: Math.round(box.y), width, height } });
}

// With VARNEL_KEEP set, the page at each step is kept for looking at.
let snaps = 0;
async function snap(page, name) {
  if (process.env.VARNEL_KEEP) await page.screenshot({ path: path.join(work, `step-${++snaps}-${name}.png`) });
}

// Waits until the picture holds still, then returns it (the game draws every frame).
async function settledPicture(page) {
  let last = await picture(page);
  for (let i = 0; i < 20; ++i) {
    await waitFrames(page, 5);
    const now = await picture(page);
    if (now.equals(last)) return now;
    last = now;
  }
  return last;
}

// Through the cover and the launcher to the main menu.
async function toMainMenu(page) {
  await page.click('#play');
  await waitForCanvas(page, 400, 300);
  await waitFrames(page, 10);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the canvas has the keyboard');
  // Sound plays: the click on the cover let the page start its audio.
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
                                   Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
  await clickGame(page, 190, 280);  // Start
  await waitForCanvas(page, 800, 600);
  // The launcher's fullscreen choice is ticked unless the player takes it off: the page goes
  // fullscreen; the test takes it back, to see the picture at its own size.
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null);
  // The game window ignores presses for its first half second; the scripts wait 60 frames.
  await page.waitForTimeout(600);
  await waitFrames(page, 60);
  await moveGame(page, ...PARK);
}

async function slotBytes(page, n) {
  return page.evaluate((slot) => {
    const bytes = Module.varnelStorage.read(slot);
    return bytes ? Array.from(bytes) : null;
  }, n);
}

async function downloadSlot(page, n) {
  await page.selectOption('#slot', String(n));
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  assert.equal(download.suggestedFilename(), `slot${n}`);
  const file = path.join(work, `download-${Date.now()}`);
  await download.saveAs(file);
  return fs.readFileSync(file);
}

try {
  comparer = await browser.context.newPage();
  await comparer.goto(server.url + 'index.html?blank');
  await comparer.evaluate(() => { document.body.textContent = ''; });

  const page = browser.context.pages()[0];
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(e.message));
  await page.addInitScript(countFrames);
  await page.bringToFront();

  let downloaded;

  await check('the cover offers Play once the files are in, with the bar full', async () => {
    await openGame(page);
    assert.equal(await page.getAttribute('#loading', 'aria-valuenow'), '100');
    assert.equal(await page.isVisible('#play'), true);
    assert.equal(await page.isHidden('#problem'), true);
  });

  await check('the launcher, then the main menu as the desktop game draws it', async () => {
    await toMainMenu(page);
    const shot = await settledPicture(page);
    fs.writeFileSync(path.join(work, 'web-main-menu.png'), shot);
    const share = await equalFraction(shot, desktopShot('main_menu', {}));
    report('main menu', share);
  });

  await check('a quick start, saved to a slot, kept in the browser and offered for download', async () => {
    await clickGame(page, 400, 371);  // quick start
    await waitFrames(page, 10);
    await snap(page, 'quick-start');
    await pressKey(page, 'Escape');  // the game menu
    await waitFrames(page, 5);
    await clickGame(page, 400, SLOT_ROW_Y);
    await waitFrames(page, 2);
    await snap(page, 'game-menu');
    await clickGame(page, 450, 410);  // Save
    await page.waitForFunction((n) => Module.varnelStorage.read(n) !== null, SLOT);
    await waitFrames(page, 10);
    await snap(page, 'saved');
    assert.equal(await page.evaluate(() => Module.varnelStorage.idle()), null, 'written to IndexedDB');
    const kept = await slotBytes(page, SLOT);
    assert.ok(kept, 'the slot file is there');
    assert.equal(kept.length, 480112);
    downloaded = await downloadSlot(page, SLOT);
    assert.deepEqual(Array.from(downloaded), kept, 'the download is the slot file');
    const option = await page.textContent(`#slot option[value="${SLOT}"]`);
    assert.ok(!option.includes('empty'), `the slot is listed as saved: ${option}`);
  });

  await check('after a reload the slot is listed, holds the same bytes and loads the same career', async () => {
    assert.ok(downloaded, 'a slot was downloaded before');
    await openGame(page);
    await toMainMenu(page);
    await page.waitForFunction(() => Module.varnelStorage && Module.varnelStorage.ready());
    await page.evaluate(() => document.getElementById('slot').dispatchEvent(new Event('focus')));
    const option = await page.textContent(`#slot option[value="${SLOT}"]`);
    assert.ok(!option.includes('empty'), `the slot is listed: ${option}`);
    assert.deepEqual(await slotBytes(page, SLOT), Array.from(downloaded), 'the slot read through the page');
    assert.ok((await downloadSlot(page, SLOT)).equals(downloaded), 'a second download');

    await page.locator('#canvas').focus();
    await clickGame(page, 400, 313);  // Load, on the main menu
    await waitFrames(page, 5);
    await clickGame(page, 400, SLOT_ROW_Y);
    await waitFrames(page, 3);
    await clickGame(page, 450, 376);  // Load, in the game menu
    await waitFrames(page, 10);
    await moveGame(page, ...PARK);
    const shot = await settledPicture(page);
    fs.writeFileSync(path.join(work, 'web-boxers.png'), shot);

    // The desktop game loads the very file the browser offered for download.
    const folder = path.join(work, 'desktop-folder');
    const game = path.dirname(path.resolve(varnelPlay));
    fs.mkdirSync(path.join(folder, 'save'), { recursive: true });
    for (const part of ['gfx', 'snd', 'data']) fs.symlinkSync(path.join(game, part), path.join(folder, part));
    fs.writeFileSync(path.join(folder, 'save', `slot${SLOT}`), downloaded);
    const share = await equalFraction(shot, desktopShot('load_slot', { ROW: SLOT_ROW_Y }, folder));
    report('boxers screen of the loaded career', share);
  });

  await check('an uploaded slot lands as the same file; a file that is no slot is refused', async () => {
    assert.ok(downloaded, 'a slot was downloaded before');
    const upload = async (slot, name, bytes) => {
      await page.selectOption('#slot', String(slot));
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#upload')]);
      await chooser.setFiles({ name, mimeType: 'application/octet-stream', buffer: bytes });
      await page.waitForFunction(() => document.getElementById('note').textContent !== '');
      return page.textContent('#note');
    };
    await page.evaluate(() => { document.getElementById('note').textContent = ''; });
    const said = await upload(7, `slot${SLOT}`, downloaded);
    assert.match(said, /Uploaded into slot 8/);
    assert.deepEqual(await slotBytes(page, 7), Array.from(downloaded));
    assert.equal(await page.evaluate(() => Module.varnelStorage.idle()), null, 'written to IndexedDB');
    await page.evaluate(() => { document.getElementById('note').textContent = ''; });
    const refused = await upload(8, 'notes.txt', Buffer.from('not a career'));
    assert.match(refused, /Not uploaded: this is not a saved career/);
    assert.equal(await slotBytes(page, 8), null, 'nothing written');
  });

  await check('the page switches fullscreen from its button and back', async () => {
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
    await pressKey(page, 'F11');
    await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
  });

  await check('a browser without WebGL gets a clear message and no Play; one without storage is told that nothing lasts', async () => {
    const bare = await launch(['--disable-3d-apis']);
    try {
      const p = bare.context.pages()[0];
      await p.goto(server.url);
      await p.waitForSelector('#problem:not([hidden])');
      assert.match(await p.textContent('#problem'), /no WebGL/);
      assert.equal(await p.isVisible('#play'), false);
    } finally {
      await bare.close();
    }
    const q = await browser.context.newPage();
    try {
      await q.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
      await q.goto(server.url);
      await q.waitForSelector('#problem:not([hidden])');
      assert.match(await q.textContent('#problem'), /no site storage/);
      await q.waitForSelector('#play:not([disabled])', { timeout: 60000 });
    } finally {
      await q.close();
    }
  });

  await check('no error reached the console', () => {
    assert.deepEqual(consoleErrors, []);
  });
} finally {
  await browser.close();
  await server.close();
  if (failed === 0 && !process.env.VARNEL_KEEP) fs.rmSync(work, { recursive: true, force: true });
  else console.log(`pictures and files kept in ${work}`);
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
