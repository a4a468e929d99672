// The galaxy editor in the browser on a phone held sideways: a name typed through the page's own
// input element (the phone's keyboard), a planet placed by touch, the galaxy saved, and after a
// reload the galaxy on the menu in the section of the author's own galaxies.
//   node --test tests/web/editor_suite.mjs     (the page built in build/web, or STARFOLD_WEB_DIR)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { VIEWPORTS } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';
import { servedSite } from './support/served_site.mjs';
import { galaxyNames } from './support/journeys.mjs';

const site = servedSite();
const viewport = VIEWPORTS.landscape;
const name = 'Web Made';

describe(`galaxy editor on a phone ${viewport.width}x${viewport.height}`, () => {
  let context;
  let game;

  before(async () => {
    context = await site.browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36' });
    game = new GamePage(page, viewport);
  });

  after(async () => {
    await context?.close();
  });

  it('opens from ?editor with its tools, palette and side panel', async () => {
    await game.open(`${site.url}?editor`);
    for (const part of ['/EditorCanvas/ToolBar/Save', '/EditorCanvas/Palette2', '/EditorCanvas/SidePanel']) {
      await game.waitFor(part, (p) => p.shown && p.width > 0, `the editor's ${part}`);
    }
  });

  it('takes a name through the page input element the phone keyboard types into', async () => {
    await game.tapOn('/EditorCanvas/SidePanel/List/Content/Row0/Field');
    const input = await game.page.waitForSelector('#starfold-text-input', { visible: true });
    const field = await game.probe('/EditorCanvas/SidePanel/List/Content/Row0/Field');
    const box = await input.boundingBox();
    // Laid over the field it edits.
    assert.ok(Math.abs(box.x - field.x) < 2 && Math.abs(box.y - field.y) < 2, `${JSON.stringify(box)} over ${JSON.stringify(field)}`);
    assert.equal(await game.page.evaluate(() => document.activeElement?.id), 'starfold-text-input');
    await game.screenshot(join(site.shots, 'editor-name-input-landscape.png'));
    await input.evaluate((element) => element.select());
    await game.page.keyboard.type(name);
    await game.page.keyboard.press('Enter');
    await game.frames(3);
    await game.waitFor('/EditorCanvas/Status/GalaxyTitle', (p) => p.text === name, 'the galaxy named');
    assert.equal(await input.isVisible(), false);
  });

  it('places a planet, saves, and after a reload finds the galaxy in the menu section of its own', async () => {
    await game.tapOn('/EditorCanvas/Palette2');
    await game.tapOn('/EditorCanvas/Palette2');
    await game.waitFor('/EditorCanvas/Status/Message', (p) => p.text !== undefined, 'the status line');
    await game.tapOn('/EditorCanvas/ToolBar/Save');
    await game.waitFor('/EditorCanvas/Status/Message', (p) => p.text.startsWith('Saved'), 'the save');
    await game.storageSettled();
    const saved = JSON.parse(await game.readDataFile(`galaxies/${name}.json`));
    assert.equal(saved.Name, name);
    assert.equal(saved.Planets.length, 1);

    await game.open(site.url);
    await game.waitFor('/Canvas/Galaxies', (p) => p.shown, 'the menu');
    const mark = await game.waitFor(`/Canvas/Galaxies/${name}/Authored`, (p) => p.found, 'the authored card');
    assert.equal(mark.text, 'Your galaxy');
    // After every shipped card.
    const last = await game.probe(`/Canvas/Galaxies/${galaxyNames.at(-1)}`);
    const card = await game.probe(`/Canvas/Galaxies/${name}`);
    assert.ok(card.worldX > last.worldX, `${card.worldX} after ${last.worldX}`);
    assert.deepEqual(game.problems, []);
  });
});
