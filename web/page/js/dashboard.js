// Lays one dashboard's columns and widgets out on the grid of twelve.
//
// A kind of widget is a function of ({ props, body, tools }): its settings, its card's content and the card's header.
// It returns the function that is given the analyzer's store, { Values, Series, Logs }, after every poll.
import { element, icon, note } from './dom.js';
import { capture } from './widgets/capture.js';
import { flowchart } from './widgets/flowchart.js';
import { json } from './widgets/json.js';
import { linearGraph } from './widgets/linear_graph.js';
import { logs } from './widgets/logs.js';
import { value } from './widgets/value.js';

const fullWidth = 12;
const kinds = { value, 'linear-graph': linearGraph, flowchart, json, logs, capture };

function unknownKind({ body }) {
  body.append(note('This page cannot draw that kind of widget.'));
  return () => {};
}

function intoRows(widgets) {
  const rows = [];
  let room = 0;
  for (const widget of widgets) {
    if (widget.Size > room) {
      rows.push([]);
      room = fullWidth;
    }
    rows.at(-1).push(widget);
    room -= widget.Size;
  }
  return rows;
}

export class Dashboard {
  #updates = [];

  constructor({ Id, Name, Icon, Columns }) {
    this.id = Id;
    this.name = Name;
    this.icon = Icon;
    this.element = element('div', { class: 'dashboard' }, ...Columns.map((column) => this.#column(column)));
  }

  update(store) {
    for (const update of this.#updates) {
      // One widget that chokes on its data must not stop the others.
      try {
        update(store);
      } catch (error) {
        reportError(error);
      }
    }
  }

  #column({ Size, Widgets }) {
    const row = (widgets) => element('div', { class: 'row' }, ...widgets.map((widget) => this.#card(widget)));
    return element('div', { class: 'column', style: `--size: ${Size}` }, ...intoRows(Widgets).map(row));
  }

  #card({ WidgetType, Title, Icon, Description, Props, Size }) {
    const tools = element('header', {}, element('h2', { title: Description }, icon(Icon), Title));
    const body = element('div', { class: 'body' });
    this.#updates.push((kinds[WidgetType] ?? unknownKind)({ props: Props ?? {}, body, tools }));
    const attributes = { class: `card ${WidgetType}`, style: `--size: ${Size}`, 'aria-label': Title };
    return element('section', attributes, tools, body);
  }
}
