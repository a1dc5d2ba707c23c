// One of the analyzer's values, with its unit.
import { element, setText } from '../dom.js';

export function value({ props, body }) {
  const reading = element('span', { class: 'reading' }, '–');
  body.append(reading, element('span', { class: 'suffix' }, props.Suffix ?? ''));
  return ({ Values }) => setText(reading, String(Values[props.Value] ?? '–'));
}
