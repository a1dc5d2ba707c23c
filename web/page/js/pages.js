// The pages behind the navigation: one for each of the game's dashboards, and the list of commands. The part of the
// address after "#" says which one shows.
import { CommandList } from './command_list.js';
import { Dashboard } from './dashboard.js';
import { element, icon, setText } from './dom.js';

/** Widgets get new ids in every scene, which is no reason to build them again and lose what they have gathered. */
function layoutOf(dashboards) {
  return JSON.stringify(dashboards, function withoutWidgetIds(name, value) {
    return name === 'Id' && 'WidgetType' in this ? undefined : value;
  });
}

export class Pages {
  #frame;
  #layout;
  #store;
  #dashboards = [];
  #commandList = new CommandList();

  constructor(frame) {
    this.#frame = frame;
    this.#arrange();
    addEventListener('hashchange', () => this.#showChosen());
  }

  /** Whatever is missing stays as it was. */
  update({ dashboards, store, commands }) {
    if (dashboards && layoutOf(dashboards) !== this.#layout) {
      this.#layout = layoutOf(dashboards);
      this.#dashboards = dashboards.map((description) => new Dashboard(description));
      this.#arrange();
    }
    if (commands) this.#commandList.update(commands);
    this.#store = store ?? this.#store;
    this.#feedWidgets();
  }

  get #all() {
    return [...this.#dashboards, this.#commandList];
  }

  #arrange() {
    const link = (page) => element('a', { href: `#${encodeURIComponent(page.id)}` }, icon(page.icon), page.name);
    this.#frame.navigation.replaceChildren(...this.#all.map(link));
    this.#frame.container.replaceChildren(...this.#all.map((page) => page.element));
    this.#showChosen();
  }

  #showChosen() {
    const links = [...this.#frame.navigation.children];
    const chosen = Math.max(0, links.findIndex((link) => link.hash === location.hash));
    this.#all.forEach((page, index) => {
      page.element.hidden = index !== chosen;
      links[index].ariaCurrent = index === chosen ? 'page' : null;
    });
    setText(this.#frame.title, this.#all[chosen].name);
    document.title = `${this.#all[chosen].name} · Verdalis`;
    this.#feedWidgets();
  }

  #feedWidgets() {
    if (this.#store) this.#dashboards.forEach((dashboard) => dashboard.update(this.#store));
  }
}
