// The page's canvas as shown, against the desktop window's screenshot of the same screen.
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

// Runs the desktop game in an offscreen window with ARGS and SCRIPT (play-script lines) and returns
// its --screenshot as base64 PNG.
export function desktopShot(talisman, args, script) {
  const scratch = mkdtempSync(path.join(tmpdir(), 'talisman-desktop-shot-'));
  try {
    const scriptFile = path.join(scratch, 'shot.play');
    const shot = path.join(scratch, 'shot.png');
    writeFileSync(scriptFile, script.join('\n') + '\n');
    const run = spawnSync(talisman, [...args, '--script', scriptFile, '--data-dir', path.join(scratch, 'data'),
                                     '--screenshot', shot],
                          {encoding: 'utf8', timeout: 120000,
                           env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'}});
    if (run.status !== 0) throw new Error('the desktop screenshot failed: ' + run.stderr);
    return readFileSync(shot).toString('base64');
  } finally {
    rmSync(scratch, {recursive: true, force: true});
  }
}

// The canvas as the page shows it, in device pixels, as base64 PNG.
export async function canvasShot(page) {
  const box = await (await page.$('#game')).boundingBox();
  return page.screenshot({clip: box, encoding: 'base64', type: 'png'});
}

// Compares two base64 PNGs of one size in a scratch page of BROWSER: the mean difference of the
// colour channels (0 to 255) and the share of pixels where some channel differs by more than 64.
// With OUT_DIR, writes both pictures and their difference there.
export async function compareShots(browser, a, b, outDir) {
  const scratch = await browser.newPage();
  try {
    const result = await scratch.evaluate(async (a, b) => {
      const load = (data) => new Promise((resolve, reject) => {
        const img = new Image();
        img.onload = () => resolve(img);
        img.onerror = reject;
        img.src = 'data:image/png;base64,' + data;
      });
      const [ia, ib] = await Promise.all([load(a), load(b)]);
      if (ia.width !== ib.width || ia.height !== ib.height)
        return {error: 'sizes differ: ' + ia.width + 'x' + ia.height + ' and ' + ib.width + 'x' + ib.height};
      const pixels = (img) => {
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, c.width, c.height);
      };
      const pa = pixels(ia).data, pb = pixels(ib).data;
      const diff = document.createElement('canvas');
      diff.width = ia.width;
      diff.height = ia.height;
      const dg = diff.getContext('2d');
      const out = dg.createImageData(ia.width, ia.height);
      let sum = 0, far = 0;
      for (let i = 0; i < pa.length; i += 4) {
        let most = 0;
        for (let k = 0; k < 3; ++k) {
          const d = Math.abs(pa[i + k] - pb[i + k]);
          sum += d;
          most = Math.max(most, d);
        }
        if (most > 64) ++far;
        out.data[i] = out.data[i + 1] = out.data[i + 2] = 255 - Math.min(255, most * 3);
        out.data[i + 3] = 255;
      }
      dg.putImageData(out, 0, 0);
      const count = pa.length / 4;
      return {mean: sum / (count * 3), farShare: far / count, diff: diff.toDataURL('image/png').split(',')[1]};
    }, a, b);
    if (outDir && !result.error) {
      writeFileSync(path.join(outDir, 'page.png'), Buffer.from(a, 'base64'));
      writeFileSync(path.join(outDir, 'desktop.png'), Buffer.from(b, 'base64'));
      writeFileSync(path.join(outDir, 'difference.png'), Buffer.from(result.diff, 'base64'));
    }
    delete result.diff;
    return result;
  } finally {
    await scratch.close();
  }
}
