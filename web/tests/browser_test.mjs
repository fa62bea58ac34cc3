// The page in the system's Chromium, driven by puppeteer-core, served from
// 127.0.0.1 with the manual clock: the first display, the menu, Escape, the
// knob by the wheel, the help key, the language switch and a missing data
// file. Prints the size the page loads (gzipped; at most 400 KB) and the
// time from a key press to the painted canvas.
//
//   node browser_test.mjs SITE_DIR GOLDEN_DIR
//
// Exit status 0 when every check passed, 1 otherwise.

import { createServer } from 'node:http';
import { readFileSync, readdirSync, statSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [siteDir, goldenDir] = process.argv.slice(2);
if (!siteDir || !goldenDir) {
  console.error('usage: node browser_test.mjs SITE_DIR GOLDEN_DIR');
  process.exit(2);
}
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const LOAD_BUDGET_BYTES = 400 * 1024;

// ---- expectations from the runner's golden files ---------------------------

// A plain PBM (P1) as an array of rows of 0/1 numbers.
function readPbm(path) {
  const tokens = readFileSync(path, 'latin1').replace(/#[^\n]*/g, ' ').split(/\s+/).filter(Boolean);
  if (tokens[0] !== 'P1') throw new Error(`${path}: not a plain PBM`);
  const width = Number(tokens[1]);
  const height = Number(tokens[2]);
  const bits = tokens.slice(3).join('');
  const rows = [];
  for (let y = 0; y < height; ++y) rows.push([...bits.slice(y * width, (y + 1) * width)].map(Number));
  return rows;
}

// The outputs of one command of a golden transcript, in order.
function outputsOf(name, command) {
  const lines = readFileSync(join(goldenDir, `${name}.out`), 'utf8').split('\n');
  const outputs = [];
  for (let i = 0; i < lines.length; ++i) {
    if (lines[i] !== `> ${command}`) continue;
    const out = [];
    for (let j = i + 1; j < lines.length && !lines[j].startsWith('> '); ++j) out.push(lines[j]);
    outputs.push(out.join('\n').replace(/\n+$/, ''));
  }
  return outputs;
}

// The runner prints the glyph font's codes as ASCII; the page's rows for
// screen readers show the signs they draw.
const READABLE = { '$': '\u00B0', '&': '\u203E', '@': '\u2500', '[': '\u25B2', '\\': '\u25C6', ']': '\u25BC',
  '`': ' ', '{': '\u23EB', '|': '\u00B2', '}': '\u23EC', '~': '\u25B6' };
const readable = (text) => [...text].map((c) => READABLE[c] ?? c).join('');

// ---- a static server on 127.0.0.1 ------------------------------------------

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve(dir) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(dir, path.endsWith('/') ? `${path}index.html` : path);
    try {
      const body = readFileSync(file);
      res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end('not found');
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- the checks ----------------------------------------------------------------

let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${!ok && detail ? `\n${detail}` : ''}`);
  if (!ok) failures += 1;
}

async function canvasRows(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('lcd');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rows = [];
    for (let y = 0; y < canvas.height; ++y) {
      const row = [];
      for (let x = 0; x < canvas.width; ++x) {
        const i = (y * canvas.width + x) * 4;
        row.push(data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0 ? 1 : 0);
      }
      rows.push(row);
    }
    return rows;
  });
}

async function checkPixels(page, golden, what) {
  const expected = readPbm(join(goldenDir, golden));
  const actual = await canvasRows(page);
  const bad = expected.findIndex((row, y) => !actual[y] || row.join('') !== actual[y].join(''));
  check(bad < 0 && actual.length === expected.length, `${what} equals ${golden}`,
    bad >= 0 ? `first row that differs: ${bad}` : '');
}

const screenRows = (page) => page.$eval('#screenRows', (e) => e.textContent.replace(/\n$/, ''));
const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const advance = (page, ms) => page.evaluate((t) => window.di1Page.advance(t), ms);

async function open(browser, base, query) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${base}?${query}`, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return { page, errors };
}

async function panelChecks(browser, base) {
  const { page, errors } = await open(browser, base, 'clock=manual');
  await advance(page, 1100);
  await checkPixels(page, 'flight_page.pbm', 'first display');
  const startScreen = outputsOf('start_page', 'screen')[1];
  check(await screenRows(page) === readable(startScreen), 'the display rows as text (degree sign included)',
    await screenRows(page));

  check(await page.$eval('#TasterMenu', (e) => e.title) === 'Menü / zurück (M, Esc)',
    'a button\'s tooltip names its keys', await page.$eval('#TasterMenu', (e) => e.title));
  await page.click('#TasterMenu');
  await checkPixels(page, 'menu.pbm', 'a click on M');

  await page.keyboard.press('Escape');
  await checkPixels(page, 'flight_page.pbm', 'Escape back on the flight page');

  const knob = await page.$('#Shape2');
  const box = await knob.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel({ deltaY: -100 });
  const afterWheel = (await screenRows(page)).split('\n')[3];
  check(afterWheel === ' MC 00.1  GP +0676  ' || afterWheel.startsWith(' MC 00.1'),
    'a wheel step over the knob raises MacCready by one step', afterWheel);
  await page.mouse.wheel({ deltaY: 100 });
  check((await screenRows(page)).split('\n')[3].startsWith(' MC 00.0'), 'and the other way lowers it');

  check(await page.$eval('#help', (e) => e.hidden), 'help hidden before H');
  await page.focus('#Picture1');
  await page.keyboard.press('h');
  const help = await text(page, '#helpText');
  const expectedHelp = outputsOf('start_page', 'help')[0];
  check(!(await page.$eval('#help', (e) => e.hidden)) && help.replace(/\n+$/, '') === expectedHelp,
    'H shows the help text of the field under the cursor', help);
  await page.keyboard.press('h');
  check(await page.$eval('#help', (e) => e.hidden), 'a second H hides it');
  await page.keyboard.press('h');
  await page.click('#helpClose');
  check(await page.$eval('#help', (e) => e.hidden), 'so does closing the help box');
  await page.keyboard.press('h');
  check(!(await page.$eval('#help', (e) => e.hidden)), 'and H opens it again');
  await page.keyboard.press('h');

  // The switch starts afresh; the display comes back 500 ms later, and by
  // 1100 ms the heading has turned once, as in the runner's transcript.
  // The lessons reader opens on the topic list; "+" leads to lesson 1.
  await page.click('#lessons summary');
  const germanTopics = await text(page, '#lessonTitle');
  check(await text(page, '#lessonNumber') === '00' && germanTopics !== '' &&
    (await text(page, '#lessonText')).length > 100, 'the lessons reader shows the topic list', germanTopics);
  await page.click('#lessonNext');
  check(await text(page, '#lessonNumber') === '01' && await text(page, '#lessonTitle') !== germanTopics,
    'and "+" the first lesson');
  await page.click('#lessonPrev');

  await page.click('#mnuEnglisch');
  await advance(page, 1100);
  const englishScreen = outputsOf('english', 'screen')[0];
  check(await screenRows(page) === readable(englishScreen), 'the language switch shows the English panel',
    await screenRows(page));
  check(await text(page, '#Frame2 legend') === 'Mode' && await text(page, '#Option6 span') === 'Straight Flight',
    'and the English panel texts');
  check(await text(page, '#lessonTitle') !== germanTopics && await text(page, '#lessonNumber') === '00',
    'the lessons in English', await text(page, '#lessonTitle'));
  check(await page.$eval('#mnuEnglisch', (e) => e.disabled) && !(await page.$eval('#mnuDeutsch', (e) => e.disabled)),
    'only the other language can be chosen');

  // Restart: a fresh start in the current language, the display empty until
  // the "Start" action a second later; the flight situation and the lessons
  // start afresh too.
  await page.click('#Option6');
  await page.click('#lessonNext');
  await page.click('#restart');
  check(await screenRows(page) !== readable(englishScreen), 'restart clears the display');
  await advance(page, 1100);
  check(await screenRows(page) === readable(englishScreen), 'and shows the English start a second later',
    await screenRows(page));
  check(await page.$eval('#Option5 input', (e) => e.checked) && await text(page, '#lessonNumber') === '00' &&
    await text(page, '#restart') === 'Restart', 'circling again, the topic list, the English caption');

  // Key press to painted canvas: the handler calls the core and copies the
  // changed rectangle into the canvas before it returns.
  const times = await page.evaluate(() => {
    const display = document.getElementById('Picture1');
    display.focus();
    const result = [];
    for (let i = 0; i < 200; ++i) {
      const key = i % 2 === 0 ? 'm' : 'Escape';
      const t0 = performance.now();
      display.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      result.push(performance.now() - t0);
    }
    return result.sort((a, b) => a - b);
  });
  console.log(`key press to painted canvas: median ${times[100].toFixed(3)} ms, 90th percentile ${times[180].toFixed(3)} ms`);
  check(errors.length === 0, 'no script errors', errors.join('\n'));
  await page.close();
}

// With the real clock the first display comes when the "Start" action fires,
// a second after the start.
async function realClock(browser, base) {
  const { page, errors } = await open(browser, base, '');
  const firstDisplay = await page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      if (window.di1Page.screenText().trim() !== '') {
        resolve({ realMs: performance.now() - window.di1Page.clockStartedAt, clockMs: window.di1Page.nowMs() });
      }
      else requestAnimationFrame(look);
    };
    look();
  }));
  console.log(`first display ${firstDisplay.realMs.toFixed(0)} ms after the start (virtual clock ${firstDisplay.clockMs} ms)`);
  check(firstDisplay.clockMs >= 1000, 'the real clock shows the first display when the start action fires');
  check(errors.length === 0, 'no script errors with the real clock', errors.join('\n'));
  await page.close();
}

async function missingDataFile(browser, base) {
  const { page, errors } = await open(browser, base, 'clock=manual&data=/nowhere');
  const message = await text(page, '#message');
  check(message === 'ZEraza.da1 missing!' && !(await page.$eval('#message', (e) => e.hidden)),
    'a missing data file shows the loader\'s message on the page', message);
  await page.click('#TasterMenu');
  check(errors.length === 0, 'and the page goes on without a script error', errors.join('\n'));
  await page.close();
}

function loadBudget() {
  let total = 0;
  const parts = [];
  for (const name of readdirSync(siteDir)) {
    const path = join(siteDir, name);
    if (!statSync(path).isFile()) continue;
    const size = gzipSync(readFileSync(path), { level: 9 }).length;
    total += size;
    parts.push(`${name} ${(size / 1024).toFixed(1)} KB`);
  }
  console.log(`the page loads ${(total / 1024).toFixed(1)} KB gzipped (${parts.join(', ')})`);
  check(total <= LOAD_BUDGET_BYTES, 'everything the page loads fits 400 KB gzipped');
}

const server = await serve(siteDir);
const base = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'di1-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  userDataDir: profile,
  headless: true,
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-dev-shm-usage'],
});
try {
  loadBudget();
  await panelChecks(browser, base);
  await realClock(browser, base);
  await missingDataFile(browser, base);
} catch (error) {
  check(false, 'the browser test ran to its end', String(error && error.stack || error));
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failures ? 1 : 0);
