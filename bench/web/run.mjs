// The web build's frame in headless Chromium: the CPU time of all of the browser's processes (the
// page's, the GPU process's software WebGL, the browser's own) per frame of the busiest screens,
// against a bare WebGL page drawing one 800x600 picture and 300 small quads, in the same run.
//   node bench/web/run.mjs [SITE] [SECONDS]      (SITE: build-web/site; SECONDS held per screen: 6)
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { findChromium } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const site = process.argv[2] || path.join(here, '../../build-web/site');
const seconds = Number(process.argv[3] || 6);

// The game's frames are counted by its clears of the picture (one a frame while the canvas is the
// picture's size); the bare page counts its own.
function countClears() {
  window.framesShown = 0;
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function (mask) {
    if (this.canvas && this.canvas.id === 'canvas') ++window.framesShown;
    return clear.call(this, mask);
  };
}

const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args });
const cdp = await browser.newBrowserCDPSession();
const game = await serve(site);
const bare = await serve(here);

// CPU seconds so far: all processes, the pages' (renderers) and the GPU process's.
async function cpuSeconds() {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  const of = (type) => processInfo.filter((p) => p.type === type).reduce((sum, p) => sum + p.cpuTime, 0);
  return { all: processInfo.reduce((sum, p) => sum + p.cpuTime, 0), page: of('renderer'), gpu: of('GPU') };
}

// CPU ms per frame and frames per second while the page holds its present picture.
async function measure(page) {
  await page.waitForTimeout(1000);
  const f0 = await page.evaluate(() => window.framesShown), c0 = await cpuSeconds(), t0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const f1 = await page.evaluate(() => window.framesShown), c1 = await cpuSeconds(), t1 = Date.now();
  const frames = f1 - f0;
  const per = (key) => (1000 * (c1[key] - c0[key])) / frames;
  return { ms: per('all'), page: per('page'), gpu: per('gpu'), fps: (1000 * frames) / (t1 - t0) };
}

async function clickGame(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const [w, h] = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await page.mouse.move(box.x + ((x + 0.5) * box.width) / w, box.y + ((y + 0.5) * box.height) / h);
  await page.waitForTimeout(80);
  await page.mouse.down();
  await page.waitForTimeout(80);
  await page.mouse.up();
  await page.waitForTimeout(800);
}

// VARNEL_BENCH_SHOTS=DIR keeps a picture of each screen measured, to see that it was reached.
async function shot(page, name) {
  if (process.env.VARNEL_BENCH_SHOTS) {
    await page.screenshot({ path: path.join(process.env.VARNEL_BENCH_SHOTS, name.replace(/\W+/g, '_') + '.png') });
  }
}

const rows = [];
function row(name, m, against) {
  const times = against ? ` (${(m.ms / against.ms).toFixed(2)})` : '';
  rows.push(`| ${name} | ${m.ms.toFixed(2)}${times} | ${m.page.toFixed(2)} | ${m.gpu.toFixed(2)} | ${m.fps.toFixed(1)} |`);
  console.log(rows[rows.length - 1]);
}

try {
  console.log('| screen | CPU ms a frame, all processes (times the bare page) | the page\'s | the GPU process\'s | frames a second |');
  console.log('|---|---|---|---|---|');
  const barePage = await browser.newPage({ viewport: { width: 800, height: 600 } });
  await barePage.goto(bare.url + 'bare.html');
  const bareFrame = await measure(barePage);
  row('bare WebGL page: one 800x600 picture, 300 quads', bareFrame);
  await barePage.close();

  const page = await browser.newPage({ viewport: { width: 800, height: 700 } });  // the picture at its own size
  await page.addInitScript(countClears);
  await page.goto(game.url);
  await page.waitForSelector('#play:not([disabled])', { timeout: 60000 });
  await page.click('#play');
  await page.waitForFunction(() => document.getElementById('canvas').width === 400);
  await page.waitForTimeout(500);
  row('launcher (400x300)', await measure(page), bareFrame);
  await clickGame(page, 190, 280);
  await page.waitForFunction(() => document.getElementById('canvas').width === 800);
  await page.waitForTimeout(1200);
  await page.mouse.move(5, 300);
  row('main menu', await measure(page), bareFrame);
  await clickGame(page, 400, 371);  // quick start: the boxers screen
  await page.keyboard.down('F1');   // the tutorial off, as a later run has it
  await page.waitForTimeout(120);
  await page.keyboard.up('F1');
  await page.mouse.move(795, 300);
  row('boxers', await measure(page), bareFrame);
  await shot(page, 'boxers');
  for (const [name, x] of [['finances', 212], ['rankings', 287], ['boxer market', 362], ['calendar', 60]]) {
    await clickGame(page, x, 50);
    await page.mouse.move(795, 300);
    row(name, await measure(page), bareFrame);
    await shot(page, name);
  }
  // The same bare page again, alone as at first, to see how much the figures moved during the run.
  await page.close();
  const again = await browser.newPage({ viewport: { width: 800, height: 600 } });
  await again.goto(bare.url + 'bare.html');
  row('bare WebGL page, again', await measure(again), bareFrame);
} finally {
  await browser.close();
  await game.close();
  await bare.close();
}
