// Lets the wheel, a drag and three buttons move and enlarge the drawing inside a frame.
import { element, icon } from '../dom.js';

const leastScale = 0.5;
const mostScale = 12;
const buttonStep = 1.4;
const wheelPixelsPerDoubling = 400;

/** Returns the function to call when the drawing has been replaced. */
export function makeZoomable(frame, tools) {
  const whole = { x: 0, y: 0, scale: 1 };
  let view = whole;

  function show(next = view) {
    view = next;
    const transform = `translate(${view.x}px, ${view.y}px) scale(${view.scale})`;
    frame.querySelector('svg')?.style.setProperty('transform', transform);
  }

  /** Keeps the point, given from the frame's centre, where it is. */
  function zoom(factor, x = 0, y = 0) {
    const scale = Math.min(Math.max(view.scale * factor, leastScale), mostScale);
    const change = scale / view.scale;
    show({ x: x + (view.x - x) * change, y: y + (view.y - y) * change, scale });
  }

  frame.addEventListener('wheel', (event) => {
    event.preventDefault();
    const { left, top, width, height } = frame.getBoundingClientRect();
    zoom(2 ** (-event.deltaY / wheelPixelsPerDoubling), event.x - left - width / 2, event.y - top - height / 2);
  });
  frame.addEventListener('pointermove', ({ buttons, movementX, movementY }) => {
    if (buttons === 1) show({ ...view, x: view.x + movementX, y: view.y + movementY });
  });

  for (const [title, glyph, action] of [
    ['Zoom out', 'fa-minus', () => zoom(1 / buttonStep)],
    ['Zoom in', 'fa-plus', () => zoom(buttonStep)],
    ['Show all', 'fa-expand', () => show(whole)],
  ]) {
    tools.appendChild(element('button', { title }, icon(glyph))).addEventListener('click', action);
  }
  return show;
}
