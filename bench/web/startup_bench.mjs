// The page's start-up in headless Chromium: from navigation to the first drawn frame, against a
// minimal emscripten page that clears a WebGL2 canvas (bench/web/floor.cpp), loaded in turns in one
// run, each load in a fresh browser context (nothing cached). Then a still screen (the stage select
// at rest) is watched: it should draw nothing. Given several builds (each folder holding a page/ and a
// bench-floor/, as build-web/ does), it loads them in turns in each round, so that builds compared
// share the machine's load.
//   node bench/web/startup_bench.mjs [--rounds N] [BUILD_WEB_DIR...]
import path from 'node:path';
import {PHONE, ROOT, launch, press, probe, serve, sleep, waitFor, waitSaved} from '../../tests/browser/page_driver.mjs';

const args = process.argv.slice(2);
let rounds = 9;
const at = args.indexOf('--rounds');
if (at >= 0) rounds = Number(args.splice(at, 2)[1]);
const builds = args.length ? args : [path.join(ROOT, 'build-web')];

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Runs USE with a new page in a fresh browser context (no cache, no saved data).
async function inFreshContext(browser, use) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(PHONE);
    return await use(page);
  } finally {
    await context.close();
  }
}

// Loads URL and returns the time of MARK after navigation start, in ms, with the times of the
// page's other marks (the game's: its program runs, the game has started).
function firstFrame(browser, url, mark) {
  return inFreshContext(browser, async (page) => {
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    await page.waitForFunction((m) => performance.getEntriesByName(m).length > 0, {timeout: 60000}, mark);
    return page.evaluate(() => Object.fromEntries(performance.getEntriesByType('mark').map((e) => [e.name, e.startTime])));
  });
}

// The stage select at rest, for a returning player: frames drawn and frames stepped over SECONDS.
function stillScreen(browser, url, seconds) {
  return inFreshContext(browser, async (page) => {
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.Module && Module.calledRun && Module._talisman_probe);
    await page.evaluate(() => FS.writeFile('/data/prefs.json', '{"OPON": 1}'));
    await page.evaluate(() => Module.talismanStorage.flush());
    await waitSaved(page);
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => window.Module && Module.calledRun && Module._talisman_probe);
    await press(page, 'StartScreenDEL');
    await waitFor(page, 'active stageselectscleen', 1);
    await sleep(1500);  // the page's entrance settles
    const drawnBefore = await page.evaluate(() => Module.talismanFrames || 0);
    const steppedBefore = (await probe(page, 'frame')).value;
    await sleep(seconds * 1000);
    const drawn = (await page.evaluate(() => Module.talismanFrames || 0)) - drawnBefore;
    return {drawn, stepped: (await probe(page, 'frame')).value - steppedBefore};
  });
}

const servers = [];
// Each page server stops with the process (an exit listener of its own).
process.setMaxListeners(Math.max(10, 2 * builds.length + 2));
for (const dir of builds)
  servers.push({dir, page: await serve(path.join(dir, 'page')), floor: await serve(path.join(dir, 'bench-floor')),
                game: [], floorRuns: [], marks: []});
const {browser, close} = await launch();
try {
  for (let i = 0; i < rounds; ++i) {
    for (const s of servers) {
      s.floorRuns.push((await firstFrame(browser, s.floor.url, 'floor-first-frame'))['floor-first-frame']);
      const marks = await firstFrame(browser, s.page.url, 'talisman-first-frame');
      s.game.push(marks['talisman-first-frame']);
      s.marks.push(marks);
    }
  }
  console.log('| build (median of %d) | floor | game | ratio | program runs | game started | first frame drawn |', rounds);
  console.log('|---|---|---|---|---|---|---|');
  for (const s of servers) {
    const g = median(s.game), f = median(s.floorRuns);
    const stage = (name) => median(s.marks.map((m) => m[name])).toFixed(1);
    console.log('| %s | %s ms | %s ms | %s × | %s ms | %s ms | %s ms |', s.dir, f.toFixed(1), g.toFixed(1), (g / f).toFixed(2),
                stage('talisman-main'), stage('talisman-started'), g.toFixed(1));
  }
  for (const s of servers) {
    const g = median(s.game), f = median(s.floorRuns);
    const stage = (name) => median(s.marks.map((m) => m[name])).toFixed(1);
    console.log('%s: load to first drawn frame, headless Chromium, SwiftShader WebGL2: %s × the floor, target 1.5 ×: %s',
                s.dir, (g / f).toFixed(2), g / f <= 1.5 ? 'met' : 'not met');
    console.log('  floor runs (ms): ' + s.floorRuns.map((x) => x.toFixed(1)).join(' '));
    console.log('  game runs (ms):  ' + s.game.map((x) => x.toFixed(1)).join(' '));
    // Marks put in by hand while looking for where the time goes show up here too.
    console.log('  every mark (medians): ' + Object.keys(s.marks[0]).map((k) => k + ' ' + stage(k)).join(', '));
    const still = await stillScreen(browser, s.page.url, 5);
    console.log('  still screen (stage select at rest, 5 s): %d frames stepped, %d drawn', still.stepped, still.drawn);
  }
} finally {
  await close();
  for (const s of servers) {
    s.page.stop();
    s.floor.stop();
  }
}
