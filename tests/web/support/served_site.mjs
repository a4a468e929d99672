// The page built in build/web (or STARFOLD_WEB_DIR) served on 127.0.0.1 and one headless
// Chromium for a whole suite; screenshots go to screenshots/ beside the suites (or
// STARFOLD_SCREENSHOT_DIR).
import { mkdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../../web/serve.mjs';
import { launchBrowser } from './browser.mjs';

const suites = join(dirname(fileURLToPath(import.meta.url)), '..');

// Registers the suite's set-up and tear-down; the fields are filled once the suite starts.
export function servedSite() {
  const site = { url: null, browser: null, shots: process.env.STARFOLD_SCREENSHOT_DIR || join(suites, 'screenshots') };
  let server;
  before(async () => {
    await mkdir(site.shots, { recursive: true });
    ({ server, url: site.url } = await startServer(process.env.STARFOLD_WEB_DIR || join(suites, '../../build/web')));
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser?.close();
    server?.close();
  });
  return site;
}
