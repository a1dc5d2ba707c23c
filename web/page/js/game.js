// The running game, as the page reaches it: the access key, commands and the live picture.

const keyItem = 'privatekey';
const timeoutMs = 5000;

/** The game does not accept the key. */
export class Refused extends Error {}

/** The game answers, but has no such command, or the command failed. */
export class CommandFailed extends Error {}

export const key = {
  get: () => sessionStorage.getItem(keyItem),
  set: (text) => sessionStorage.setItem(keyItem, text),
  forget: () => sessionStorage.removeItem(keyItem),
};

async function request(path) {
  // A header is made of bytes, and the game compares them with its key in UTF-8.
  const privatekey = String.fromCharCode(...new TextEncoder().encode(key.get() ?? ''));
  const signal = AbortSignal.timeout(timeoutMs);
  const reply = await fetch(path, { headers: { privatekey }, cache: 'no-store', signal });
  if (reply.status === 401) throw new Refused();
  if (!reply.ok) throw new Error(`The game answered with status ${reply.status}`);
  return reply;
}

export async function command(id, parameters = {}) {
  const reply = await request(`/api/${id}?${new URLSearchParams(parameters)}`);
  if (!reply.headers.get('Content-Type')?.startsWith('text/json')) throw new CommandFailed(await reply.text());
  const result = await reply.json();
  if (result?.ClassName && 'Message' in result) throw new CommandFailed(result.Message);
  return result;
}

export async function picture() {
  return (await request('/live')).blob();
}
