// The page that lists the game's commands by category.
import { element, icon } from './dom.js';

function commandRow({ Id, Description }) {
  const route = element('code', {}, '/api/', element('b', {}, Id));
  return element('div', { class: 'command' }, route, element('span', {}, Description ?? ''));
}

/** Commands without a category and those with an empty one come as two groups of the same description. */
function byHeading(groups) {
  const merged = new Map();
  for (const { Category, Description, Commands } of groups) {
    const heading = Description || Category;
    // The class behind all delegate commands lists itself, with an empty id.
    merged.set(heading, [...(merged.get(heading) ?? []), ...Commands.filter(({ Id }) => Id)]);
  }
  return [...merged];
}

export class CommandList {
  id = 'commands';
  name = 'Commands';
  icon = 'fa-terminal';
  element = element('div', { class: 'commands' });
  #shown;

  update(groups) {
    if (JSON.stringify(groups) === this.#shown) return;
    this.#shown = JSON.stringify(groups);
    const card = ([heading, commands]) => {
      const title = element('h2', {}, icon('fa-folder-o'), heading);
      const header = element('header', {}, title, String(commands.length));
      return element('section', { class: 'card' }, header, ...commands.map(commandRow));
    };
    this.element.replaceChildren(...byHeading(groups).map(card));
  }
}
