// What the page tells the player in Chromium, in the game's words, while the game goes on: saving
// blocked (IndexedDB refused, as in a private window or with site data blocked), the site's data
// cleared mid-game (the progress written again), persistent storage asked for after the first clear,
// a WebGL context lost for good (a message and a reload), a phone held sideways (a hint), and the
// bands around the view in the view's own colours. Usage: node page_trust.mjs PAGE_DIR
import assert from 'node:assert/strict';
import {PHONE, collectProblems, press, probe, runPageTest, sleep, waitFor, waitForGame, waitSaved} from './page_driver.mjs';

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node page_trust.mjs PAGE_DIR');
  process.exit(2);
}

async function freshPage({server, browser}, prepare = async () => {}, viewport = PHONE) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = collectProblems(page);
  await page.setViewport(viewport);
  await prepare(page);
  await page.goto(server.url, {waitUntil: 'load'});
  await waitForGame(page);
  await page.waitForFunction(() => (Module.talismanFrames || 0) > 0);
  return {page, context, problems};
}

// The message the page shows now: {id, text, button} (id '' when none).
const shown = (page) => page.evaluate(() => {
  const box = document.getElementById('notice');
  const button = box.querySelector('button');
  return {id: box.style.display === 'block' ? box.dataset.id : '', text: box.firstChild.textContent,
          button: button.style.display === 'none' ? '' : button.textContent};
});
const english = async (page, id) => page.evaluate((i) => Module.ccall('talisman_words', 'string', ['string'], [i]), id);

async function waitShown(page, id, timeout = 15000) {
  await page.waitForFunction((i) => document.getElementById('notice').dataset.id === i, {timeout}, id);
  return shown(page);
}

// A save of the preferences the game has, as the game makes after a frame that wrote them.
async function save(page, prefs) {
  await page.evaluate((p) => {
    FS.writeFile('/data/prefs.json', JSON.stringify(p));
    Module.talismanStorage.flush();
  }, prefs);
}

// The preferences as IndexedDB keeps them (null when the database or the entry is not there).
const keptPrefs = (page) => page.evaluate(() => new Promise((resolve) => {
  const open = indexedDB.open('/data');
  open.onupgradeneeded = (e) => e.target.transaction.abort();
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    const get = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/data/prefs.json');
    get.onsuccess = () => {
      db.close();
      resolve(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : null);
    };
  };
}));

await runPageTest('page trust', dir, async (session) => {
  console.log('- saving blocked: said once, in the game\'s words, and the game goes on');
  {
    // IndexedDB refuses to open, as a browser does with the site's storage blocked.
    const {page, context, problems} = await freshPage(session, (p) => p.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function() {
        const request = {};
        setTimeout(() => {
          const event = {target: request, preventDefault() {}};
          request.error = new DOMException('storage is blocked', 'UnknownError');
          if (request.onerror) request.onerror(event);
        });
        return request;
      };
    }));
    const told = await waitShown(page, 'page.storageUnavailable');
    assert.equal(told.text, await english(page, 'page.storageUnavailable'));
    assert.match(told.text, /cannot be saved/);
    await page.tap('#notice');
    assert.equal((await shown(page)).id, '', 'a tap puts the message away');
    await press(page, 'StartScreenDEL', {mustReach: false});  // the opening: a tap, then its skip button
    await press(page, 'openingend');
    await save(page, {OPON: 1});
    await waitSaved(page);
    await sleep(300);
    assert.equal((await shown(page)).id, '', 'the message came again');
    await waitFor(page, 'errors', 0);
    assert.deepEqual(problems, [], 'the page reported problems');
    await context.close();
  }

  console.log('- the site\'s data cleared mid-game: written again, and said; persistent storage asked after the first clear');
  {
    const {page, context, problems} = await freshPage(session);
    await save(page, {OPON: 1, clear: 1});
    await waitSaved(page);
    assert.deepEqual(await keptPrefs(page), {OPON: 1, clear: 1});
    assert.notEqual(await page.evaluate(() => Module.talismanStorageKept), undefined,
                    'persistent storage was not asked for after the first clear');
    const cdp = await page.createCDPSession();
    const origin = new URL(session.server.url).origin;
    await cdp.send('Storage.clearDataForOrigin', {origin, storageTypes: 'indexeddb'});
    const told = await waitShown(page, 'page.storageCleared');
    assert.equal(told.text, await english(page, 'page.storageCleared'));
    await waitSaved(page);
    assert.deepEqual(await keptPrefs(page), {OPON: 1, clear: 1}, 'the progress was not written again');
    await save(page, {OPON: 1, clear: 2});
    await waitSaved(page);
    assert.deepEqual(await keptPrefs(page), {OPON: 1, clear: 2}, 'a later save was lost');
    assert.equal((await probe(page, 'errors')).value, 0);
    assert.deepEqual(problems, [], 'the page reported problems');
    await context.close();
  }

  console.log('- a WebGL context lost for good: a message with a reload button, and the reload plays');
  {
    const {page, context, problems} = await freshPage(session);
    await page.evaluate(() => {
      window.loseContext = document.getElementById('game').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    const told = await waitShown(page, 'page.contextLost');
    assert.equal(told.text, await english(page, 'page.contextLost'));
    assert.equal(told.button, await english(page, 'page.reload'));
    await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.tap('#notice button')]);
    await waitForGame(page);
    await page.waitForFunction(() => (Module.talismanFrames || 0) > 0);
    assert.equal((await shown(page)).id, '');
    assert.deepEqual(problems, [], 'the page reported problems');
    await context.close();
  }

  console.log('- a context lost for a moment: no message');
  {
    const {page, context} = await freshPage(session);
    await page.evaluate(() => {
      const lose = document.getElementById('game').getContext('webgl2').getExtension('WEBGL_lose_context');
      lose.loseContext();
      setTimeout(() => lose.restoreContext(), 500);
    });
    await sleep(4000);
    assert.equal((await shown(page)).id, '');
    await context.close();
  }

  console.log('- a phone held sideways: the hint, over the letterboxed view; upright: none');
  {
    const sideways = {width: 915, height: 412, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
    const {page, context} = await freshPage(session, async () => {}, sideways);
    const hint = () => page.evaluate(() => {
      const turn = document.getElementById('turn');
      const box = turn.getBoundingClientRect(), view = document.getElementById('game').getBoundingClientRect();
      return {shown: turn.style.display === 'block', text: turn.textContent,
              over: box.left >= view.left - 1 && box.right <= view.right + 1 && box.top >= view.top};
    });
    await page.waitForFunction(() => document.getElementById('turn').style.display === 'block');
    const seen = await hint();
    assert.equal(seen.text, await english(page, 'page.turnPhone'));
    assert.ok(seen.over, 'the hint is not over the view');
    // The taps still reach the game through it.
    await press(page, 'StartScreenDEL', {mustReach: false});
    await press(page, 'openingend');
    await page.setViewport(PHONE);
    await page.waitForFunction(() => document.getElementById('turn').style.display === 'none');
    await context.close();
  }

  console.log('- the bands take the view\'s colours, and the theme colour its top edge\'s');
  {
    const {page, context} = await freshPage(session);
    await sleep(500);
    const bands = await page.evaluate(() => ({background: document.body.style.background,
                                               theme: document.querySelector('meta[name="theme-color"]').content}));
    assert.match(bands.background, /linear-gradient/);
    assert.doesNotMatch(bands.background, /rgb\(0, 0, 0\)/, 'a band is black');
    assert.match(bands.theme, /^rgb\(/);
    await context.close();
  }
});
