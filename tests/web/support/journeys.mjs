// The ways through the game that the tests and the budget runs share, done by touch.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { GamePage } from './game_page.mjs';

const content = join(dirname(fileURLToPath(import.meta.url)), '../../../content/Galaxy');
export const galaxyNames = JSON.parse(await readFile(join(content, 'GalaxyList.json'), 'utf8')).Galaxies.map((g) => g.Name);

// The card nearest the middle of the screen is the one Play opens.
export async function centredCard(game) {
  let best = null;
  for (const name of galaxyNames) {
    const card = await game.probe(`/Canvas/Galaxies/${name}`);
    if (!card.found) continue;
    const offset = Math.abs(GamePage.centre(card).x - game.viewport.width / 2);
    if (!best || offset < best.offset) best = { name, offset, card };
  }
  return best;
}

export async function swipeStrip(game, towards) {
  const mid = GamePage.centre((await centredCard(game)).card);
  const reach = game.viewport.width * 0.3 * (towards === 'next' ? -1 : 1);
  await game.gesture([{ x: mid.x - reach / 2, y: mid.y }], [{ x: mid.x + reach / 2, y: mid.y }]);
  await game.frames(40);
}

export async function showCard(game, name) {
  for (let i = 0; i < galaxyNames.length && (await centredCard(game)).name !== name; ++i) {
    const from = galaxyNames.indexOf((await centredCard(game)).name);
    await swipeStrip(game, from < galaxyNames.indexOf(name) ? 'next' : 'previous');
  }
  assert.equal((await centredCard(game)).name, name);
}

// Play, then the tutorial's Skip when its chapter is due, up to the galaxy screen.
export async function playCentredGalaxy(game) {
  await game.tapOn('/Canvas/PlayButton');
  for (let step = 0; step < 40 && !(await game.shown('/Canvas/TurnCount')); ++step) {
    if (await game.shown('/Canvas/Tutorial/SkipButton')) await game.tapOn('/Canvas/Tutorial/SkipButton');
    else await game.frames(5);
  }
  return game.waitFor('/Canvas/TurnCount', (p) => p.shown, 'the galaxy screen');
}

// Home planets are the player's at the start of a galaxy's definition.
export async function homePlanet(galaxy) {
  const definition = JSON.parse(await readFile(join(content, `${galaxy}.json`), 'utf8'));
  return definition.Planets.find((p) => p.Owner === 1).Name;
}

// Taps the arrow and answers the finish-turn question if it is asked; `whileEnding` runs once
// the turn's end is under way.
export async function endTurn(game, whileEnding = async () => {}) {
  const before = (await game.probe('/Canvas/TurnCount')).text;
  await game.tapOn('/Canvas/NextTurn');
  if (await game.shown('/Canvas/Dialog/Confirm')) await game.tapOn('/Canvas/Dialog/Confirm');
  await whileEnding();
  const until = Date.now() + 120000;
  while (Date.now() < until) {
    const turn = (await game.probe('/Canvas/TurnCount')).text;
    if (turn !== before) return turn;
    if (await game.shown('/Canvas/Dialog/Confirm')) await game.tapOn('/Canvas/Dialog/Confirm');
    await game.frames(5);
  }
  assert.fail(`the turn did not end: the counter still shows ${before}`);
}
