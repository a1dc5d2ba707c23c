// The game's screen. Capturing costs the game time, so pictures are only asked for while somebody can see them.
import { element } from '../dom.js';
import { picture } from '../game.js';

/** The game captures no more often than this. */
const frameMs = 100;

export function capture({ body }) {
  const image = element('img', { alt: "The game's screen", hidden: '' });
  body.append(image);

  const isWatched = () => body.offsetParent !== null && !document.hidden;
  async function stream() {
    while (isWatched()) {
      const [frame] = await Promise.all([picture(), new Promise((resolve) => setTimeout(resolve, frameMs))]);
      const earlier = image.src;
      image.src = URL.createObjectURL(frame);
      image.hidden = false;
      URL.revokeObjectURL(earlier);
    }
  }

  // A failure ends the stream with the last picture showing, and the next poll starts it again.
  let streaming = null;
  return () => {
    streaming ??= stream().catch(() => {}).finally(() => (streaming = null));
  };
}
