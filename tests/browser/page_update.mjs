// A new version of the page in Chromium: two more layouts of the same build, each with one picture
// changed, served in turn from one folder. A session runs the version it started with; the service
// worker fetches only the changed picture of the next one in the background; the player is offered
// it at the title and a restart runs it; left waiting, the next version takes over at the next visit,
// before its game starts. Usage: node page_update.mjs BUILD_WEB_DIR SCRATCH_DIR
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {appendFileSync, cpSync, mkdirSync, readdirSync, rmSync} from 'node:fs';
import path from 'node:path';
import {ROOT, collectProblems, runPageTest, waitForGame, waitSaved} from './page_driver.mjs';

const [buildWeb, scratch] = process.argv.slice(2);
if (!buildWeb || !scratch) {
  console.error('usage: node page_update.mjs BUILD_WEB_DIR SCRATCH_DIR');
  process.exit(2);
}
const CHANGED = 'Sprites/Stage/1/scroll.svg';  // on no first screen

// Lays the built game out in scratch/NAME with CHANGED's picture given COMMENT (none: as it is).
function layOut(name, comment) {
  const assets = path.join(scratch, name + '-assets');
  rmSync(assets, {recursive: true, force: true});
  cpSync(path.join(ROOT, 'assets'), assets, {recursive: true});
  if (comment) appendFileSync(path.join(assets, CHANGED), '<!-- ' + comment + ' -->\n');
  execFileSync('python3', [path.join(ROOT, 'tools', 'web_page.py'), 'page', '--game', path.join(buildWeb, 'page-program'),
                           '--out', path.join(scratch, name), '--first-screens', path.join(buildWeb, 'first_screens.json'),
                           '--assets', assets]);
  return path.join(scratch, name);
}

const served = path.join(scratch, 'served');
function serveVersion(folder) {
  rmSync(served, {recursive: true, force: true});
  cpSync(folder, served, {recursive: true});
}

rmSync(scratch, {recursive: true, force: true});
mkdirSync(scratch, {recursive: true});
const versions = [layOut('one'), layOut('two', 'two'), layOut('three', 'three')];
serveVersion(versions[0]);
const requests = [];

// The served name of the changed picture in the version PAGE runs.
const pictureName = (page) => page.evaluate((p) => talismanServed('assets/' + p), CHANGED);
const waiting = (page) => page.waitForFunction(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration && registration.waiting && registration.waiting.state === 'installed';
}, {timeout: 30000});
const started = async (page) => {
  await waitForGame(page);
  await page.waitForFunction(() => (Module.talismanFrames || 0) > 0);
};

await runPageTest('page update', served, async ({server, browser}) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = collectProblems(page);
  await page.goto(server.url, {waitUntil: 'load'});
  await started(page);
  // A returning player, so that the title (a calm screen) comes first.
  await page.evaluate(() => FS.writeFile('/data/prefs.json', '{"OPON": 1}'));
  await page.evaluate(() => Module.talismanStorage.flush());
  await waitSaved(page);
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && registration.active.state === 'activated' &&
           navigator.serviceWorker.controller !== null;
  }, {timeout: 30000});
  const first = await pictureName(page);

  console.log('- a new version: the session goes on with its own, the next is fetched as the changed file only');
  serveVersion(versions[1]);
  requests.length = 0;
  await page.reload({waitUntil: 'load'});
  await started(page);
  await waiting(page);
  assert.equal(await pictureName(page), first, 'the session changed version');
  const second = readdirSync(path.join(versions[1], 'assets', path.dirname(CHANGED)))
                     .find((name) => /^scroll\.[0-9a-f]+\.svg$/.test(name));
  assert.ok(requests.some((r) => r.endsWith(second)), 'the changed picture was not fetched: ' + requests.join(' '));
  const fetchedAgain = requests.filter((r) => /\/(talisman|talisman_page)\.[0-9a-f]+\.|\/offline\/|\/assets\//.test(r) &&
                                              !r.endsWith(second));
  assert.deepEqual(fetchedAgain, [], 'unchanged files were fetched again');

  console.log('- offered at the title; a restart runs it');
  await page.waitForFunction(() => document.getElementById('notice').dataset.id === 'page.updateReady', {timeout: 15000});
  const offer = await page.evaluate(() => ({
    text: document.querySelector('#notice div').textContent,
    button: document.querySelector('#notice button').textContent,
    words: ['page.updateReady', 'page.restart'].map((id) => Module.ccall('talisman_words', 'string', ['string'], [id])),
  }));
  assert.deepEqual([offer.text, offer.button], offer.words);
  await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.tap('#notice button')]);
  await started(page);
  assert.notEqual(await pictureName(page), first);
  assert.ok((await pictureName(page)).endsWith(second), 'the restart did not run the new version');
  assert.equal((await page.evaluate(() => caches.keys())).length, 1, 'the old version\'s cache stayed');

  console.log('- left waiting, a version takes over at the next visit, before its game starts');
  serveVersion(versions[2]);
  await page.reload({waitUntil: 'load'});
  await started(page);
  await waiting(page);
  assert.ok((await pictureName(page)).endsWith(second));
  await page.goto(server.url, {waitUntil: 'load'});
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !registration.waiting && window.Module && Module.talismanFrames > 0;
  }, {timeout: 30000});
  const third = await pictureName(page);
  assert.ok(!third.endsWith(second) && third !== first, 'the next visit ran ' + third);
  assert.equal((await page.evaluate(() => Module.ccall('talisman_probe', 'string', ['string'], ['pref OPON']))),
               '{"value":1}', 'the progress was lost in the update');
  assert.deepEqual(problems, [], 'the page reported problems');
  await context.close();
}, {requests});
