// The page's edges in Chromium: the device language from the browser's locale, a first run's first
// frame drawn as the game starts (its backdrop hiding the screens under it), a link opened in a new
// tab with noopener, and a landscape window letterboxing the 9:16 canvas with taps still landing
// where they are aimed (and a still screen not drawn again). Usage: node page_edges.mjs PAGE_DIR
import assert from 'node:assert/strict';
import {PHONE, press, probe, runPageTest, sleep, waitFor, waitForGame, waitSaved} from './page_driver.mjs';

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node page_edges.mjs PAGE_DIR');
  process.exit(2);
}

// Opens the page of SERVER in a fresh context of BROWSER, set up by PREPARE(page) before it loads.
async function freshPage({server, browser}, prepare = async () => {}, viewport = PHONE) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await prepare(page);
  await page.goto(server.url, {waitUntil: 'load'});
  await waitForGame(page);
  return {page, context};
}

// Makes PAGE a returning player's (no opening): the preferences written to IndexedDB, then a reload.
async function returningPlayer(page) {
  await page.evaluate(() => FS.writeFile('/data/prefs.json', '{"OPON": 1}'));
  await page.evaluate(() => Module.talismanStorage.flush());
  await waitSaved(page);
  await page.reload({waitUntil: 'load'});
  await waitForGame(page);
}

await runPageTest('page edges', dir, async (session) => {
  console.log('- the device language is the browser\'s');
  const languages = [['ja-JP', 'ja'], ['en-GB', 'en'], ['zh-CN', 'zh-Hans'], ['zh-TW', 'zh-Hant'], ['zh-HK', 'zh-Hant'],
                     ['fr-CA', 'fr']];
  for (const [locale, expected] of languages) {
    // What a browser set to LOCALE says (the page reads navigator.language only).
    const {page, context} = await freshPage(session, (p) => p.evaluateOnNewDocument((l) => {
      Object.defineProperty(Navigator.prototype, 'language', {get: () => l});
    }, locale));
    assert.equal(await page.evaluate(() => navigator.language), locale);
    assert.equal((await probe(page, 'language')).value, expected, locale);
    await context.close();
  }

  console.log('- a first run\'s first frame is drawn as the game starts, not on a later animation frame');
  {
    // The pictures decoded before main are ready at once; the opening has no labels to wait for.
    const {page, context} = await freshPage(session, (p) => p.evaluateOnNewDocument(() => {
      window.animationFramesRun = 0;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((t) => {
        ++window.animationFramesRun;
        callback(t);
      });
      const mark = performance.mark.bind(performance);
      performance.mark = (name, ...rest) => {
        if (name === 'talisman-first-frame') {
          window.framesBeforeFirst = window.animationFramesRun;
          window.picturesBeforeFirst = Module.talismanPicturesMade;
        }
        return mark(name, ...rest);
      };
    }));
    await page.waitForFunction(() => window.framesBeforeFirst !== undefined);
    assert.equal(await page.evaluate(() => Module.talismanFirstScreen), 'first-run');
    // The opening's backdrop is opaque and covers the view: the main scene's other screens under it
    // are not rasterised, only the opening's own (taken as see-through, 15 pictures are made, not 6).
    const screens = await page.evaluate(() => fetch(talismanServed('first_screens.json')).then((r) => r.json()));
    const opening = screens['first-run'];
    const made = await page.evaluate(() => window.picturesBeforeFirst);
    assert.ok(made > 0 && made <= opening.length,
              `the first frame made ${made} pictures, the opening has ${opening.length}`);
    assert.equal(await page.evaluate(() => window.framesBeforeFirst), 0);
    await context.close();
  }

  console.log('- the privacy policy opens in a new tab with noopener');
  {
    const {page, context} = await freshPage(session);
    await returningPlayer(page);
    // The address is not on this machine: the call is recorded instead of opening a tab.
    await page.evaluate(() => {
      window.opened = [];
      window.open = (...args) => { window.opened.push(args); return null; };
    });
    await press(page, 'StartScreenDEL');
    await press(page, 'MenuPanelON');
    await press(page, 'privacyPanelON');
    await press(page, 'PrivacyMenuPanelON');
    assert.deepEqual(await page.evaluate(() => window.opened),
                     [['https://talisman-game.example/privacy/', '_blank', 'noopener']]);
    await context.close();
  }

  console.log('- a landscape window letterboxes the canvas to 9:16, and taps land');
  {
    const wide = {width: 1000, height: 600, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true};
    const {page, context} = await freshPage(session, async () => {}, wide);
    await returningPlayer(page);
    const box = await page.evaluate(() => {
      const c = document.getElementById('game'), b = c.getBoundingClientRect();
      return {left: b.left, top: b.top, width: b.width, height: b.height, pixels: [c.width, c.height]};
    });
    assert.equal(box.height, 600);
    assert.ok(Math.abs(box.width - 600 * 9 / 16) < 0.01, 'width ' + box.width);
    assert.ok(Math.abs(box.left - (1000 - box.width) / 2) < 1, 'left ' + box.left);
    assert.deepEqual(box.pixels, [Math.round(box.width * 1.5), 900]);
    await press(page, 'StartScreenDEL');
    await waitFor(page, 'active stageselectscleen', 1);
    await press(page, 'MenuPanelON');
    await waitFor(page, 'active menupanel', 1);
    await press(page, 'MenuPanelOFF');
    // At rest the stage select is stepped but not drawn again, as in the window.
    await sleep(2000);
    const drawnBefore = await page.evaluate(() => Module.talismanFrames);
    const steppedBefore = (await probe(page, 'frame')).value;
    await sleep(1000);
    assert.equal(await page.evaluate(() => Module.talismanFrames), drawnBefore, 'a still screen was drawn again');
    assert.ok((await probe(page, 'frame')).value - steppedBefore > 20, 'the game was not stepped');
    // Turned upright, the canvas follows and so do the taps.
    await page.setViewport({width: 400, height: 900, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    await sleep(300);
    assert.deepEqual(await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]),
                     [1200, Math.round(400 * 16 / 9 * 3)]);
    await press(page, 'MenuPanelON');
    await waitFor(page, 'active menupanel', 1);
    assert.equal((await probe(page, 'errors')).value, 0);
    await context.close();
  }
});
