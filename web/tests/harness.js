// The real executable on a free loopback port, and a real Chromium that looks at its dashboard.
// ctest sets VERDALIS to the executable, and NODE_PATH to where the build has installed playwright-core.
const assert = require('node:assert/strict');
const { execFileSync, spawn } = require('node:child_process');
const { once } = require('node:events');
const { mkdtempSync, rmSync } = require('node:fs');
const { tmpdir } = require('node:os');
const { join } = require('node:path');
const { chromium } = require('playwright-core');

/** Not ASCII, because a header is not UTF-8 by itself. */
const key = 'sésame ouvre-toi ✓';

/** A child process whose output is collected. */
class Child {
  output = '';

  constructor(command, parameters, environment = {}) {
    this.process = spawn(command, parameters, { env: { ...process.env, ...environment } });
    this.ended = once(this.process, 'close');
    for (const stream of [this.process.stdout, this.process.stderr]) stream.on('data', (text) => (this.output += text));
  }

  async waitFor(pattern) {
    const failure = this.ended.then(() => new Error(`It ended without saying ${pattern}:\n${this.output}`));
    while (!pattern.test(this.output)) {
      const news = await Promise.race([once(this.process.stdout, 'data'), failure]);
      if (news instanceof Error) throw news;
    }
    return this.output.match(pattern);
  }

  /** Gives the exit code. */
  async stop() {
    this.process.kill('SIGTERM');
    return (await this.ended)[0];
  }
}

/** What one test has started. All of it ends with the test, the newest first. */
class Rig {
  #endings = [];

  /** Runs the body with a new rig, in the form that node:test takes. */
  static run(body) {
    return async () => {
      const rig = new Rig();
      const outcomes = await Promise.allSettled([body(rig)]);
      for (const end of rig.#endings.reverse()) outcomes.push(...(await Promise.allSettled([end()])));
      const failure = outcomes.find(({ status }) => status === 'rejected');
      if (failure) throw failure.reason;
    };
  }

  /** An X server, for a game that is to be given key presses. */
  async startDisplay() {
    const server = new Child('Xvfb', ['-displayfd', '1', '-noreset', '-screen', '0', '1280x720x24']);
    this.#endings.push(() => server.stop());
    const name = `:${(await server.waitFor(/^(\d+)$/m))[1]}`;
    const xdotool = (...parameters) => execFileSync('xdotool', parameters, { env: { ...process.env, DISPLAY: name } });
    const press = (keyName) => {
      xdotool('search', '--onlyvisible', '--name', '^Verdalis$', 'windowfocus', '--sync');
      xdotool('key', keyName);
    };
    return { name, press };
  }

  async startGame({ port = 0, scene = 'MainMenuScene', privateKey = key, display } = {}) {
    const saves = mkdtempSync(join(tmpdir(), 'verdalis-'));
    const options = ['--port', port, '--loopback', '--scene', scene, '--size', '960x540', '--save-dir', saves];
    const game = new Child(process.env.VERDALIS, display ? options : [...options, '--headless'], {
      VERDALIS_PRIVATE_KEY: privateKey,
      DISPLAY: display?.name,
      SDL_AUDIODRIVER: 'dummy',
    });
    this.#endings.push(async () => {
      const exitCode = await game.stop();
      rmSync(saves, { recursive: true });
      assert.equal(exitCode, 0, game.output);
      assert.ok(!game.output.includes(key), 'The key is in the log');
    });
    game.port = (await game.waitFor(/Listening to port (\d+)/))[1];
    game.address = `http://127.0.0.1:${game.port}`;
    return game;
  }

  /** The test fails if the page throws, breaks its content policy, loads from elsewhere or puts the key in a URL. */
  async openPage(game, path = '/') {
    const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
    const browser = await chromium.launch({ executablePath });
    const faults = [];
    this.#endings.push(() => browser.close(), () => assert.deepEqual(faults, []));

    const page = await (await browser.newContext({ viewport: { width: 1440, height: 900 } })).newPage();
    page.on('pageerror', (error) => faults.push(error.stack));
    page.on('console', (line) => line.text().includes('Content Security Policy') && faults.push(line.text()));
    page.on('request', (request) => {
      const url = decodeURIComponent(request.url());
      if (!url.replace(/^blob:/, '').startsWith(game.address) || url.includes('sésame')) faults.push(url);
    });
    await page.goto(game.address + path);
    return page;
  }

  /** A page that is past the key. */
  async openDashboard(game, path) {
    const page = await this.openPage(game, path);
    await enterKey(page, key);
    await status(page, /^Connected$/).waitFor();
    return page;
  }
}

async function enterKey(page, text) {
  await page.getByLabel('Access key').fill(text);
  await page.keyboard.press('Enter');
}

const status = (page, hasText) => page.getByRole('status').filter({ hasText });
const card = (page, name) => page.getByRole('region', { name, exact: true });
const goTo = (page, name) => page.getByRole('link', { name }).click();

module.exports = { card, enterKey, goTo, key, Rig, status };
