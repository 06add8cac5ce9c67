// A phone on a mobile network: the page's first and return visit in headless Chromium with the phone's
// screen (412 x 915 CSS px at a pixel ratio of 2.625, touch), 4x CPU slowdown and the network throttled
// through the DevTools protocol for the page and for its service worker alike, against the floor page
// (bench/web/floor.cpp), loaded in turns in one run. For each visit: the first paint, the first drawn
// frame (the talisman-first-frame mark), the first tap that reached a handler (a tap every 100 ms from
// the start), the bytes received before the first frame and in all until offline play is ready (the
// service worker activated, its bytes counted too).
//   node bench/web/network_bench.mjs [--rounds N] [--profiles slow,fast] [BUILD_WEB_DIR...]
import path from 'node:path';
import {ROOT, launch, serve, sleep} from '../../tests/browser/page_driver.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const rounds = Number(option('--rounds', 5));
const PROFILES = {
  slow: {name: 'Slow 4G (1.6 Mbps, 150 ms)', latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8},
  fast: {name: 'Fast 4G (9 Mbps, 60 ms)', latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8},
};
const profiles = option('--profiles', 'slow,fast').split(',').map((p) => PROFILES[p]);
const buildWebs = args.length ? args : [path.join(ROOT, 'build-web')];
const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const kCpuSlowdown = 4;
const kMostWaitMs = 120000;

const median = (xs) => {
  const s = xs.filter((x) => x !== null && x !== undefined).sort((a, b) => a - b);
  if (!s.length) return null;
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Throttles the network of the DevTools session SESSION and counts the bytes it receives, with their
// times (the protocol's monotonic clock, in seconds).
async function throttled(session, profile, received) {
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', {offline: false, latency: profile.latency,
    downloadThroughput: profile.downloadThroughput, uploadThroughput: profile.uploadThroughput});
  session.on('Network.dataReceived', (e) => received.push({t: e.timestamp, bytes: e.encodedDataLength}));
  session.on('Network.loadingFinished', (e) => received.push({t: e.timestamp, bytes: 0, finished: e.encodedDataLength}));
}

// Bytes over the wire: dataReceived's lengths, or each request's whole length where the protocol
// gave none per chunk.
function bytesUpTo(received, until) {
  const chunks = received.filter((r) => r.t <= until);
  const streamed = chunks.reduce((sum, r) => sum + r.bytes, 0);
  const finished = chunks.reduce((sum, r) => sum + (r.finished || 0), 0);
  return Math.max(streamed, finished);
}

// One visit of URL in PAGE: returns its figures, times in ms from navigation start.
async function visit(page, session, url, mark, received, {tap, offline}) {
  let navigationStart = null;
  const onRequest = (e) => {
    if (navigationStart === null && e.type === 'Document') navigationStart = e.timestamp;
  };
  session.on('Network.requestWillBeSent', onRequest);
  received.length = 0;
  const navigation = page.goto(url, {waitUntil: 'load', timeout: kMostWaitMs}).catch((e) => e);
  while (navigationStart === null) await sleep(5);
  const started = Date.now();
  let firstTap = null;
  // Taps at the middle of the view until one reaches a handler (the game keeps the handlers reached).
  while (tap && firstTap === null && Date.now() - started < kMostWaitMs) {
    const at = Date.now();
    await page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2).catch(() => {});
    await sleep(100);
    const reached = await page.evaluate(() => (window.Module && Module.calledRun && Module._talisman_probe ?
        JSON.parse(Module.ccall('talisman_probe', 'string', ['string'], ['reached'])) : [])).catch(() => []);
    if (reached.length) firstTap = at;
  }
  await navigation;
  await page.waitForFunction((m) => performance.getEntriesByName(m).length > 0, {timeout: kMostWaitMs}, mark);
  const marks = await page.evaluate((m) => ({
    frame: performance.getEntriesByName(m)[0].startTime,
    paint: (performance.getEntriesByName('first-paint')[0] || {}).startTime,
    origin: performance.timeOrigin,
  }), mark);
  let ready = null;
  if (offline) {
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.active && registration.active.state === 'activated' &&
             !registration.installing && !registration.waiting;
    }, {timeout: kMostWaitMs, polling: 100});
    ready = Date.now();
  }
  session.off('Network.requestWillBeSent', onRequest);
  const frameAt = navigationStart + marks.frame / 1000;
  return {
    paint: marks.paint,
    frame: marks.frame,
    tap: firstTap === null ? null : firstTap - marks.origin,
    bytesBeforeFrame: bytesUpTo(received, frameAt),
    bytesInAll: bytesUpTo(received, Infinity),
    offlineReady: ready === null ? null : ready - marks.origin,
  };
}

// A fresh browser context (nothing cached, no service worker, no saved data) with the phone's screen,
// the CPU slowed down and the network throttled, the service worker's too. Runs USE(page, session,
// received) and closes the context.
async function inPhone(browser, profile, use) {
  const context = await browser.createBrowserContext();
  const received = [];
  const workers = [];
  const onTarget = async (target) => {
    if (target.type() !== 'service_worker' || target.browserContext() !== context) return;
    const session = await target.createCDPSession();
    workers.push(session);
    await throttled(session, profile, received).catch(() => {});
  };
  browser.on('targetcreated', onTarget);
  try {
    const page = await context.newPage();
    await page.setViewport(PHONE);
    const session = await page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', {rate: kCpuSlowdown});
    await throttled(session, profile, received);
    return await use(page, session, received);
  } finally {
    browser.off('targetcreated', onTarget);
    await context.close();
  }
}

process.setMaxListeners(2 * buildWebs.length + 10);
const builds = [];
for (const dir of buildWebs)
  builds.push({dir, page: await serve(path.join(dir, 'page')), floor: await serve(path.join(dir, 'bench-floor')),
               runs: Object.fromEntries(profiles.map((p) => [p.name, {floor: [], first: [], back: []}]))});
const {browser, close} = await launch();
try {
  for (let i = 0; i < rounds; ++i)
    for (const profile of profiles)
      for (const b of builds) {
        const runs = b.runs[profile.name];
        runs.floor.push(await inPhone(browser, profile, (page, session, received) =>
            visit(page, session, b.floor.url, 'floor-first-frame', received, {tap: false, offline: false})));
        await inPhone(browser, profile, async (page, session, received) => {
          runs.first.push(await visit(page, session, b.page.url, 'talisman-first-frame', received, {tap: true, offline: true}));
          runs.back.push(await visit(page, session, b.page.url, 'talisman-first-frame', received, {tap: true, offline: false}));
        });
        process.stderr.write('.');
      }
  process.stderr.write('\n');
  const ms = (x) => (x === null ? '-' : (x / 1000).toFixed(2) + ' s');
  const kb = (x) => (x === null ? '-' : (x / 1000).toFixed(0) + ' kB');
  for (const profile of profiles) {
    console.log('\n%s, 4x CPU, %d rounds (medians)', profile.name, rounds);
    console.log('| build | visit | floor first frame | first paint | first frame | first tap reached | bytes before first frame | bytes in all | offline ready |');
    console.log('|---|---|---|---|---|---|---|---|---|');
    for (const b of builds) {
      const runs = b.runs[profile.name];
      const floor = median(runs.floor.map((r) => r.frame));
      for (const [visitName, list] of [['first', runs.first], ['return', runs.back]]) {
        const m = (key) => median(list.map((r) => r[key]));
        console.log('| %s | %s | %s | %s | %s | %s | %s | %s | %s |', path.basename(b.dir), visitName, ms(floor), ms(m('paint')),
                    ms(m('frame')), ms(m('tap')), kb(m('bytesBeforeFrame')), kb(m('bytesInAll')), ms(m('offlineReady')));
      }
      console.log('first frames, first visits (s): ' + runs.first.map((r) => (r.frame / 1000).toFixed(2)).join(' '));
    }
  }
} finally {
  await close();
  for (const b of builds) {
    b.page.stop();
    b.floor.stop();
  }
}
