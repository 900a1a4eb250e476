// The browser check: plays the whole self-playing tour of the web build in headless Chromium and compares
// it with the desktop program's run on the same seed.
// Usage: node check.js SITE_FOLDER NATIVE_MILESTONES_FILE SEED OUT_FOLDER
// Fails (exit 1) on a page error, a first frame later than 10 s, other milestones than the desktop's, a
// blank picture, or a reload that does not find the saved game.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('./serve.js');

const [site, nativeFile, seed, out] = process.argv.slice(2);
const kAutoplayDone = 'Autoplay done';
const kFirstFrameMs = 10000;
const kTourMs = 240000;
// Where the buttons are in the 1280x720 page, and the taps that lead from the reloaded game's main menu
// to each place a picture is taken of.
const kPlay = [640, 490];
const kMinigames = [1027, 627];
const kRoutes = [
  { name: 'world', taps: [kPlay] },
  { name: 'cloud-jumper', taps: [kPlay, kMinigames, [426, 320]] },
  { name: 'dance-battle', taps: [kPlay, kMinigames, [853, 320], [426, 126]] },
];
const kTapSettleMs = 2000;

function fail(why) {
  console.error(`web check: ${why}`);
  process.exitCode = 1;
  throw new Error(why);
}

// How many colours the picture has, counted in the page (a blank or single-colour canvas has one or two).
async function colours(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

// Milliseconds from the navigation to the first frame the game drew.
async function firstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.frames && Module.frames.count > 0,
    null, { timeout: kFirstFrameMs, polling: 50 }).catch(() => fail(`no frame within ${kFirstFrameMs / 1000} s`));
  return page.evaluate(() => Module.frames.first);
}

async function shoot(page, name) {
  const png = await page.screenshot({ path: path.join(out, `${name}.png`) });
  const count = await colours(page, png);
  console.log(`web check: ${name}.png has ${count} colours`);
  if (count < 16) fail(`${name}.png has no real picture (${count} colours)`);
}

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const expected = fs.readFileSync(nativeFile, 'utf8').split('\n').filter((l) => l.length > 0);
  const server = await new Promise((resolve) => serve(site, 0, (s, address) => resolve({ s, address })));
  const browser = await chromium.launch({
    executablePath: process.env.HK_CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    // A page in a browser context of its own (its own storage), with the game's printed lines and the
    // page's errors gathered.
    const open = async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      const errors = [];
      const lines = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      // The game's printed lines are the page's console log; what it writes to stderr comes as warnings
      // (the offline region lookup's failure among them, which is no fault here).
      page.on('console', (m) => {
        if (m.type() === 'log') lines.push(m.text());
        else if (/autoplay stuck|Aborted\(/.test(m.text())) errors.push(m.text());
      });
      return { page, errors, lines };
    };

    // A child's first visit: the age page, within the time allowed for the first frame.
    {
      const { page, errors } = await open();
      await page.goto(server.address);
      console.log(`web check: first frame ${Math.round(await firstFrame(page))} ms after navigation`);
      await page.waitForTimeout(kTapSettleMs);
      if (errors.length) fail(`page error: ${errors.join(' | ')}`);
      await shoot(page, 'age-page');

      // A second tab on the same save is told the game is open elsewhere and does not start.
      const second = await page.context().newPage();
      await second.goto(server.address);
      await second.waitForFunction(() => document.getElementById('notice').className === 'elsewhere', null,
        { timeout: kFirstFrameMs }).catch(() => fail('a second tab was not told the game is open elsewhere'));
      if (await second.evaluate(() => Boolean(Module.frames))) fail('a second tab started the game');
      console.log('web check: a second tab is told the game is open elsewhere');
      await page.context().close();
    }

    // A browser that keeps no storage for the page (a private window) says so and still plays.
    {
      const { page, errors } = await open();
      await page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
      await page.goto(server.address);
      await firstFrame(page);
      const notice = await page.evaluate(() => document.getElementById('notice').textContent);
      if (!/progress will be lost/.test(notice)) fail(`no word of the missing storage (notice: "${notice}")`);
      if (errors.length) fail(`page error without storage: ${errors.join(' | ')}`);
      console.log('web check: without storage the page says progress will be lost, and plays');
      await page.context().close();
    }

    // The tour, from an empty store.
    const { page, errors, lines } = await open();
    const started = Date.now();
    await page.goto(`${server.address}?arg=--autoplay&arg=--seed=${seed}`);
    await firstFrame(page);
    const deadline = Date.now() + kTourMs;
    while (!lines.includes(kAutoplayDone)) {
      if (errors.length) fail(`page error: ${errors.join(' | ')}`);
      if (Date.now() > deadline) fail(`no "${kAutoplayDone}" within ${kTourMs / 1000} s; last: ${lines.slice(-1)}`);
      await page.waitForTimeout(100);
    }
    const tourSeconds = (Date.now() - started) / 1000;
    const frames = await page.evaluate(() => Module.frames);
    console.log(`web check: tour done in ${tourSeconds.toFixed(1)} s, ${frames.count} frames, ` +
      `${(frames.workMs / frames.count).toFixed(2)} ms of game work a frame`);
    const milestones = lines.slice(0, lines.indexOf(kAutoplayDone) + 1);
    if (JSON.stringify(milestones) !== JSON.stringify(expected))
      fail(`milestones differ from the desktop run:\n  web:     ${milestones.join(' | ')}\n  desktop: ${expected.join(' | ')}`);
    console.log(`web check: ${milestones.length} milestones, the same as the desktop run's`);
    // The tour's last writes reach the browser's storage.
    await page.waitForFunction(() => !hkSaves.busy && !hkSaves.scheduled && !hkSaves.again, null, { timeout: 10000 });

    // A reload opens on the saved game: the store the tour wrote is back before the game starts, and the
    // game opens on its main menu instead of asking the age again; the taps of each route then reach the
    // world and the two minigames.
    for (const route of [{ name: 'main-menu', taps: [] }, ...kRoutes]) {
      await page.goto(server.address);
      await firstFrame(page);
      const saved = await page.evaluate(() => ['/saves/progress.db', '/saves/progress.db-wal'].some((file) => {
        try {
          return new TextDecoder('latin1').decode(FS.readFile(file)).includes('CompleteTutorial');
        } catch (e) {
          return false;
        }
      }));
      if (!saved) fail('the reloaded page has not got the saved game');
      await page.waitForTimeout(kTapSettleMs);
      for (const [x, y] of route.taps) {
        await page.mouse.click(x, y);
        await page.waitForTimeout(kTapSettleMs);
      }
      if (errors.length) fail(`page error after the reload: ${errors.join(' | ')}`);
      await shoot(page, route.name);
      const played = await page.evaluate(() => Module.frames);
      console.log(`web check: ${route.name}: ${played.count} frames, ` +
        `${(played.workMs / played.count).toFixed(2)} ms of game work (drawing included) a frame`);
    }
    console.log('web check: the reloads opened on the saved game');
  } finally {
    await browser.close();
    server.s.close();
  }
})().catch((e) => {
  if (!process.exitCode) console.error(`web check: ${e.stack || e}`);
  process.exitCode = 1;
});
