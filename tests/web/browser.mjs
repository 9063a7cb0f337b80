// Starts Debian's Chromium (found on PATH, or CHROMIUM) headless through playwright-core, with a
// fresh profile folder, and no traffic of its own to the network.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  return null;
}

// Resolves to { context, profile, close() }: a persistent context keeps IndexedDB across reloads.
export async function launch(extraArgs = []) {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium on PATH (scripts/install-deps installs it)');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'varnel-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args, viewport: { width: 1000, height: 700 },
    acceptDownloads: true,
  });
  return {
    context,
    profile,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
