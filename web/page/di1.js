// The DI1 simulator page: the instrument's panel around the core, which runs
// as WebAssembly (di1web.js). Every input calls one operation of the core's
// C interface; afterwards the page takes over what changed: the display's
// changed rectangle, the status label, the help text, the rows for screen
// readers.
//
// URL parameters: lang=en (start with the English panel), zoom=N (a fixed
// whole-number zoom), clock=manual (time passes only through
// window.di1Page.advance, for tests), data=DIR (the module folder to read
// the data files from; default /data).

import createDi1Module from './di1web.js';

const params = new URLSearchParams(location.search);
const manualClock = params.get('clock') === 'manual';
const $ = (id) => document.getElementById(id);

// The page's own texts that follow the language. The panel's texts (the
// buttons' captions and tooltips, the option groups, the help's caption) and
// its keys come from the core's tables (PANEL, read at the start).
const TEXTS = {
  de: {
    zoom: 'Zoom', zoomAuto: 'passend', statusLabel: 'Statusanzeige', learn: 'Lernen', keyMap: 'Tastenbelegung',
    copyText: 'Anzeige als Text kopieren', savePng: 'Anzeige als PNG speichern', copied: 'Kopiert.',
    display: 'Instrumentenanzeige', field: 'Gewähltes Feld: ', closeHelp: 'Hilfetext schließen',
    restart: 'Neustart',
    pointerKeys: [['Mausrad', 'Knopf 1 Schritt je Raste (mit Umschalt 10)'], ['Am Knopf drehen', 'Knopf drehen']],
  },
  en: {
    zoom: 'Zoom', zoomAuto: 'fit', statusLabel: 'Status label', learn: 'Learn', keyMap: 'Key map',
    copyText: 'Copy display as text', savePng: 'Save display as PNG', copied: 'Copied.',
    display: 'Instrument display', field: 'Selected field: ', closeHelp: 'Close help text',
    restart: 'Restart',
    pointerKeys: [['Wheel', 'Knob 1 step per notch (with Shift 10)'], ['Drag round the knob', 'Turn the knob']],
  },
};
// The core's tables: {inputs, keys, options} and the panel texts.
const PANEL = { inputs: [], keys: [], options: [], texts: [] };
const INK = [0, 0, 0];
const BACKGROUND = [192, 255, 192];
const MAX_CATCH_UP_MS = 2000;  // time a hidden or stalled tab catches up at most
const WHEEL_NOTCH_PX = 100;    // Chromium and Firefox scroll 100 px (or 3 lines) a notch
const DRAG_STEP_DEGREES = 15;

let core = null;   // the module's functions
let module = null;
let lastSeen = '';
const lcd = $('lcd');
const lcdContext = lcd.getContext('2d');
const image = lcdContext.createImageData(lcd.width, lcd.height);

function english() { return core && core.english() !== 0; }
function texts() { return TEXTS[english() ? 'en' : 'de']; }

function bind(Module) {
  const f = (name, ret, args) => Module.cwrap(name, ret, args);
  return {
    start: f('di1_start', 'number', ['number', 'string']),
    input: f('di1_input', 'number', ['string']),
    key: f('di1_key', 'number', ['string']),
    knob: f('di1_knob', 'number', ['number']),
    option: f('di1_option', 'number', ['number']),
    language: f('di1_language', 'number', ['number']),
    restart: f('di1_restart', 'number', []),
    english: f('di1_english', 'number', []),
    advance: f('di1_advance', 'number', ['number']),
    nowMs: f('di1_now_ms', 'number', []),
    redraws: f('di1_redraws', 'number', []),
    pixels: f('di1_pixels', 'number', []),
    stride: f('di1_stride', 'number', []),
    takeChanged: f('di1_take_changed', 'number', []),
    screenText: f('di1_screen_text', 'string', []),
    selectedField: f('di1_selected_field', 'string', []),
    helpText: f('di1_help_text', 'string', []),
    helpVisible: f('di1_help_visible', 'number', []),
    statusText: f('di1_status_text', 'string', []),
    caption: f('di1_caption', 'string', []),
    message: f('di1_message', 'string', []),
    stopped: f('di1_stopped', 'number', []),
    setLesson: f('di1_set_lesson', 'number', ['number']),
    lesson: f('di1_lesson', 'number', []),
    lessonText: f('di1_lesson_text', 'string', ['number', 'number']),
    panelInputsJson: f('di1_panel_inputs_json', 'string', []),
    panelTextsJson: f('di1_panel_texts_json', 'string', []),
  };
}

// ---- the display ----------------------------------------------------------

// Copies the rectangle the core changed into the canvas.
function paint() {
  const r = new Int32Array(module.HEAP32.buffer, core.takeChanged(), 4);
  const [x0, y0, w, h] = r;
  if (w <= 0 || h <= 0) return;
  const bits = module.HEAPU8;
  const base = core.pixels();
  const stride = core.stride();
  const data = image.data;
  for (let y = y0; y < y0 + h; ++y) {
    for (let x = x0; x < x0 + w; ++x) {
      const ink = (bits[base + y * stride + (x >> 3)] >> (7 - (x & 7))) & 1;
      const c = ink ? INK : BACKGROUND;
      const i = (y * lcd.width + x) * 4;
      data[i] = c[0]; data[i + 1] = c[1]; data[i + 2] = c[2]; data[i + 3] = 255;
    }
  }
  lcdContext.putImageData(image, 0, 0, x0, y0, w, h);
}

// Takes over everything the last call changed.
function sync() {
  paint();
  if (core.stopped()) {
    showMessage(core.message(), true);
    return;
  }
  // The help key toggles the help without a redraw.
  const seen = `${core.redraws()}/${core.helpVisible()}`;
  if (seen === lastSeen) return;
  lastSeen = seen;
  // Only texts that changed are written, so a screen reader announces the
  // selected field once, not at every tick of the clock.
  setText('Label4', core.statusText());
  setText('screenRows', core.screenText());
  const field = core.selectedField();
  setText('selectedField', field ? texts().field + field : '');
  const help = $('help');
  help.hidden = !core.helpVisible();
  if (!help.hidden) setText('helpText', core.helpText());
}

function setText(id, text) {
  const element = $(id);
  if (element.textContent !== text) element.textContent = text;
}

function showMessage(text, fatal) {
  const box = $('message');
  box.textContent = text;
  box.hidden = !text;
  box.classList.toggle('fatal', !!fatal);
  document.body.dataset.stopped = fatal ? 'true' : 'false';
}

// Runs one core operation and lets the page follow.
function call(operation) {
  if (!core) return 0;
  const result = operation();
  sync();
  return result;
}

// ---- panel texts and zoom -------------------------------------------------

// A panel text of the main window (or `window`) in the current language.
function panelText(control, property, window = 'main') {
  const row = PANEL.texts.find((t) => t.window === window && t.control === control && t.property === property);
  return row ? row[english() ? 'english' : 'german'] : '';
}

// The display names of an input's keys: "M, Esc", "Pfeil hoch, Pfeil links".
function keysOf(input) {
  const lang = english() ? 'english' : 'german';
  return input.keys.map((name) => PANEL.keys.find((k) => k.name === name)?.[lang] ?? name).join(', ');
}

function applyTexts() {
  const t = texts();
  const en = english();
  const lang = en ? 'english' : 'german';
  document.documentElement.lang = en ? 'en' : 'de';
  for (const input of PANEL.inputs) {
    const button = $(input.control);
    if (!button) continue;
    const tip = panelText(input.control, 'toolTip') || input[lang];
    const keys = keysOf(input);
    button.textContent = input.caption;
    button.title = keys ? `${tip} (${keys})` : tip;
    button.setAttribute('aria-label', tip);
  }
  for (const id of ['Frame2', 'Frame3']) $(id).querySelector('legend').textContent = panelText(id, 'caption');
  for (const option of PANEL.options) {
    $(option.control).querySelector('span').textContent = panelText(option.control, 'caption');
  }
  $('helpTitle').textContent = panelText('KvHelpF1', 'caption', 'help');
  $('helpClose').setAttribute('aria-label', t.closeHelp);
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = t[element.dataset.text];
  $('Picture1').setAttribute('aria-label', t.display);
  $('mnuDeutsch').disabled = !en;
  $('mnuEnglisch').disabled = en;
  $('mnuDeutsch').setAttribute('aria-pressed', String(!en));
  $('mnuEnglisch').setAttribute('aria-pressed', String(en));
  $('caption').textContent = core.caption();
  // The key map: every input with keys, in the core's order, then the
  // pointer's gestures, which only the page has.
  const rows = PANEL.inputs.filter((input) => input.keys.length).map((input) => [keysOf(input), input[lang]]);
  const table = $('keyMap');
  table.replaceChildren(...rows.concat(t.pointerKeys).map((cells) => {
    const tr = document.createElement('tr');
    for (const cell of cells) {
      const td = document.createElement('td');
      td.textContent = cell;
      tr.append(td);
    }
    return tr;
  }));
  showLesson();
}

function fittingZoom() {
  const panel = $('panel');
  const top = panel.getBoundingClientRect().top + window.scrollY;
  const width = (document.documentElement.clientWidth - 34) / 406;
  const height = (window.innerHeight - top - 16) / 513;
  return Math.max(1, Math.floor(Math.min(width, Math.max(height, 1))));
}

function applyZoom() {
  const choice = $('zoom').value;
  const z = choice === 'auto' ? fittingZoom() : Number(choice);
  $('panel').style.setProperty('--z', String(z));
}

// ---- lessons --------------------------------------------------------------

function showLesson() {
  if (!core || !$('lessons').open) return;
  const n = core.lesson();
  const [title, ...rest] = core.lessonText(n, english() ? 1 : 0).split('\n');
  $('lessonNumber').textContent = String(100 + n).slice(1);
  $('lessonTitle').textContent = title;
  const text = $('lessonText');
  const body = rest.join('\n').replace(/^\n/, '');
  if (n !== 0) {
    text.textContent = body;
    return;
  }
  // The topic list: a line that begins with a lesson's number opens it.
  text.replaceChildren(...body.split('\n').map((line) => {
    const m = /^\s*(\d\d)\s/.exec(line);
    const lesson = m ? Number(m[1]) : 0;
    if (lesson < 1 || lesson > 11) return document.createTextNode(line + '\n');
    const a = document.createElement('a');
    a.href = '#';
    a.textContent = line;
    a.addEventListener('click', (e) => {
      e.preventDefault();
      call(() => core.setLesson(lesson));
      showLesson();
    });
    const wrap = document.createElement('span');
    wrap.append(a, '\n');
    return wrap;
  }));
}

// ---- input ------------------------------------------------------------------

function focusDisplay() { $('Picture1').focus({ preventScroll: true }); }

function pressButton(name) {
  call(() => core.input(name));
  focusDisplay();
}

function knobSteps(steps) {
  call(() => core.knob(steps));
}

// Keys act on the panel while the display, a panel button or nothing has
// the focus; Enter and Space on a focused button click it.
function onKey(event) {
  if (!core || event.ctrlKey || event.metaKey || event.altKey) return;
  const t = event.target;
  const button = t.tagName === 'BUTTON' && t.closest('#panel');
  if (!(t === document.body || t === $('Picture1') || button)) return;
  if (button && (event.key === 'Enter' || event.key === ' ')) return;
  if (call(() => core.key(event.key)) === 1) {
    event.preventDefault();
    if (button) focusDisplay();
  }
}

function wireKnob() {
  let wheelRest = 0;
  const wheel = (event) => {
    event.preventDefault();
    const delta = event.deltaY || event.deltaX;
    const px = event.deltaMode === 1 ? delta * (WHEEL_NOTCH_PX / 3) : event.deltaMode === 2 ? delta * 800 : delta;
    wheelRest += px;
    const tens = event.shiftKey;
    // Wheel away from the user (negative delta) turns the knob to the right.
    while (wheelRest <= -WHEEL_NOTCH_PX) { wheelRest += WHEEL_NOTCH_PX; knobSteps(tens ? 10 : 1); }
    while (wheelRest >= WHEEL_NOTCH_PX) { wheelRest -= WHEEL_NOTCH_PX; knobSteps(tens ? -10 : -1); }
  };
  $('Shape2').addEventListener('wheel', wheel, { passive: false });
  $('Picture1').addEventListener('wheel', wheel, { passive: false });

  const knob = $('Shape2');
  let lastAngle = null;
  let dragRest = 0;
  const angleOf = (event) => {
    const box = knob.getBoundingClientRect();
    const dx = event.clientX - (box.left + box.width / 2);
    const dy = event.clientY - (box.top + box.height / 2);
    return dx === 0 && dy === 0 ? null : (Math.atan2(dy, dx) * 180) / Math.PI;
  };
  knob.addEventListener('pointerdown', (event) => {
    knob.setPointerCapture(event.pointerId);
    knob.classList.add('turning');
    lastAngle = angleOf(event);
    dragRest = 0;
    event.preventDefault();
  });
  knob.addEventListener('pointermove', (event) => {
    if (!knob.hasPointerCapture(event.pointerId)) return;
    const angle = angleOf(event);
    if (angle === null) return;
    if (lastAngle !== null) {
      let turn = angle - lastAngle;
      if (turn > 180) turn -= 360;
      if (turn <= -180) turn += 360;
      dragRest += turn;  // y grows downwards: a growing angle turns clockwise, to the right
    }
    lastAngle = angle;
    while (dragRest >= DRAG_STEP_DEGREES) { dragRest -= DRAG_STEP_DEGREES; knobSteps(1); }
    while (dragRest <= -DRAG_STEP_DEGREES) { dragRest += DRAG_STEP_DEGREES; knobSteps(-1); }
  });
  const end = () => { knob.classList.remove('turning'); lastAngle = null; };
  knob.addEventListener('pointerup', end);
  knob.addEventListener('pointercancel', end);
}

function wireControls() {
  for (const button of document.querySelectorAll('#panel button')) {
    button.addEventListener('click', () => pressButton(button.id));
  }
  // A long press of UP or DN on the main page starts with the press itself.
  for (const id of ['TasterUp', 'TasterDn']) {
    $(id).addEventListener('pointerdown', (event) => {
      if (event.button === 0) call(() => core.input(`${id}_MouseDown`));
    });
  }
  for (const radio of document.querySelectorAll('#panel input[type=radio]')) {
    radio.addEventListener('change', () => { if (radio.checked) call(() => core.option(Number(radio.value))); });
  }
  $('Picture1').addEventListener('pointerdown', () => focusDisplay());
  document.addEventListener('keydown', onKey);
  wireKnob();

  $('mnuDeutsch').addEventListener('click', () => { call(() => core.language(0)); applyTexts(); });
  $('mnuEnglisch').addEventListener('click', () => { call(() => core.language(1)); applyTexts(); });
  $('restart').addEventListener('click', restart);
  $('statusToggle').addEventListener('change', () => $('Label4').classList.toggle('off', !$('statusToggle').checked));
  $('zoom').addEventListener('change', applyZoom);
  window.addEventListener('resize', () => { if ($('zoom').value === 'auto') applyZoom(); });

  $('lessons').addEventListener('toggle', () => {
    if ($('lessons').open) call(() => core.setLesson(0));  // the learn window opens on the topic list
    showLesson();
  });
  $('lessonPrev').addEventListener('click', () => { call(() => core.setLesson(core.lesson() - 1)); showLesson(); });
  $('lessonNext').addEventListener('click', () => { call(() => core.setLesson(core.lesson() + 1)); showLesson(); });

  // Closing the help box is closing the help window: H opens it again.
  $('helpClose').addEventListener('click', () => { call(() => core.input('HelpWindow_Unload')); focusDisplay(); });
  $('copyText').addEventListener('click', copyText);
  $('savePng').addEventListener('click', savePng);
}

// A fresh start in the current language: the flight situation is
// Variometer and circling again and the lessons are back at the topic list.
function restart() {
  call(() => core.restart());
  for (const id of ['Option3', 'Option5']) $(id).querySelector('input').checked = true;
  showLesson();
  focusDisplay();
}

async function copyText() {
  const text = core.screenText();
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    const area = document.createElement('textarea');
    area.value = text;
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
  $('toolNote').textContent = texts().copied;
}

function savePng() {
  lcd.toBlob((blob) => {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = 'di1-display.png';
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }, 'image/png');
}

// ---- time -------------------------------------------------------------------

function runClock() {
  let last = performance.now();
  window.di1Page.clockStartedAt = last;
  let pending = 0;  // elapsed time not yet handed on (the clock counts whole ms)
  const frame = (now) => {
    pending = Math.min(pending + Math.max(0, now - last), MAX_CATCH_UP_MS);
    last = now;
    const whole = Math.floor(pending);
    if (whole >= 1 && !core.stopped()) {
      pending -= whole;
      call(() => core.advance(whole));
    }
    requestAnimationFrame(frame);
  };
  // A tab that was hidden starts counting afresh when it shows again.
  document.addEventListener('visibilitychange', () => { last = performance.now(); pending = 0; });
  requestAnimationFrame(frame);
}

// ---- start ------------------------------------------------------------------

async function main() {
  wireControls();
  if (params.get('zoom')) $('zoom').value = String(Math.min(6, Math.max(1, parseInt(params.get('zoom'), 10) || 1)));
  applyZoom();
  try {
    module = await createDi1Module();
  } catch (error) {
    showMessage(`The simulator could not be loaded: ${error}`, true);
    return;
  }
  core = bind(module);
  Object.assign(PANEL, JSON.parse(core.panelInputsJson()));
  PANEL.texts = JSON.parse(core.panelTextsJson());
  lcdContext.fillStyle = `rgb(${BACKGROUND.join(',')})`;
  lcdContext.fillRect(0, 0, lcd.width, lcd.height);
  image.data.set(lcdContext.getImageData(0, 0, lcd.width, lcd.height).data);
  const started = core.start(params.get('lang') === 'en' ? 1 : 0, params.get('data') || '/data');
  if (started !== 1) {
    showMessage(core.message(), true);
  } else if (core.message()) {
    showMessage(core.message(), false);  // a warning: the program goes on
  }
  applyTexts();
  sync();
  window.di1Page = {
    advance: (ms) => call(() => core.advance(ms)),
    nowMs: () => core.nowMs(),
    screenText: () => core.screenText(),
    clockStartedAt: null,  // performance.now() when the real clock began
  };
  if (!manualClock) runClock();
  focusDisplay();
  document.body.dataset.ready = 'true';
}

main();
