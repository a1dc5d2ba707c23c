// The latest samples of a series. The header reads the newest one, or the one under the pointer.
import { element, setText } from '../dom.js';

const numbers = new Intl.NumberFormat('en', { maximumFractionDigits: 1 });

/** Brighter than the colour asked for, which is meant for a white page. */
function paint(color, alpha = 1) {
  const channels = color.split(',').map((channel) => Math.round(255 - (255 - channel) * 0.7));
  return `rgba(${channels}, ${alpha})`;
}

/** A series starts as zeros, which are not samples yet. */
function samplesOf(ring) {
  const first = ring.findIndex((sample) => sample !== 0);
  return ring.map((sample, index) => (index < first ? null : sample));
}

/** A round number a little above the curve, so that its dips show. Only the curve itself takes it past the limit. */
function topOfScale(most, limit) {
  const wanted = most * 1.15;
  const step = 10 ** Math.floor(Math.log10(wanted));
  const top = step * [2, 4, 8, 10].find((multiple) => multiple * step >= wanted);
  return most > limit ? top : Math.min(top, limit);
}

function plotOptions(props, showReading) {
  const theme = getComputedStyle(document.documentElement);
  return {
    width: 0,
    height: 0,
    padding: [8, 14, 14, 0],
    legend: { show: false },
    cursor: { y: false, drag: { x: false } },
    hooks: { setCursor: [showReading], setData: [showReading] },
    scales: {
      x: { time: false },
      y: { range: (plot, least, most) => [0, topOfScale(most || 1, Number(props.MaxValue) || Infinity)] },
    },
    axes: [
      { show: false },
      {
        size: 48,
        font: '500 11px Quicksand, sans-serif',
        stroke: theme.getPropertyValue('--muted'),
        grid: { stroke: theme.getPropertyValue('--line'), width: 1 },
        ticks: { show: false },
      },
    ],
    series: [
      {},
      {
        stroke: paint(props.Color),
        fill: props.Fill === 'true' ? paint(props.Color, 0.16) : undefined,
        width: 2,
        points: { show: false },
      },
    ],
  };
}

export function linearGraph({ props, body, tools }) {
  const reading = element('span', { class: 'reading' });
  tools.append(element('span', { class: 'label', style: `--curve: ${paint(props.Color)}` }, props.Label), reading);
  const showReading = ({ data, cursor }) => {
    const sample = data[1].at(cursor.idx ?? -1);
    setText(reading, sample == null ? '–' : numbers.format(sample));
  };

  const plot = new uPlot(plotOptions(props, showReading), [[], []], body);
  new ResizeObserver(() => plot.setSize({ width: body.clientWidth, height: body.clientHeight })).observe(body);
  return ({ Series }) => {
    const samples = samplesOf(Series[props.Metric]?.Data ?? []);
    plot.setData([[...samples.keys()], samples]);
  };
}
