// Where the page's start spends its time: loads the page in headless Chromium under the sampling
// profiler (DevTools' Profiler, a sample every 100 µs), each load in a fresh browser context, and sums
// over the samples taken inside the program's main (making the engine, reading the main scene, the
// first step) the time per function: its own, its total, and the time in the exception trampolines
// (the invoke_* calls and the wrappers between JavaScript and WebAssembly) by the function that
// called through them. Function names need a program built with them:
//   emcmake cmake -S . -B build-web-prof -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   cmake --build build-web-prof --target talisman_page
//   node bench/web/start_profile.mjs [--rounds N] [--focus NAME] build-web-prof/page
// --focus keeps only the samples whose stack holds a function whose name contains NAME.
import {PHONE, launch, serve} from '../../tests/browser/page_driver.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const rounds = Number(option('--rounds', 7));
const focus = option('--focus', '');
if (args.length !== 1) {
  console.error('usage: node bench/web/start_profile.mjs [--rounds N] [--focus NAME] PAGE_DIR');
  process.exit(2);
}

const trampoline = (f) => f.startsWith('invoke_') || f.startsWith('js-to-wasm') || f.startsWith('wasm-to-js') ||
    ['getWasmTableEntry', 'stackSave', 'stackRestore', '(anonymous)', '(anon)'].includes(f);
const add = (map, key, ms) => map.set(key, (map.get(key) || 0) + ms);
const own = new Map(), total = new Map(), throughTrampolines = new Map();

// Adds the samples of PROFILE taken inside main to the sums.
function count(profile) {
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes)
    for (const c of n.children || []) parent.set(c, n.id);
  for (let i = 0; i < profile.samples.length; ++i) {
    const ms = (profile.timeDeltas[i + 1] ?? profile.timeDeltas[i]) / 1000;  // until the next sample
    const stack = [];  // innermost first
    for (let id = profile.samples[i]; id !== undefined; id = parent.get(id))
      stack.push(nodes.get(id).callFrame.functionName || '(anonymous)');
    if (!stack.includes('main') && !stack.includes('__original_main')) continue;
    if (focus && !stack.some((f) => f.includes(focus))) continue;
    add(own, stack[0], ms);
    for (const f of new Set(stack)) add(total, f, ms);
    if (trampoline(stack[0])) add(throughTrampolines, stack.find((f) => !trampoline(f)) || '?', ms);
  }
}

const server = await serve(args[0]);
const {browser, close} = await launch();
try {
  for (let r = 0; r < rounds; ++r) {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(PHONE);
      const cdp = await page.createCDPSession();
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', {interval: 100});
      await cdp.send('Profiler.start');
      await page.goto(server.url, {waitUntil: 'domcontentloaded'});
      await page.waitForFunction(() => performance.getEntriesByName('talisman-started').length > 0, {timeout: 60000});
      count((await cdp.send('Profiler.stop')).profile);
    } finally {
      await context.close();
    }
  }
} finally {
  await close();
  server.stop();
}

const print = (title, map, n) => {
  console.log('--- ' + title);
  for (const [f, ms] of [...map.entries()].sort((a, b) => b[1] - a[1]).slice(0, n))
    console.log((ms / rounds).toFixed(2).padStart(8) + ' ms  ' + f.slice(0, 160));
};
console.log('main, per load (the profiler slows it): %s ms over %d loads%s',
            ((total.get('main') || total.get('__original_main') || 0) / rounds).toFixed(1), rounds,
            focus ? ', samples holding ' + focus : '');
print('in the exception trampolines, by the function that called through them', throughTrampolines, 20);
print('own time', own, 40);
print('total time', total, 60);
