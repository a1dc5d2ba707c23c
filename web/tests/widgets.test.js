const assert = require('node:assert/strict');
const { test } = require('node:test');
const { card, goTo, Rig } = require('./harness.js');

/** Lays values and log lines that the menu does not produce over what the game answers. */
function amendStore(page, amend) {
  return page.evaluate((source) => {
    const fetchFromGame = window.fetch;
    window.fetch = async (path, options) => {
      const reply = await fetchFromGame(path, options);
      if (!path.includes('analyzer.fetch')) return reply;
      const store = await reply.json();
      Object.assign(store.Values, source.values);
      store.Logs.vessa.push(...source.lines);
      return new Response(JSON.stringify(store), { headers: reply.headers });
    };
  }, { values: {}, lines: [], ...amend });
}

test('lays out the dashboards with their icons, and shows values, curves and commands', Rig.run(async (rig) => {
  const page = await rig.openDashboard(await rig.startGame());
  assert.deepEqual(await page.getByRole('link').allTextContents(),
    ['Main Dashboard', 'UI Flow', 'Dependency Injection', 'Live', 'Monitoring', 'Commands']);
  assert.equal(await page.locator('.fa-square-o').count(), 0, 'An icon has no picture of its own');
  assert.equal(await page.evaluate(async () => (await document.fonts.load('1em FontAwesome', '\uf135')).length), 1);

  const boxOf = (name) => card(page, name).boundingBox();
  const [version, logs, graph] = await Promise.all(['Version', 'Logs', 'FPS'].map(boxOf));
  assert.ok(Math.abs(logs.width - graph.width) < 1 && graph.x > logs.x + logs.width, 'Two columns of six');
  assert.ok(Math.abs(version.width / logs.width - 1 / 3) < 0.03, 'Four of twelve');

  await card(page, 'Version').getByText(/^\d+\.\d+\.\d+$/).waitFor();
  const time = card(page, 'Running time').locator('.body', { hasText: /^[\d.]+s$/ });
  await time.filter({ hasNotText: await time.textContent() }).waitFor();

  await card(page, 'FPS').locator('.reading', { hasText: /[1-9]/ }).waitFor();
  await page.waitForFunction((canvas) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return data.some((red, at) => at % 4 === 0 && red > data[at + 1] + 50 && data[at + 3] > 200);
  }, await card(page, 'FPS').locator('canvas').elementHandle());

  await goTo(page, 'Commands');
  await page.locator('.command', { hasText: '/api/web.dashboard.listRetrieves the list of dashboards' }).waitFor();
}));

test('shows the log in its colours, and never as HTML', Rig.run(async (rig) => {
  const game = await rig.startGame();
  const page = await rig.openDashboard(game);
  const logs = card(page, 'Logs');
  const color = await logs.getByText('web-server', { exact: true }).evaluate((tag) => getComputedStyle(tag).color);
  const [red, green] = color.match(/[\d.]+/g).map(Number);
  assert.ok(red > 2 * green, color);

  const hostile = '<img src=x onerror=alert(1)><b>bold</b><color=red;position:fixed>';
  await page.locator('.line', { hasText: 'Style sheets loaded' }).waitFor();
  await amendStore(page, { lines: [{ Time: 1, LogType: 0, Message: `</color>${hostile}`, Stacktrace: hostile }] });
  assert.equal(await logs.locator('.error .message').first().textContent(), hostile + hostile);
  assert.equal(await logs.locator('img, b').count(), 0);

  await logs.getByLabel('Filter the log').fill('LISTENING');
  assert.deepEqual(new Set(await logs.locator('.message:visible').allTextContents()),
    new Set([`[web-server]: Listening to port ${game.port}`]));
}));

test('a click in the flowchart shows a screen or toggles a panel', Rig.run(async (rig) => {
  const page = await rig.openDashboard(await rig.startGame(), '/#ui-flow');
  const node = (name, state = '') => page.locator(`.node${state}`, { hasText: name });
  await node('UIMainMenuScreen', '.uiFlowActive').waitFor();
  await card(page, 'UI Flow').locator('.edgeLabel .fa-clock-o').waitFor();

  await node('UISettingsPanel').click();
  await node('UISettingsPanel', '.uiPanelOpen').click();
  await node('UISettingsPanel', '.uiPanel').waitFor();
  await page.mouse.move(0, 0);
  assert.equal(await page.locator('.mermaidTooltip').isVisible(), false);

  // That screen stays for a second only, which a busy machine's poll could miss.
  const request = page.waitForResponse(/ui\.flow\.screen\.show\?id=UIPresentationScreen$/);
  await node('UIPresentationScreen').click();
  assert.equal(await (await request).text(), 'null');

  await goTo(page, 'Dependency Injection');
  const before = await node('BaseEngine').boundingBox();
  await page.getByRole('button', { name: 'Zoom in' }).click();
  assert.ok((await node('BaseEngine').boundingBox()).width > before.width * 1.2);

  await amendStore(page, { values: { di_graph: 'graph TB;subgraph Panels;end;classDef uiPanel fill:LemonChiffon;' } });
  await card(page, 'Dependency graph').getByText('None in this scene.').waitFor();
  await amendStore(page, { values: { di_graph: 'graph TB;A--->;' } });
  await page.getByText('This chart cannot be drawn').waitFor();
}));

test('shows the live picture while it is watched, and JSON as a tree that stays folded', Rig.run(async (rig) => {
  const page = await rig.openDashboard(await rig.startGame(), '/#live');
  await page.waitForFunction(() => document.querySelector('.capture img').naturalWidth === 960);

  await goTo(page, 'Monitoring');
  const monitor = card(page, 'Pub/Sub monitor');
  const poll = () => page.waitForResponse(/analyzer\.fetch/);
  await amendStore(page, { values: { pubsubs: '{"hud": {"Topic": "<b>hud</b>"}, "Times": 1}' } });
  await monitor.getByText('"<b>hud</b>"').waitFor();
  await monitor.locator('summary').click();

  let pictures = 0;
  page.on('request', (request) => (pictures += request.url().endsWith('/live')));
  await amendStore(page, { values: { pubsubs: { hud: { Topic: 'hud' }, Times: 2 } } });
  await monitor.getByText('Times: 2').waitFor();
  assert.equal(await monitor.getByText('Topic').isVisible(), false);
  await poll();
  assert.equal(pictures, 0);

  await amendStore(page, { values: { observables: [{ Name: 'Lives', Value: 3 }] } });
  await card(page, 'Observable monitor').getByRole('row', { name: '"Lives" 3' }).waitFor();
}));
