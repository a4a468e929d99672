// Headless Chromium for the browser tests and budgets: a fresh profile, WebGL on SwiftShader,
// no network of its own, and a phone's screen.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// A phone held sideways and upright; add a size here and every test runs at it.
export const VIEWPORTS = {
  landscape: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  portrait: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
};

function chromiumPath() {
  return process.env.CHROMIUM || 'chromium';
}

export async function launchBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'starfold-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: await which(chromiumPath()), args, headless: true });
  browser.once('disconnected', () => rm(profile, { recursive: true, force: true, maxRetries: 5 }).catch(() => {}));
  return browser;
}

// The executable by name along PATH, as a shell would find it.
async function which(name) {
  if (name.includes('/')) return name;
  const { access, constants } = await import('node:fs/promises');
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = join(dir, name);
    try {
      await access(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error(`${name} is not on PATH (install Debian's chromium, or set CHROMIUM)`);
}
