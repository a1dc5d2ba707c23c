// One of the analyzer's values as a Mermaid flowchart. Its click lines call the functions of `window.remote`.
import { element, note } from '../dom.js';
import { makeZoomable } from './zoom.js';

/** A small chart is centred in at least this much room, rather than blown up to fill the card. */
const leastView = { width: 700, height: 560 };
/** Width over height. */
const widestShape = 3;
const fonts = ['500 1em Quicksand', '700 1em Quicksand', '1em FontAwesome'];

mermaid.initialize({
  startOnLoad: false,
  // Any stricter level drops the click lines.
  securityLevel: 'loose',
  suppressErrorRendering: true,
  theme: 'base',
  // The game gives its own nodes pale fills, so all nodes are pale, with dark text.
  themeVariables: {
    darkMode: true,
    fontFamily: 'Quicksand, sans-serif',
    fontSize: '15px',
    mainBkg: '#c9d3ea',
    nodeBorder: '#12141d',
    nodeTextColor: '#12141d',
    lineColor: '#98a1bd',
    clusterBkg: '#202434',
    clusterBorder: '#3f4460',
    titleColor: '#9298ad',
    edgeLabelBackground: '#1b1e2b',
  },
  themeCSS: `.node .label { font-weight: 700; } .node rect { rx: 6px; ry: 6px; }
             .edgeLabel, .edgeLabel span, .edgeLabel p { color: #e6e9f2; }`,
  flowchart: { nodeSpacing: 14, rankSpacing: 56, padding: 7, subGraphTitleMargin: { top: 4, bottom: 8 } },
});

let charts = 0;

async function render(text) {
  // Labels are measured as they are laid out.
  await Promise.all(fonts.map((font) => document.fonts.load(font, 'a\uf017')));
  // An empty group would be drawn like a node.
  return mermaid.render(`flowchart-${++charts}`, text.replaceAll(/subgraph [^;]*;end;/g, ''));
}

/** A chart that comes out as a thin strip is turned on its side, where its labels can be read. */
async function renderToFit(text) {
  const upright = await render(text);
  const [, , width, height] = upright.svg.match(/viewBox="([^"]*)"/)[1].split(' ').map(Number);
  const isStrip = width > leastView.width && width > widestShape * height;
  return isStrip ? render(text.replace(/^graph T[BD];/, 'graph LR;')) : upright;
}

function widenView(svg) {
  const view = svg.viewBox.baseVal;
  for (const [start, extent] of [['x', 'width'], ['y', 'height']]) {
    const missing = Math.max(0, leastView[extent] - view[extent]);
    view[start] -= missing / 2;
    view[extent] += missing;
  }
}

export function flowchart({ props, body, tools }) {
  const drawing = element('div', { class: `drawing ${props.ExtraClass ?? ''}` });
  body.append(drawing);
  const restoreZoom = drawing.matches('.mermaid-zoomable') ? makeZoomable(drawing, tools) : () => {};

  let wanted = null;
  async function draw(text) {
    const { svg, bindFunctions } = await renderToFit(text);
    if (text !== wanted) return;
    drawing.innerHTML = svg;
    // A scene without screens still names its groups and styles.
    if (!drawing.querySelector('.node')) return drawing.replaceChildren(note('None in this scene.'));
    bindFunctions?.(drawing);
    widenView(drawing.firstElementChild);
    restoreZoom();
  }

  return ({ Values }) => {
    const text = Values[props.Value];
    if (text === wanted || body.offsetParent === null) return;
    wanted = text;
    if (!text) return drawing.replaceChildren(note('None in this scene.'));
    draw(text).catch((error) => {
      const reason = element('pre', {}, error.message);
      if (text === wanted) drawing.replaceChildren(note('This chart cannot be drawn.', reason));
    });
  };
}
