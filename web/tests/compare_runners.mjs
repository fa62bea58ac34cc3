// The WebAssembly runner must behave exactly like the native one. Both run
// the same seeded soak (its summary), then the same seeded random script of
// panel commands with every screen, cursor, status and help text echoed;
// their outputs, messages and exit status must be equal.
//
//   node compare_runners.mjs NATIVE_CLI WASM_CLI DATA_DIR [EVENTS] [SEED]

import { spawnSync } from 'node:child_process';

const [nativeCli, wasmCli, dataDir, eventsArg = '20000', seedArg = '7'] = process.argv.slice(2);
if (!nativeCli || !wasmCli || !dataDir) {
  console.error('usage: node compare_runners.mjs NATIVE_CLI WASM_CLI DATA_DIR [EVENTS] [SEED]');
  process.exit(2);
}
const events = Number(eventsArg);
const seed = Number(seedArg);

function run(cli, args, input) {
  const r = spawnSync(cli, ['--data-dir', dataDir, ...args], { input, encoding: 'latin1', maxBuffer: 1 << 28 });
  return { stdout: r.stdout, stderr: r.stderr, status: r.status };
}

// A small deterministic generator (xorshift32), so the script is the same
// wherever it runs.
function generator(s) {
  let x = (s >>> 0) || 1;
  return (n) => {
    x ^= x << 13; x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

function randomScript(count, s) {
  const next = generator(s);
  const pick = (list) => list[next(list.length)];
  const commands = [
    () => `key ${pick(['E', 'M', 'UP', 'DN', 'H', 'F1', 'V', 'PWR'])}`,
    () => `knob ${pick(['-10', '-1', '+1', '+10'])}`,
    () => `keycode ${pick([13, 27, 37, 38, 39, 40, 69, 72, 77, 107, 109, 187, 189, 112, 65])}`,
    () => `hold ${pick(['UP', 'DN'])} ${pick([100, 2100])}`,
    () => `option ${3 + next(4)}`,
    () => `wait ${pick([1, 10, 100, 600, 1100, 2500])}`,
    () => 'screen', () => 'cursor', () => 'status', () => 'help',
    () => `lesson ${next(12)}`,
  ];
  const lines = ['wait 1100'];
  for (let i = 0; i < count; ++i) {
    lines.push(next(200) === 0 ? `lang ${pick(['de', 'en'])}` : pick(commands)());
  }
  lines.push('screen', 'route', 'state txtnr');
  return `${lines.join('\n')}\n`;
}

let failed = 0;
function compare(what, a, b) {
  for (const part of ['status', 'stdout', 'stderr']) {
    if (a[part] !== b[part]) {
      const al = String(a[part]).split('\n');
      const bl = String(b[part]).split('\n');
      const line = al.findIndex((l, i) => l !== bl[i]);
      console.log(`FAIL ${what}: ${part} differs at line ${line + 1}\n  native: ${al[line]}\n  wasm:   ${bl[line]}`);
      failed = 1;
      return;
    }
  }
  console.log(`ok   ${what} (${a.stdout.split('\n').length - 1} lines alike)`);
}

const soakArgs = ['--soak', String(events), '--seed', String(seed)];
compare(`soak of ${events} events, seed ${seed}`, run(nativeCli, soakArgs), run(wasmCli, soakArgs));

const script = randomScript(Math.max(100, Math.floor(events / 10)), seed);
compare(`random script of ${script.split('\n').length - 1} commands, seed ${seed}`,
  run(nativeCli, ['--echo'], script), run(wasmCli, ['--echo'], script));

process.exit(failed);
