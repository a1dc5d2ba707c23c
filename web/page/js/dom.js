// Builds elements. Texts always become text nodes, so nothing that the game says can turn into markup.

/** The names that the dashboards use, and the Font Awesome icons that stand for them. */
const icons = {
  'nc-spaceship': 'rocket',
  'nc-tag-content': 'tag',
  'nc-watch-time': 'clock-o',
  'nc-vector': 'object-group',
  'nc-layers-3': 'clone',
  'nc-bullet-list-67': 'list-ul',
};

export function element(tag, attributes = {}, ...children) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value != null) made.setAttribute(name, value);
  }
  made.append(...children);
  return made;
}

/** Also takes Font Awesome's own names, such as "fa-leaf". */
export function icon(name) {
  if (!name) return '';
  const glyph = name.startsWith('fa-') ? name : `fa-${icons[name] ?? 'square-o'}`;
  return element('i', { class: `fa fa-fw ${glyph}`, 'aria-hidden': true });
}

/** Stands where there is nothing to show. */
export function note(...children) {
  return element('div', { class: 'note' }, ...children);
}

/** Leaves an unchanged text alone, so that it can be selected and copied. */
export function setText(target, text) {
  if (target.textContent !== text) target.textContent = text;
}
