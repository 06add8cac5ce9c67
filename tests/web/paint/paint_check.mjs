// Runs the WebGL2 painter's check page in headless Chromium and compares the frames it draws with the
// desktop's pictures of the same frames. The page is served on the loopback from the page, the built
// program, the assets and the desktop's pictures; nothing outside them is served.
//
//   node paint_check.mjs --build BUILD-WEB/paint-check --assets ASSETS --out DIR \
//       --frame "demo" DESKTOP-DEMO.png [--frame "title ja" DESKTOP-TITLE-JA.png ...]
//
// (paint_check.cpp says which frames there are.)
// Exits 0 when the frame matches within the tolerance, 1 when it does not, 77 when puppeteer-core or
// Chromium is missing (the test is then skipped).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {createRequire} from 'node:module';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../../..');

// Pixels whose colour differs by more than this from the desktop's: the two SVG rasterisers smooth
// edges differently and the two text renderers hint glyphs differently, nothing more.
const kChannelTolerance = 48;
const kMostDiffering = 0.03;  // of all pixels
const kMostMeanDifference = 4;  // out of 255, over all pixels and channels
// How far an object's rectangle may be from the desktop's in mean colour (out of 255, the channel
// furthest off): a label left out or set in the wrong weight moves its rectangle by 4 to 20.
const kMostRegionDifference = 3.5;

function options() {
  const args = process.argv.slice(2), out = {frames: []};
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--frame') {
      out.frames.push({frame: args[i + 1], reference: path.resolve(args[i + 2])});
      i += 2;
    } else {
      out[args[i].replace(/^--/, '')] = args[++i];
    }
  }
  for (const name of ['build', 'assets', 'out'])
    if (!out[name]) throw new Error(`missing --${name}`);
  if (!out.frames.length) throw new Error('no --frame');
  return out;
}

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json', '.woff2': 'font/woff2',
};

// Returns the file under ROOT that URL_PATH names, or null when it would leave ROOT.
function fileUnder(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// Serves FILES (URL path -> file) and the folders of FOLDERS (URL prefix ending in / -> folder).
function serve(files, folders) {
  const server = http.createServer((request, response) => {
    const urlPath = new URL(request.url, 'http://localhost').pathname;
    let file = files[urlPath] || null;
    for (const [prefix, root] of Object.entries(folders))
      if (!file && urlPath.startsWith(prefix)) file = fileUnder(root, urlPath.substring(prefix.length));
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// puppeteer-core from the browser tests' packages (tests/browser, installed by the bootstrap), else
// wherever node finds it.
function loadPuppeteer() {
  for (const from of [path.join(repo, 'tests/browser/package.json'), path.join(repo, 'package.json')]) {
    try {
      return createRequire(from)('puppeteer-core');
    } catch {
      // not there: the next place
    }
  }
  return null;
}

async function main() {
  const o = options();
  const puppeteer = loadPuppeteer();
  const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
  if (!puppeteer || !fs.existsSync(chromium)) {
    console.log(`skipped: ${puppeteer ? chromium + ' is missing' : 'puppeteer-core is not installed'}`);
    return 77;
  }
  fs.mkdirSync(o.out, {recursive: true});
  const references = {};
  o.frames.forEach((f, i) => { references[`/reference-${i}.png`] = f.reference; });
  const server = await serve({'/': path.join(here, 'paint_check.html'), ...references},
                             {'/build/': path.resolve(o.build), '/assets/': path.resolve(o.assets)});
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--force-device-scale-factor=1'],
  });
  const problems = [];
  try {
    for (const [i, f] of o.frames.entries())
      for (const p of await checkFrame(browser, base, f.frame, `reference-${i}.png`, o.out))
        problems.push(`${f.frame}: ${p}`);
  } finally {
    await browser.close();
    server.close();
  }
  for (const p of problems) console.log(`FAILED: ${p}`);
  return problems.length ? 1 : 0;
}

// What a frame is meant to say, beside drawing as on the desktop: the one file it may not find and
// the one problem it logs (a frame not here logs nothing and finds every file).
const kExpected = {
  'demo-unserved': {
    missing: /\/assets\/Checks\/not-served\.svg$/,
    logged: /^cannot draw the sprite Checks\/not-served: cannot fetch \S*not-served\.svg \(HTTP 404\)\n$/,
  },
};

// Checks the comparison C of FRAME (WHEN: which drawing of it) with the desktop's, adding to PROBLEMS.
function compare(c, frame, out, when, problems) {
  const stem = frame.replace(/[^A-Za-z0-9]+/g, '-').replace(/^-|-$/g, '') + (when ? '-again' : '');
  for (const [name, data] of [[`${stem}-web.png`, c.webPng], [`${stem}-difference.png`, c.diffPng]])
    fs.writeFileSync(path.join(out, name), Buffer.from(data.split(',')[1], 'base64'));
  console.log(`${frame}${when}: ${(c.differing * 100).toFixed(2)}% of the pixels differ, by ` +
              `${c.meanDifference.toFixed(2)} on average (pictures in ${out})`);
  const say = (p) => problems.push(when ? `${p}${when}` : p);
  if (c.referenceSize[0] !== 720 || c.referenceSize[1] !== 1280) say(`the desktop picture is ${c.referenceSize}`);
  if (c.differing > kMostDiffering) say(`more than ${kMostDiffering * 100}% of the pixels differ`);
  if (c.meanDifference > kMostMeanDifference) say(`the mean difference is over ${kMostMeanDifference}`);
  if (c.regions.length < 5) say(`only ${c.regions.length} objects compared`);
  for (const r of c.regions) {
    if (!when) console.log(`  ${r.name}: mean colour off by ${r.meanDifference.toFixed(2)}`);
    if (r.meanDifference > kMostRegionDifference) say(`${r.name} does not look as on the desktop`);
  }
}

// Draws FRAME in a new page and compares it with the desktop's REFERENCE; returns the problems.
async function checkFrame(browser, base, frame, reference, out) {
  const problems = [];
  const page = await browser.newPage();
  page.on('console', (message) => console.log(`page: ${message.text()}`));
  page.on('response', (response) => {
    const allowed = kExpected[frame]?.missing;
    if (response.status() >= 400 && !(allowed && allowed.test(response.url())))
      problems.push(`${response.url()}: HTTP ${response.status()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.setViewport({width: 720, height: 1280});
  await page.goto(`${base}?frame=${encodeURIComponent(frame)}`);
  const result = await page.waitForFunction(() => window.paintResult, {timeout: 60000})
                     .then(() => page.evaluate(() => window.paintResult), () => ({error: 'no result in a minute'}));
  console.log(`${frame}: drawn ${result.drawn} after waiting ${result.waited} frames, ${result.loads} pictures and ` +
              `${result.labels} labels made`);
  if (result.error) problems.push(result.error);
  if (!result.drawn) problems.push('the first frame was never drawn');
  const logged = kExpected[frame]?.logged;
  if (logged ? !logged.test(result.logged || '') : result.logged) problems.push(`problems logged: ${result.logged || 'none'}`);
  if (!result.drawn) return problems;
  if (!result.stillSkipped) problems.push('the same frame again was drawn again');
  if (result.loads < 3) problems.push(`only ${result.loads} pictures made`);
  compare(await page.evaluate((t) => window.compareWith(t[0], t[1], t[2]), [reference, kChannelTolerance, result.regions]),
          frame, out, '', problems);
  if (!(await page.evaluate(() => window.loseContext()))) {
    problems.push('the context cannot be taken away');
  } else {
    const redrawn = await page.waitForFunction(() => window.redrawn, {timeout: 30000}).then(() => true, () => false);
    if (!redrawn) problems.push('nothing drawn after the context came back');
    else compare(await page.evaluate((t) => window.compareWith(t[0], t[1], t[2]), [reference, kChannelTolerance, result.regions]),
                 frame, out, ' after the context came back', problems);
  }
  await page.close();
  return problems;
}

main().then((code) => process.exit(code), (error) => {
  console.log(`FAILED: ${error.stack || error}`);
  process.exit(1);
});
