// A channel of the log. The game starts a new log in every scene; this keeps the earlier ones above it.
import { element } from '../dom.js';

const maxLines = 2000;
/** By the number of the entry's LogType. */
const levels = ['error', 'error', 'warning', 'info', 'error'];

/** Colour tags are all the markup that a log has. Everything else is text, whatever it looks like. */
function colored(message) {
  const open = [element('span', { class: 'message' })];
  for (const [index, piece] of message.split(/(<color=#?\w+>|<\/color>)/).entries()) {
    if (index % 2 === 0) {
      open.at(-1).append(piece);
    } else if (piece !== '</color>') {
      const tint = element('span', { class: 'tint', style: `--tint: ${piece.slice('<color='.length, -1)}` });
      open.at(-1).append(tint);
      open.push(tint);
    } else if (open.length > 1) {
      open.pop();
    }
  }
  return open[0];
}

function lineOf({ Time, LogType, Message, Stacktrace }) {
  const message = colored(Message);
  if (Stacktrace) message.append(element('div', { class: 'trace' }, Stacktrace));
  return element('div', { class: `line ${levels[LogType]}` }, element('time', {}, Time.toFixed(2)), message);
}

export function logs({ props, body, tools }) {
  const filter = element('input', { type: 'search', placeholder: 'Filter', 'aria-label': 'Filter the log' });
  const applyFilter = (line) => (line.hidden = !line.textContent.toLowerCase().includes(filter.value.toLowerCase()));
  filter.addEventListener('input', () => [...body.children].forEach(applyFilter));
  tools.append(filter);

  // It follows the end of the log until the reader scrolls away from there.
  let follows = true;
  const follow = () => follows && body.scrollTo(0, body.scrollHeight);
  body.addEventListener('scroll', () => (follows = body.scrollHeight - body.scrollTop - body.clientHeight < 8));
  new ResizeObserver(follow).observe(body);

  let seen = 0;
  let lastSeen;
  return ({ Logs }) => {
    const entries = Logs[props.Value] ?? [];
    const isNewLog = seen > 0 && JSON.stringify(entries[seen - 1]) !== lastSeen;
    const lines = entries.slice(isNewLog ? 0 : seen).slice(-maxLines).map(lineOf);
    if (isNewLog) lines.unshift(element('div', { class: 'divider' }, 'new scene'));
    seen = entries.length;
    lastSeen = JSON.stringify(entries.at(-1));
    if (lines.length === 0) return;

    lines.forEach(applyFilter);
    body.append(...lines);
    while (body.childElementCount > maxLines) body.firstElementChild.remove();
    follow();
  };
}
