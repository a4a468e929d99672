// Stored text the game did not write, planted in the browser's storage: preferences nested far
// deeper than any reader should follow must not stop the page, which still draws its menu, and
// an out-of-range number must not cost the player the other preferences when one changes.
//   node --test tests/web/nested_text_suite.mjs   (the page built in build/web, or STARFOLD_WEB_DIR)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { VIEWPORTS } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';
import { regionStats } from './support/png.mjs';
import { servedSite } from './support/served_site.mjs';

const site = servedSite();
const viewport = VIEWPORTS.landscape;

// A fresh phone whose stored preferences hold the text, as the next start finds them.
async function phoneWithStoredPreferences(text) {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
  const game = new GamePage(page, viewport);
  await game.open(site.url);
  await game.storageSettled();
  await page.evaluate(async (stored) => {
    FS.writeFile('/data/preferences.json', stored);
    await new Promise((resolve, reject) => FS.syncfs(false, (error) => (error ? reject(error) : resolve())));
  }, text);
  game.problems.length = 0;
  await game.open();
  return { context, game };
}

// The page went on: nothing uncaught, no stack exhausted, and the menu drawn.
async function assertMenuDrawn(game, name) {
  await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the galaxy strip');
  await game.frames(20);
  const image = await game.screenshot(join(site.shots, `${name}.png`));
  const title = await game.probe('/Canvas/Title');
  const ratio = viewport.deviceScaleFactor;
  const box = { x: title.x * ratio, y: title.y * ratio, width: title.width * ratio, height: title.height * ratio };
  assert.ok(regionStats(image, box).bright > 0.04, 'the title is drawn');
  const faults = game.problems.filter((p) => p.startsWith('uncaught') || /call stack|RuntimeError|abort/i.test(p));
  assert.deepEqual(faults, []);
}

describe('stored text the game did not write', () => {
  const nestings = [
    ['8,000 brackets', '['.repeat(8000)],
    ['130,000 brackets', '['.repeat(130000)],
    ['50,000 nested objects', '{"MusicVol":0.5,"x":'.concat('{"x":'.repeat(50000))],
  ];
  for (const [what, text] of nestings) {
    it(`starts and draws its menu with preferences of ${what}`, async () => {
      const { context, game } = await phoneWithStoredPreferences(text);
      try {
        await assertMenuDrawn(game, `nested-preferences-${text.length}`);
      } finally {
        await context.close();
      }
    });
  }

  it('keeps every preference when one changes after a value out of range', async () => {
    const { context, game } = await phoneWithStoredPreferences(
      '{"AttackCancelsMove":0,"MusicVol":1e39,"SoundFXVol":0.9,"TutorialIndex":3,"UIScale":1.2}');
    try {
      await assertMenuDrawn(game, 'preferences-out-of-range');
      await game.tapOn('/Canvas/SettingsButton');
      const slider = await game.waitFor('/Canvas/OptionsPanel/SoundFXVolSlider', (p) => p.shown, 'the options panel');
      const handle = GamePage.centre(await game.probe('/Canvas/OptionsPanel/SoundFXVolSlider/Handle'));
      await game.gesture([handle], [{ x: slider.x + slider.width * 0.3, y: handle.y }]);
      await game.tapOn('/Canvas/OptionsPanel/CloseButton');
      await game.storageSettled();
      await game.open();
      await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the menu after the reload');
      const preferences = JSON.parse(await game.readDataFile('preferences.json'));
      assert.ok(preferences.SoundFXVol > 0.1 && preferences.SoundFXVol < 0.6, `the drag was kept, got ${preferences.SoundFXVol}`);
      assert.equal(preferences.TutorialIndex, 3);
      assert.equal(preferences.AttackCancelsMove, 0);
      assert.ok(Math.abs(preferences.UIScale - 1.2) < 1e-6, `the interface size was kept, got ${preferences.UIScale}`);
      assert.ok(Number.isFinite(preferences.MusicVol), `the music volume is a number, got ${preferences.MusicVol}`);
    } finally {
      await context.close();
    }
  });
});
