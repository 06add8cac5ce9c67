// Serves the built page on the loopback address and drives it in Debian's Chromium: where things are
// comes from the page's probe, the taps and drags are real touch and mouse events.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

export const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

// Starts tools/serve_web.py on a free port for the page folder DIR; resolves to {url, stop}. With
// REQUESTS (an array), the path of every request the server answers is pushed onto it.
export function serve(dir, {requests} = {}) {
  return new Promise((resolve, reject) => {
    const args = [path.join(ROOT, 'tools', 'serve_web.py'), '--dir', dir, '--port', '0'];
    if (!requests) args.push('--quiet');
    const server = spawn('python3', args, {stdio: ['ignore', 'pipe', requests ? 'pipe' : 'inherit']});
    if (requests) {
      server.stderr.on('data', (chunk) => {
        for (const m of chunk.toString().matchAll(/"GET (\S+) HTTP/g)) requests.push(decodeURIComponent(m[1]));
      });
    }
    // A test that dies on an error leaves no server behind.
    process.on('exit', () => server.kill());
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({url: m[0], stop: () => server.kill()});
    });
    server.on('exit', (code) => reject(new Error('the page server stopped (' + code + '): ' + out)));
  });
}

// Starts headless Chromium with a profile of its own (removed by close()).
export async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), 'talisman-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
           '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  };
  return {browser, close};
}

// Serves the page folder DIR (with SERVING as serve() takes it), starts Chromium and runs
// TEST({server, browser}); prints NAME passed or failed (with why) and ends the process with status 0
// or 1, the server and browser stopped.
export async function runPageTest(name, dir, test, serving = {}) {
  const server = await serve(dir, serving);
  const {browser, close} = await launch();
  let failed = false;
  try {
    await test({server, browser});
    console.log(name + ' passed');
  } catch (e) {
    failed = true;
    console.error(name + ' failed:', e.message);
  } finally {
    await close();
    server.stop();
  }
  process.exit(failed ? 1 : 0);
}

// A phone held upright: 360 x 640 CSS pixels at twice as many device pixels, touch first.
export const PHONE = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

// Collects the page's uncaught errors and console errors, as they come, into the array it returns.
export function collectProblems(page) {
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console: ' + m.text());
  });
  return problems;
}

export async function openPage(browser, url, viewport = PHONE) {
  const page = await browser.newPage();
  const problems = collectProblems(page);
  await page.setViewport(viewport);
  await page.goto(url, {waitUntil: 'load'});
  await waitForGame(page);
  return {page, problems};
}

export async function waitForGame(page, timeout = 30000) {
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._talisman_probe, {timeout});
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Asks the page's probe (app/web/page_probe.h).
export async function probe(page, request) {
  const text = await page.evaluate((r) => Module.ccall('talisman_probe', 'string', ['string'], [r]), request);
  return JSON.parse(text);
}

// Turns a probe's canvas pixels into the page's CSS pixels.
async function toPage(page, at) {
  return page.evaluate((x, y) => {
    const c = document.getElementById('game');
    const box = c.getBoundingClientRect();
    return {x: box.left + x * box.width / c.width, y: box.top + y * box.height / c.height};
  }, at.x, at.y);
}

// Waits until REQUEST locates something (paging the stage with its arrows when it lies on another
// sheet) and returns where, in page pixels.
export async function locate(page, request, timeout = 10000) {
  const deadline = Date.now() + timeout;
  let last;
  while (Date.now() < deadline) {
    last = await probe(page, request);
    if (last.page) {
      await press(page, last.page);
      continue;
    }
    if (last.x !== undefined) return toPage(page, last);
    await sleep(100);
  }
  throw new Error(request + ': ' + (last && last.missing ? last.missing : 'not found'));
}

// Taps the button bound to HANDLER with a finger (or the mouse) and checks that the tap reached
// HANDLER; a tap the game was not ready for (an animation holding the controls) is tried again.
// ARG picks the button bound to HANDLER with that argument.
export async function press(page, handler, {timeout = 10000, input = 'touch', mustReach = true, arg} = {}) {
  const deadline = Date.now() + timeout;
  const request = 'button ' + handler + (arg === undefined ? '' : ' ' + arg);
  while (true) {
    const at = await locate(page, request, Math.max(1, deadline - Date.now()));
    await probe(page, 'reached');
    if (input === 'mouse') await page.mouse.click(at.x, at.y);
    else await page.touchscreen.tap(at.x, at.y);
    if (!mustReach) return;
    // A busy machine may deliver the tap late: it is given time before it is tried again, so that
    // one press never taps twice.
    const reached = [];
    for (let waited = 0; waited < 1000 && !reached.includes(handler); waited += 50) {
      await sleep(50);
      reached.push(...await probe(page, 'reached'));
    }
    if (reached.includes(handler)) return;
    if (Date.now() > deadline) throw new Error('press ' + handler + ': the tap reached ' + JSON.stringify(reached));
  }
}

// Waits until the game has run N more frames.
export async function waitFrames(page, n) {
  const from = (await probe(page, 'frame')).value;
  while ((await probe(page, 'frame')).value < from + n) await sleep(16);
}

// Drags the bar slot holding ITEM onto the trigger area tagged TAG, with a finger or the mouse, in a
// few moves with a frame or more after each (trigger areas notice an item passing over them once a
// frame), resting on the target before the release.
export async function drag(page, item, tag, {input = 'touch', steps = 8} = {}) {
  const from = await locate(page, 'slot ' + item);
  const to = await locate(page, 'target ' + tag);
  const point = (i) => ({x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps});
  const pointer = input === 'mouse'
      ? {start: async (p) => { await page.mouse.move(p.x, p.y); await page.mouse.down(); },
         move: (p) => page.mouse.move(p.x, p.y), end: () => page.mouse.up()}
      : {start: (p) => page.touchscreen.touchStart(p.x, p.y), move: (p) => page.touchscreen.touchMove(p.x, p.y),
         end: () => page.touchscreen.touchEnd()};
  await pointer.start(from);
  for (let i = 1; i <= steps; ++i) {
    await waitFrames(page, 1);
    await pointer.move(point(i));
  }
  await waitFrames(page, 2);
  await pointer.end();
  await waitFrames(page, 1);
}

// Waits until the probe's REQUEST answers VALUE.
export async function waitFor(page, request, value, timeout = 15000) {
  const deadline = Date.now() + timeout;
  let last;
  while (Date.now() < deadline) {
    last = await probe(page, request);
    if (last.value === value) return;
    await sleep(100);
  }
  throw new Error(request + ' is ' + JSON.stringify(last) + ', not ' + value);
}

// Waits until every save asked for has reached IndexedDB.
export async function waitSaved(page, timeout = 10000) {
  await page.waitForFunction(() => Module.talismanStorage && !Module.talismanStorage.pending(), {timeout});
}
