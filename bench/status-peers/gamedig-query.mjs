// Asks every server of a quakestat server file ("A2S host:port" lines) with
// the gamedig library, under the settings that scripts/status-compare.sh gives
// quornel-cli: at most PARALLEL servers in flight, requests started INTERVAL ms
// apart, TRIES attempts of TIMEOUT ms each, the given port only, the info
// request alone. Prints "address<TAB>name" for each server that answered.
//
//   node gamedig-query.mjs SERVER_FILE PARALLEL TIMEOUT_MS TRIES INTERVAL_MS
import { GameDig } from 'gamedig';
import { readFileSync } from 'node:fs';

const [file, parallel, timeout, tries, interval] = process.argv.slice(2);
const servers = readFileSync(file, 'utf8')
  .split('\n')
  .filter((line) => line.startsWith('A2S '))
  .map((line) => line.slice(4).trim());

const gamedig = new GameDig();
const spacing = Number(interval);
let nextStart = 0;
let nextServer = 0;
const lines = [];

// The next request may start once the one before has had its spacing.
async function startSlot() {
  const now = performance.now();
  const at = Math.max(now, nextStart);
  nextStart = at + spacing;
  if (at > now) await new Promise((resolve) => setTimeout(resolve, at - now));
}

async function worker() {
  while (nextServer < servers.length) {
    const address = servers[nextServer++];
    const colon = address.lastIndexOf(':');
    await startSlot();
    try {
      const state = await gamedig.query({
        type: 'protocol-valve',
        host: address.slice(0, colon),
        port: Number(address.slice(colon + 1)),
        givenPortOnly: true,
        maxRetries: Number(tries), // counts attempts: 2 is two tries
        socketTimeout: Number(timeout),
        attemptTimeout: Number(timeout),
        requestPlayers: false,
        requestRules: false,
      });
      lines.push(`${address}\t${state.name}`);
    } catch {
      // no answer
    }
  }
}

await Promise.all(Array.from({ length: Number(parallel) }, worker));
process.stdout.write(lines.join('\n') + (lines.length ? '\n' : ''));
process.exit(0);
