// Drives the game in a page the way a player's fingers do (DevTools touch events) and asks the
// running game where things are (its probe), so taps land on what the screen shows.
import { decodePng } from './png.mjs';

export class GamePage {
  constructor(page, viewport) {
    this.page = page;
    this.viewport = viewport;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push(`uncaught: ${error.message}`));
    page.on('console', (message) => {
      const text = message.text();
      if (message.type() === 'error' || /WebGL: |GL_INVALID|INVALID_(ENUM|VALUE|OPERATION|FRAMEBUFFER)|CONTEXT_LOST/.test(text)) {
        this.problems.push(`console ${message.type()}: ${text}`);
      }
    });
  }

  async session() {
    this.cdp ??= await this.page.createCDPSession();
    return this.cdp;
  }

  // Loads or reloads the page and waits for the game's first frame on the canvas.
  async open(url) {
    if (url) await this.page.goto(url, { waitUntil: 'load' });
    else await this.page.reload({ waitUntil: 'load' });
    await this.page.waitForFunction(() => window.starfoldFirstFrameAt !== undefined, { timeout: 90000 });
    await this.frames(3);
    return this.page.evaluate(() => window.starfoldFirstFrameAt);
  }

  async frames(count) {
    await this.page.evaluate((n) => new Promise((resolve) => {
      const next = (left) => (left <= 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
      next(n);
    }), count);
  }

  probe(target) {
    return this.page.evaluate((t) => JSON.parse(Module.ccall('starfold_probe', 'string', ['string'], [t])), target);
  }

  // Polls the game until the check on a probe passes, or fails with what was last seen.
  async waitFor(target, check, what, timeout = 60000) {
    const until = Date.now() + timeout;
    let last;
    while (Date.now() < until) {
      last = await this.probe(target);
      if (last.found && check(last)) return last;
      await this.frames(2);
    }
    throw new Error(`${what}: ${target} is ${JSON.stringify(last)}`);
  }

  async shown(target) {
    const p = await this.probe(target);
    return p.found && p.shown;
  }

  static centre(p) {
    return { x: p.x + p.width / 2, y: p.y + p.height / 2 };
  }

  async touch(type, points) {
    const cdp = await this.session();
    await cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(point) {
    await this.touch('touchStart', [point]);
    await this.frames(2);
    await this.touch('touchEnd', []);
    await this.frames(3);
  }

  // A touch whose start and end reach the game in one frame, as a quick finger on a busy phone
  // gives: both events are sent to the canvas from one task, before the next animation frame.
  async quickTap(point) {
    await this.page.evaluate(({ x, y }) => {
      const canvas = document.getElementById('canvas');
      const touch = new Touch({ identifier: 9, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y, screenX: x, screenY: y });
      const send = (type, touches) => canvas.dispatchEvent(new TouchEvent(type, {
        touches, targetTouches: touches, changedTouches: [touch], bubbles: true, cancelable: true,
      }));
      send('touchstart', [touch]);
      send('touchend', []);
    }, point);
    await this.frames(3);
  }

  async tapOn(target) {
    const p = await this.waitFor(target, (q) => q.shown, 'a shown target to tap');
    await this.tap(GamePage.centre(p));
  }

  // Fingers move from their starts to their ends in steps, a frame apart.
  async gesture(starts, ends, steps = 12) {
    await this.touch('touchStart', starts);
    await this.frames(2);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.touch('touchMove', starts.map((s, k) => ({ x: s.x + (ends[k].x - s.x) * t, y: s.y + (ends[k].y - s.y) * t })));
      await this.frames(1);
    }
    await this.frames(1);
    await this.touch('touchEnd', []);
    await this.frames(3);
  }

  async screenshot(path) {
    const png = await this.page.screenshot({ path });
    return decodePng(Buffer.from(png));
  }

  async readDataFile(name) {
    return this.page.evaluate((n) => {
      const path = '/data/' + n;
      return FS.analyzePath(path).exists ? FS.readFile(path, { encoding: 'utf8' }) : null;
    }, name);
  }

  // Waits until every write has reached IndexedDB.
  async storageSettled() {
    await this.page.waitForFunction(() => Module.starfoldStorage && Module.starfoldStorage.ready &&
      !Module.starfoldStorage.busy, { timeout: 30000 });
  }
}
