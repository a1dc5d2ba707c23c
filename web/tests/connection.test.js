const assert = require('node:assert/strict');
const { test } = require('node:test');
const { card, enterKey, goTo, key, Rig, status } = require('./harness.js');

test('asks for the key, says when it is wrong, and keeps it for this tab only', Rig.run(async (rig) => {
  const game = await rig.startGame();
  const page = await rig.openPage(game, '/any/path');

  await enterKey(page, 'guess');
  await page.getByRole('alert').filter({ hasText: 'That key is wrong' }).waitFor();
  assert.equal(await page.getByRole('navigation').count(), 0);

  await enterKey(page, key);
  await status(page, /^Connected$/).waitFor();
  await page.reload();
  await status(page, /^Connected$/).waitFor();

  const otherTab = await page.context().newPage();
  await otherTab.goto(game.address);
  await otherTab.getByLabel('Access key').waitFor();
  await otherTab.close();

  await page.getByRole('button', { name: 'Forget the key' }).click();
  await page.reload();
  await page.getByLabel('Access key').waitFor();
}));

test('says when the game is away, carries on when it is back, and notices a new key', Rig.run(async (rig) => {
  const first = await rig.startGame();
  const page = await rig.openDashboard(first);

  await first.stop();
  await status(page, 'The game is away').waitFor();
  const second = await rig.startGame({ port: first.port });
  await status(page, /^Connected$/).waitFor();

  await second.stop();
  await rig.startGame({ port: first.port, privateKey: '' });
  await page.getByRole('alert').filter({ hasText: 'started without one' }).waitFor();
}));

test('carries on after a change of scene, and keeps the earlier log', Rig.run(async (rig) => {
  const display = await rig.startDisplay();
  const game = await rig.startGame({ scene: 'CreditsScene', display });
  const page = await rig.openDashboard(game, '/#ui-flow');
  await page.locator('.node.uiFlowActive', { hasText: 'Credits' }).waitFor();

  // The button takes no presses while its screen fades in.
  const menu = page.locator('.node', { hasText: 'UIMainMenuScreen' });
  const shown = () => menu.waitFor({ timeout: 1000 }).then(() => true, () => false);
  for (let tries = 0; tries < 30 && !game.output.includes('Server stopped'); ++tries) {
    display.press('Return');
    await shown();
  }
  await menu.waitFor();

  await goTo(page, 'Main Dashboard');
  await card(page, 'Logs').getByText('new scene').waitFor();
  assert.equal(await card(page, 'Logs').getByText(`Listening to port ${game.port}`).count(), 2);
}));
