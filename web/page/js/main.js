// Asks for the key, and then keeps the pages up to date for as long as the game accepts it.
import { setText } from './dom.js';
import { command, CommandFailed, key, Refused } from './game.js';
import { Pages } from './pages.js';

const pollMs = 400;
/** Every scene restarts the game's server. A silence shorter than this is not worth a word. */
const patienceMs = 1500;

const statusTexts = {
  connecting: 'Connecting…',
  connected: 'Connected',
  bare: 'Connected, but this scene offers no dashboards',
  away: 'The game is away. Waiting for it to come back…',
};

const byId = (id) => document.getElementById(id);
const pages = new Pages({ navigation: byId('navigation'), title: byId('title'), container: byId('pages') });
let watching = new AbortController();

function showStatus(link) {
  document.body.dataset.link = link;
  setText(byId('status'), statusTexts[link]);
}

function showShell(isShown) {
  byId('shell').hidden = !isShown;
  byId('gate').hidden = isShown;
}

function askForKey(reason = '') {
  watching.abort();
  key.forget();
  showShell(false);
  setText(byId('refusal'), reason);
  byId('key').value = '';
  byId('key').focus();
}

/** Null for a command that this scene lacks, or has not registered yet. */
function optional(id) {
  return command(id).catch((error) => (error instanceof CommandFailed ? null : Promise.reject(error)));
}

async function watch() {
  watching.abort();
  const { signal } = (watching = new AbortController());
  const ids = ['web.dashboard.list', 'analyzer.fetch', 'core.commands.list'];
  showStatus('connecting');

  for (let lastGoodPoll = performance.now(); !signal.aborted; ) {
    const [answers, error] = await Promise.all(ids.map(optional)).then((all) => [all], (failure) => [[], failure]);
    if (signal.aborted) return;
    if (error instanceof Refused) return askForKey('That key is wrong, or the game was started without one.');

    const [dashboards, store, commands] = answers;
    if (dashboards) lastGoodPoll = performance.now();
    if (dashboards || performance.now() - lastGoodPoll > patienceMs) {
      showStatus(error ? 'away' : dashboards ? 'connected' : 'bare');
      showShell(true);
      pages.update({ dashboards, store, commands });
    }
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
}

// The click lines of the game's flowchart name these two. A failure shows in the status, at the next poll.
window.remote = {
  showScreen: (id) => command('ui.flow.screen.show', { id }).catch(console.warn),
  openPanel: (id) => command('ui.flow.panel.open', { id }).catch(console.warn),
};

byId('gate').addEventListener('submit', (event) => {
  event.preventDefault();
  key.set(byId('key').value);
  byId('key').value = '';
  setText(byId('refusal'), '');
  watch();
});
byId('forget').addEventListener('click', () => askForKey());

if (key.get() === null) askForKey();
else watch();
