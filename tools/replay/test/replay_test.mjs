// Browser test of the replay page: for each scenario, writes its page and its JSON log with the
// riposte command, opens the page in headless Chromium, checks that no script error occurs, steps
// frame by frame to the first strike, and reads what the page shows against the log.
// Then opens the page of a crowd (10 fighters, 60 s at 60 Hz) and reports how long it takes to
// load and show a frame, and how smoothly it plays, as figures to read rather than pass marks.
// Usage: node replay_test.mjs RIPOSTE SCENARIO_DIR OUT_DIR
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync } from "node:fs";
import { delimiter, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [riposte, scenarioDir, outDir] = process.argv.slice(2);
if (!riposte || !scenarioDir || !outDir) {
  console.error("usage: node replay_test.mjs RIPOSTE SCENARIO_DIR OUT_DIR");
  process.exit(2);
}

// Users' browsers may live elsewhere: $CHROMIUM, else the first chromium on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = join(folder, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium found on PATH (set CHROMIUM)");
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

mkdirSync(outDir, { recursive: true });
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
let failures = 0;
try {
  const scenarios = readdirSync(scenarioDir).filter((f) => f.endsWith(".json")).sort();
  check(scenarios.length > 0, `no scenario in ${scenarioDir}`);
  for (const file of scenarios) {
    const name = file.replace(/\.json$/, "");
    const scenario = resolve(scenarioDir, file);
    const page_file = resolve(outDir, `${name}.html`);
    try {
      const log = execFileSync(riposte, ["duel", scenario, "--json"], { encoding: "utf8" })
        .trim().split("\n").map((line) => JSON.parse(line));
      execFileSync(riposte, ["duel", scenario, "--html", page_file]);
      const strikes = log.filter((r) => r.kind === "strike");
      check(strikes.length > 0, "the log holds no strike");

      const page = await (await browser.newContext({ viewport: { width: 1280, height: 900 } })).newPage();
      page.setDefaultTimeout(10000);
      const errors = [];
      page.on("pageerror", (error) => errors.push(error.message));
      page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
      page.on("request", (request) => {
        if (!request.url().startsWith("file:")) errors.push(`network request: ${request.url()}`);
      });
      await page.goto(pathToFileURL(page_file).href);
      await page.waitForFunction(() => window.riposteReplay !== undefined);

      // Step with the page's own button up to the first strike's frame.
      const first = strikes[0];
      for (let guard = 0; guard < 100000; ++guard) {
        const frame = await page.evaluate(() => window.riposteReplay.frame());
        if (frame >= first.frame) break;
        await page.click("#step-forward");
      }
      const shown = await page.$$eval("#frame-events li[data-kind=strike]",
        (items) => items.map((item) => ({ outcome: item.dataset.outcome, text: item.textContent })));
      const expected = strikes.filter((s) => s.frame === first.frame);
      check(shown.length === expected.length,
        `frame ${first.frame} shows ${shown.length} strikes, the log has ${expected.length}`);
      check(shown[0].outcome === first.outcome, `shown outcome ${shown[0].outcome}, log ${first.outcome}`);
      check(shown[0].text.includes(first.outcome), `the shown line "${shown[0].text}" lacks its outcome`);
      check((await page.textContent("#frame-label")).startsWith(`frame ${first.frame} `), "the frame label is not the strike's");

      // Every strike of the log has its marker on the timeline, at its frame, with its outcome.
      const markers = await page.$$eval("#timeline .marker.strike",
        (nodes) => nodes.map((node) => `${node.dataset.frame}:${node.dataset.outcome}`));
      const logged = strikes.map((s) => `${s.frame}:${s.outcome}`);
      check(JSON.stringify(markers.sort()) === JSON.stringify(logged.sort()),
        `timeline markers ${markers} differ from the log's strikes ${logged}`);

      // The other controls: a frame back, the scrub bar, and playing at 0.1x until paused.
      const frameNow = () => page.evaluate(() => window.riposteReplay.frame());
      await page.click("#step-back");
      check(await frameNow() === first.frame - 1, "stepping back did not go one frame back");
      await page.click("#step-forward");
      await page.fill("#scrub", "1");
      await page.dispatchEvent("#scrub", "input");
      check(await frameNow() === 1, "the scrub bar did not move to frame 1");
      await page.fill("#speed", "0.1");
      await page.dispatchEvent("#speed", "input");
      check((await page.textContent("#speed-value")) === "0.1×", "the speed does not read 0.1×");
      await page.click("#play");
      await page.waitForTimeout(1000);
      await page.click("#play");
      const played = await frameNow();
      await page.waitForTimeout(300);
      // At 0.1x a second of play is about 6 frames of a 60 Hz fight; paused, it stays.
      check(played > 1 && played < 20, `a second at 0.1× played to frame ${played}`);
      check(await frameNow() === played, "the replay went on after the pause");
      await page.fill("#speed", "1");
      await page.dispatchEvent("#speed", "input");
      await page.evaluate((frame) => window.riposteReplay.seek(frame), first.frame);

      // Hovering a marker shows its log line.
      await page.hover(`#timeline .marker.strike[data-frame="${first.frame}"]`);
      const tip = await page.textContent("#tooltip");
      check(tip.includes(first.outcome) && tip.includes("poise"), `the hover shows "${tip}"`);

      await page.screenshot({ path: resolve(outDir, `${name}.png`), fullPage: true });
      check(errors.length === 0, `script errors: ${errors.join("; ")}`);
      console.log(`ok ${name}: first strike at frame ${first.frame} (${first.outcome}), ${strikes.length} strike markers`);
      await page.close();
    } catch (error) {
      failures += 1;
      console.error(`FAIL ${name}: ${error.message}`);
    }
  }

  // The crowd: the page must load and redraw without error; its redraw cost is printed.
  try {
    const crowd = resolve(import.meta.dirname, "crowd_10_fighters_60s.json");
    const page_file = resolve(outDir, "crowd_10_fighters_60s.html");
    execFileSync(riposte, ["duel", crowd, "--html", page_file], { stdio: "ignore" });
    const page = await (await browser.newContext({ viewport: { width: 1280, height: 900 } })).newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    const started = Date.now();
    await page.goto(pathToFileURL(page_file).href);
    await page.waitForFunction(() => window.riposteReplay !== undefined);
    const loaded = Date.now() - started;
    const perFrame = await page.evaluate(() => {
      const replay = window.riposteReplay;
      const count = 600;
      const start = performance.now();
      for (let i = 0; i < count; ++i) replay.seek(replay.lastFrame - count + i);
      return (performance.now() - start) / count;
    });
    // The first animation frame once the script has run: the replay's first picture, in ms
    // from the start of the navigation.
    const firstPicture = await page.evaluate(() =>
      new Promise((done) => requestAnimationFrame(() => done(performance.now()))));
    // Plays 2 s at 2x from the start with the page's own button; the browser's animation frames
    // in that time tell whether the page keeps up with the display.
    await page.evaluate(() => window.riposteReplay.seek(window.riposteReplay.firstFrame));
    await page.fill("#speed", "2");
    await page.dispatchEvent("#speed", "input");
    const playback = await page.evaluate(() => new Promise((done) => {
      const times = [];
      const from = window.riposteReplay.frame();
      document.getElementById("play").click();
      const sample = (now) => {
        times.push(now);
        if (now - times[0] < 2000) { requestAnimationFrame(sample); return; }
        document.getElementById("play").click();
        const gaps = times.slice(1).map((t, i) => t - times[i]);
        done({ frames: window.riposteReplay.frame() - from, shown: gaps.length,
               mean: gaps.reduce((a, b) => a + b, 0) / gaps.length, worst: Math.max(...gaps) });
      };
      requestAnimationFrame(sample);
    }));
    const markers = await page.$$eval("#timeline .marker", (nodes) => nodes.length);
    check(markers > 0, "the crowd's timeline shows no marker");
    check(playback.frames > 0, "playing the crowd did not advance");
    check(errors.length === 0, `script errors: ${errors.join("; ")}`);
    await page.screenshot({ path: resolve(outDir, "crowd_10_fighters_60s.png") });
    console.log(`ok crowd: loaded in ${loaded} ms (first picture at ${firstPicture.toFixed(0)} ms), ` +
                `${perFrame.toFixed(2)} ms per frame shown by seeking, ${markers} markers; playing ` +
                `2 s at 2x advanced ${playback.frames} frames in ${playback.shown} animation ` +
                `frames of ${playback.mean.toFixed(1)} ms (worst ${playback.worst.toFixed(1)} ms)`);
  } catch (error) {
    failures += 1;
    console.error(`FAIL crowd: ${error.message}`);
  }
} finally {
  await browser.close();
}
process.exit(failures === 0 ? 0 : 1);
