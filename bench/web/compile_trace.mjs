// Which of the program's functions V8 compiles during the page's start, and when: loads the page in
// headless Chromium under its trace (V8 compiles a WebAssembly function on its first call, and the
// trace's wasm.CompileBaseline events give its index and body size), names the functions from the
// program's name section and prints, for each span of the start (before main, the engine's start,
// the first frame), the functions compiled in it, largest first, with their count and bytes. Names
// need a program built with them (see start_profile.mjs's header):
//   node bench/web/compile_trace.mjs [--rounds N] [--top N] [--json FILE] build-web-prof/page
// The first loads warm the browser up; the last one is traced.
import {readFileSync, readdirSync, writeFileSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {PHONE, launch, serve} from '../../tests/browser/page_driver.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const rounds = Number(option('--rounds', 3));
const top = Number(option('--top', 40));
const jsonOut = option('--json', '');
if (args.length !== 1) {
  console.error('usage: node bench/web/compile_trace.mjs [--rounds N] [--top N] [--json FILE] PAGE_DIR');
  process.exit(2);
}
const pageDir = args[0];

// Reads the function names of the name section of the WebAssembly module BYTES: index to name.
function functionNames(bytes) {
  let at = 8;
  const u32 = () => {
    let value = 0, shift = 0, byte;
    do {
      byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  const text = (length) => new TextDecoder().decode(bytes.subarray(at, (at += length)));
  const names = new Map();
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = u32();
    const end = at + size;
    if (id === 0 && text(u32()) === 'name') {
      while (at < end) {
        const sub = bytes[at++];
        const subEnd = u32() + at;
        if (sub === 1)
          for (let n = u32(); n > 0; --n) {
            const index = u32();
            names.set(index, text(u32()));
          }
        at = subEnd;
      }
    }
    at = end;
  }
  return names;
}

// The program is laid out under a name made from its contents (talisman.HASH.wasm).
const program = readdirSync(pageDir).find((name) => /^talisman\.[0-9a-f]+\.wasm$/.test(name));
const names = functionNames(readFileSync(path.join(pageDir, program)));
if (names.size === 0) console.error('compile_trace: the program has no name section; indices are shown');

const traceDir = mkdtempSync(path.join(tmpdir(), 'talisman-trace-'));
const traceFile = path.join(traceDir, 'trace.json');
const server = await serve(pageDir);
const {browser, close} = await launch();
try {
  for (let r = 0; r < rounds; ++r) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(PHONE);
    const traced = r === rounds - 1;
    if (traced)
      await page.tracing.start({path: traceFile, categories: ['blink.user_timing', 'v8.wasm',
                                                              'disabled-by-default-v8.wasm.detailed']});
    await page.goto(server.url, {waitUntil: 'domcontentloaded'});
    await page.waitForFunction(() => performance.getEntriesByName('talisman-first-frame').length > 0,
                               {timeout: 60000});
    if (traced) await page.tracing.stop();
    await context.close();
  }
} finally {
  await close();
  server.stop();
}

const trace = JSON.parse(readFileSync(traceFile, 'utf8'));
rmSync(traceDir, {recursive: true, force: true});
const events = trace.traceEvents || trace;
const mark = (name) => events.find((e) => e.name === name && e.cat === 'blink.user_timing')?.ts;
const spans = [['before main', -Infinity, mark('talisman-main')],
               ['engine start (main to started)', mark('talisman-main'), mark('talisman-started')],
               ['first frame (started to drawn)', mark('talisman-started'), mark('talisman-first-frame')]];
const compiles = events.filter((e) => e.name === 'wasm.CompileBaseline' && e.args?.funcIndex !== undefined);
const report = {};
for (const [label, from, to] of spans) {
  const here = compiles.filter((e) => e.ts >= from && e.ts < to)
                   .map((e) => ({index: e.args.funcIndex, bytes: e.args.bodySize, us: e.dur,
                                 name: names.get(e.args.funcIndex) || '#' + e.args.funcIndex}))
                   .sort((a, b) => b.bytes - a.bytes);
  const bytes = here.reduce((sum, f) => sum + f.bytes, 0);
  const us = here.reduce((sum, f) => sum + f.us, 0);
  report[label] = here;
  console.log(`\n${label}: ${here.length} functions, ${bytes} bytes, compiled in ${(us / 1000).toFixed(1)} ms`);
  for (const f of here.slice(0, top))
    console.log(`${String(f.bytes).padStart(7)} ${String(f.us).padStart(6)} us  ${f.name}`);
}
if (jsonOut) writeFileSync(jsonOut, JSON.stringify(report, null, 1));
