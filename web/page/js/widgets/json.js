// One of the analyzer's values as a tree, whose folded branches stay folded while it changes.
import { element, note } from '../dom.js';

const isBranch = (data) => typeof data === 'object' && data !== null;

/** Some values are stored as JSON text. */
function parsed(data) {
  try {
    return typeof data === 'string' ? JSON.parse(data) : data;
  } catch {
    return data;
  }
}

function leaf(data) {
  return element('span', { class: data === null ? 'null' : typeof data }, JSON.stringify(data));
}

/** A list of flat records with the same members reads best as a table. */
function isTable(data) {
  const isFlat = (row) => isBranch(row) && !Array.isArray(row) && !Object.values(row).some(isBranch);
  const fits = (row) => isFlat(row) && String(Object.keys(row)) === String(Object.keys(data[0]));
  return Array.isArray(data) && data.length > 0 && data.every(fits);
}

function table(records) {
  const row = (tag, cells) => element('tr', {}, ...cells.map((cell) => element(tag, {}, cell)));
  const rows = records.map((record) => row('td', Object.values(record).map(leaf)));
  return element('table', {}, row('th', Object.keys(records[0])), ...rows);
}

function members(branch, path, folded) {
  if (isTable(branch)) return [table(branch)];
  return Object.entries(branch).map(([name, data]) => {
    const label = element('span', { class: 'key' }, name);
    if (!isBranch(data) || Object.keys(data).length === 0) return element('div', {}, label, ': ', leaf(data));

    const place = `${path}/${name}`;
    const count = Object.keys(data).length;
    const size = element('span', { class: 'size' }, Array.isArray(data) ? ` [${count}]` : ` {${count}}`);
    const summary = element('summary', {}, label, size);
    const content = element('div', { class: 'members' }, ...members(data, place, folded));
    const details = element('details', {}, summary, content);
    details.open = !folded.has(place);
    summary.addEventListener('click', () => folded.delete(place) || folded.add(place));
    return details;
  });
}

export function json({ props, body }) {
  const folded = new Set();
  let shown;
  return ({ Values }) => {
    const data = parsed(Values[props.Value]) ?? {};
    if (JSON.stringify(data) === shown) return;
    shown = JSON.stringify(data);

    const content = isBranch(data) ? members(data, '', folded) : [leaf(data)];
    body.replaceChildren(content.length ? element('div', { class: 'tree' }, ...content) : note('None in this scene.'));
  };
}
