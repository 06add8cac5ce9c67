// The page in Chromium from a fresh profile: the opening, the tutorial's two moves and stage 1 to its
// clear, all with real touch and mouse events; after a reload the progress is still there, read back
// from IndexedDB, and the stage select looks as the desktop's within a tolerance (the two SVG
// rasterisers and text renderers smooth edges differently).
//   node play_stage1.mjs PAGE_DIR TALISMAN [OUT_DIR]   (TALISMAN: the desktop binary; OUT_DIR: the pictures)
import assert from 'node:assert/strict';
import {drag, openPage, press, probe, runPageTest, sleep, waitFor, waitSaved} from './page_driver.mjs';
import {canvasShot, compareShots, desktopShot} from './screenshot.mjs';

const [dir, talisman, outDir] = process.argv.slice(2);
if (!dir || !talisman) {
  console.error('usage: node play_stage1.mjs PAGE_DIR TALISMAN [OUT_DIR]');
  process.exit(2);
}
// Pixels where some channel differs by more than 64, and the mean difference of the channels (of 255).
const kMostFarShare = 0.03;
const kMostMeanDifference = 4;

// The page decoded the first screen's pictures early from its build-time list, for the screen the
// saved data leads to (SCREEN); the painter took every one of them once the first frame was drawn
// (a stale list or an address written otherwise would leave some behind), but those with the words
// of another language than the page's (LEFT: the title's, in Japanese and Chinese on an English page).
async function checkEarlyPictures(page, screen, left = []) {
  await page.waitForFunction(() => (Module.talismanFrames || 0) > 0);
  const early = await page.evaluate(async () => {
    const screens = await (await fetch(talismanServed('first_screens.json'))).json();
    const chosen = Module.talismanFirstScreen;
    return {chosen, listed: screens[chosen] || [], untaken: [...Module.talismanEarlyPictures.keys()]};
  });
  assert.equal(early.chosen, screen, 'the pictures decoded early are the wrong screen\'s');
  assert.ok(early.listed.length > 0, 'no pictures listed for ' + screen);
  assert.deepEqual(early.untaken.filter((url) => !left.some((pattern) => pattern.test(url))), [],
                   'the painter did not take these early pictures');
}

await runPageTest('browser test', dir, async ({server, browser}) => {
  const {page, problems} = await openPage(browser, server.url);
  const step = (what) => console.log('-', what);

  step('a first run: the opening plays; a tap shows its skip button, and the next goes to the tutorial');
  await waitFor(page, 'active opening', 1);
  await checkEarlyPictures(page, 'first-run');
  await press(page, 'StartScreenDEL', {mustReach: false});
  await press(page, 'openingend');
  await press(page, 'StartScreenDEL');
  await waitFor(page, 'active Tutorialstage(Clone)', 1);
  assert.equal((await probe(page, 'pref OPON')).value, 1);

  step('the tutorial: tap the paper, drag it (with the mouse) onto the stand, the same with the book');
  await press(page, 'kamiGET');
  await press(page, 'TapOKbtn');
  await drag(page, 'kami', 'drop1', {input: 'mouse'});
  await press(page, 'closeKAMI');
  await press(page, 'honGET');
  await press(page, 'TapOKbtn');
  await drag(page, 'hon2', 'drop1', {input: 'mouse'});
  await press(page, 'closeHON');
  await press(page, 'NEXTstage');
  await waitFor(page, 'active stage1(Clone)', 1);

  step('stage 1: the paper, the brush on the other sheet, the talisman dragged onto the jar');
  await press(page, 'Tapkami');
  await press(page, 'TapOKbtn');
  await press(page, 'Tappen');
  await press(page, 'TapOKbtn');
  await waitFor(page, 'active DialogPanel', 1);
  await press(page, 'TapOKbtn');
  await drag(page, 'ohuda', 'drop1');
  await waitFor(page, 'pref clear', 1);
  await waitFor(page, 'active StageClear(Clone)', 1, 10000);

  step('the audio context runs after the first tap, and the pick-up sound played');
  const audio = await page.evaluate(() => ({state: Module.talismanAudio.ctx && Module.talismanAudio.ctx.state,
                                             played: Module.talismanAudio.played}));
  assert.equal(audio.state, 'running');
  assert.ok(audio.played.some((f) => f.includes('SE/itemget')), 'played: ' + audio.played.join(', '));

  step('the full-screen ad after the clear pauses the music where it is; it goes on from there');
  await page.waitForFunction(() => Module.talismanAudio.music && Module.talismanAudio.music.paused, {timeout: 10000});
  const held = await page.evaluate(() => ({at: Module.talismanAudio.music.offset, source: Module.talismanAudio.music.source}));
  assert.ok(held.at > 0 && held.source === null, 'held: ' + JSON.stringify(held));
  await page.waitForFunction(() => Module.talismanAudio.music && !Module.talismanAudio.music.paused &&
                                   Module.talismanAudio.music.source, {timeout: 10000});
  const resumedAt = await page.evaluate(() => Module.talismanAudio.ctx.currentTime - Module.talismanAudio.music.startedAt);
  assert.ok(resumedAt >= held.at - 0.05 && resumedAt < held.at + 1, 'held at ' + held.at + ', resumed at ' + resumedAt);

  step('a hidden tab pauses the game, its sound and saves; shown again it goes on');
  await waitSaved(page);
  const saves = await page.evaluate(() => Module.talismanStorage.saves);
  assert.ok(saves > 0, 'nothing was saved to IndexedDB');
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden);
  const hiddenAt = (await probe(page, 'frame')).value;
  await sleep(1000);
  assert.equal((await probe(page, 'frame')).value, hiddenAt, 'the game ran while hidden');
  assert.equal(await page.evaluate(() => Module.talismanAudio.ctx.state), 'suspended');
  await waitSaved(page);
  assert.ok(await page.evaluate(() => Module.talismanStorage.saves) > saves, 'hiding did not save');
  await page.bringToFront();
  await other.close();
  await page.waitForFunction(() => !document.hidden);
  await sleep(300);
  assert.ok((await probe(page, 'frame')).value > hiddenAt, 'the game did not go on when shown');
  await page.waitForFunction(() => Module.talismanAudio.ctx.state === 'running');
  assert.equal((await probe(page, 'errors')).value, 0, 'the engine reported errors');

  step('after a reload the progress is read back from IndexedDB');
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._talisman_probe);
  const stored = await page.evaluate(() => JSON.parse(new TextDecoder().decode(FS.readFile('/data/prefs.json'))));
  assert.equal(stored.clear, 1, 'stored: ' + JSON.stringify(stored));
  assert.equal(stored.OPON, 1);
  assert.equal((await probe(page, 'pref clear')).value, 1);
  await checkEarlyPictures(page, 'returning', [/_ja\.[0-9a-f]+\.svg$/, /_zh\.[0-9a-f]+\.svg$/]);
  // No opening the second time: the first tap goes to the stage select, with stage 2 open and 3 not.
  await sleep(500);
  assert.equal((await probe(page, 'active opening')).value, 0);
  await press(page, 'StartScreenDEL');
  await waitFor(page, 'active stageselectscleen', 1);
  assert.equal((await probe(page, 'active lock2')).value, 0, 'stage 2 is locked');
  assert.equal((await probe(page, 'active lock3')).value, 1, 'stage 3 is open');

  step('the stage select looks as the desktop\'s');
  await sleep(3000);
  const shot = await canvasShot(page);
  const desktop = desktopShot(talisman, ['--pref', 'OPON=1', '--pref', 'clear=1', '--ads', 'ready'],
                              ['press StartScreenDEL', 'wait 3']);
  const difference = await compareShots(browser, shot, desktop, outDir);
  await page.bringToFront();
  console.log('  difference: %s', JSON.stringify(difference));
  assert.ok(!difference.error, difference.error);
  assert.ok(difference.farShare <= kMostFarShare, 'too many pixels differ');
  assert.ok(difference.mean <= kMostMeanDifference, 'the mean difference is too large');
  assert.equal((await probe(page, 'errors')).value, 0, 'the engine reported errors');

  step('music plays on the stage select; the menu mutes music and effects and turns them on again');
  const audioNow = () => page.evaluate(() => {
    const a = Module.talismanAudio;
    return {music: a.music && a.music.source ? a.music.file : null, musicGain: a.musicGain.gain.value,
            effectsGain: a.effectsGain.gain.value};
  });
  await page.waitForFunction(() => Module.talismanAudio.music && Module.talismanAudio.music.source, {timeout: 10000});
  assert.match((await audioNow()).music, /BGM\//);
  await press(page, 'MenuPanelON');
  await press(page, 'soundset', {arg: 1});
  let now = await audioNow();
  assert.equal(now.musicGain, 0);
  assert.equal(now.effectsGain, 0);
  assert.equal((await probe(page, 'pref Mute')).value, 1);
  await press(page, 'soundset', {arg: 0});
  now = await audioNow();
  assert.ok(Math.abs(now.effectsGain - 0.3) < 1e-6, 'effects gain ' + now.effectsGain);
  assert.ok(now.musicGain > 0, 'music gain ' + now.musicGain);
  assert.match(now.music, /BGM\//, 'the music stopped while muted');
  await press(page, 'MenuPanelOFF');

  step('a room left in the middle: hidden, then reloaded, the title tap goes back into it');
  await press(page, 'stage1ON');
  await press(page, 'Tapkami');
  await press(page, 'TapOKbtn');
  assert.ok(!(await probe(page, 'slot kami')).missing, 'the paper is not in the bar');
  const away = await browser.newPage();
  await away.bringToFront();
  await page.waitForFunction(() => document.hidden);
  await waitSaved(page);
  await page.bringToFront();
  await away.close();
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._talisman_probe);
  const kept = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/data/room.rec')));
  assert.match(kept, /^talisman-room 1\nversion \S+\nroom 1\n/, 'kept: ' + kept.slice(0, 80));
  await press(page, 'StartScreenDEL');
  await waitFor(page, 'active stage1(Clone)', 1);
  assert.ok(!(await probe(page, 'slot kami')).missing, 'the resumed room has no paper in the bar');
  assert.equal((await probe(page, 'active stageselectscleen')).value, 0);
  assert.equal((await probe(page, 'errors')).value, 0, 'the engine reported errors');
  await press(page, 'StageMenuPanelON');
  await press(page, 'stageselect');  // leaving by the menu forgets the room
  await waitFor(page, 'active stageselectscleen', 1);

  step('installable: the manifest and its icons pass Chromium\'s checks');
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'manifest errors');
  const installability = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installability.installabilityErrors, [], 'installability errors');

  step('offline: with the server gone, the page loads from the service worker\'s cache and plays');
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && registration.active.state === 'activated' &&
           navigator.serviceWorker.controller !== null;
  }, {timeout: 30000});
  server.stop();
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._talisman_probe);
  assert.equal((await probe(page, 'pref clear')).value, 1);
  await press(page, 'StartScreenDEL');
  await waitFor(page, 'active stageselectscleen', 1);
  assert.equal((await probe(page, 'errors')).value, 0, 'the engine reported errors');

  assert.deepEqual(problems, [], 'the page reported problems');
});
