// The web build in the machine's Chromium, as a phone: first start, taps on
// the anvil, a purchase, a reload that keeps the money, a screenshot.
// Usage: node browser_test.mjs BUILD_WEB_DIR SCREENSHOT.png
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, existsSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";

const [root, shot] = process.argv.slice(2);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".svg": "image/svg+xml", ".ttf": "font/ttf", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };
// Served as a web host serves them: gzip where it pays (not the PNGs), and
// the bytes sent counted, so a first visit's download can be reported.
const compressed = new Set([".html", ".js", ".wasm", ".svg", ".ttf", ".webmanifest"]);
const served = { bytes: 0, files: 0 };
const server = createServer((req, res) => {
  const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname));
  const file = join(root, path.endsWith("/") ? path + "index.html" : path);
  if (!file.startsWith(root) || !existsSync(file)) { res.writeHead(404); res.end(); return; }
  const stat = statSync(file);
  const tag = `"${stat.size}-${stat.mtimeMs}"`;
  if (req.headers["if-none-match"] === tag) { res.writeHead(304, { etag: tag }); res.end(); return; }
  const headers = { "content-type": types[extname(file)] || "application/octet-stream",
                    etag: tag, "cache-control": "no-cache" };
  let body = readFileSync(file);
  if (compressed.has(extname(file)) && /gzip/.test(req.headers["accept-encoding"] || "")) {
    body = gzipSync(body, { level: 9 });
    headers["content-encoding"] = "gzip";
  }
  served.bytes += body.length;
  served.files += 1;
  res.writeHead(200, headers);
  res.end(body);
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const url = `http://127.0.0.1:${server.address().port}/`;

const failures = [];
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) failures.push(what);
}

const executablePath = process.env.TAPFORGE_CHROMIUM ||
    execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const profile = mkdtempSync(join(tmpdir(), "tapforge-chromium-"));
const context = await chromium.launchPersistentContext(profile, {
  executablePath, args, headless: true,
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
});
const page = context.pages()[0] || await context.newPage();
const errors = [];
page.on("console", (m) => {
  if (m.type() === "error") errors.push(m.text());
  if (m.type() === "info") console.log("page: " + m.text());
});
page.on("pageerror", (e) => errors.push(String(e)));

// TAPFORGE_RATIO=N holds the canvas at N pixels a CSS pixel, where the page
// would step down from 2 on a device too slow for it.
async function load(query = "") {
  if (process.env.TAPFORGE_RATIO) {
    query += (query ? "&" : "?") + "ratio=" + process.env.TAPFORGE_RATIO;
  }
  await page.goto(url + query);
  await page.waitForFunction(() => window.Tapforge && Tapforge.firstFrameMs > 0, null,
                             { timeout: 30000 });
  // A few frames more, so the pictures have arrived and the layout settled.
  await page.waitForFunction(() => Tapforge.stats().frames > 10);
  return page.evaluate(() => Tapforge.firstFrameMs);
}
const label = (name) => page.evaluate((n) => Tapforge.label(n), name);
async function tap(name) {
  const p = await page.evaluate((n) => {
    const w = Tapforge.where(n);
    return w && Tapforge.toPage(w.x, w.y);
  }, name);
  if (!p) throw new Error("nothing drawn is named " + name);
  await page.touchscreen.tap(p.x, p.y);
  // A frame for the tap to land, a frame for what it changed to be drawn.
  const seen = await page.evaluate(() => Tapforge.stats().frames);
  await page.waitForFunction((f) => Tapforge.stats().frames > f + 1, seen);
}
const money = () => label("ButtonClicker.MachineScore");
const frames = (n) => page.evaluate((n) => new Promise((done) => {
  const until = Tapforge.stats().frames + n;
  const wait = () => Tapforge.stats().frames >= until ? done() : requestAnimationFrame(wait);
  wait();
}), n);

// A phone-class CPU (Chromium's CPU throttled 4x; TAPFORGE_CPU_RATE=1 for the
// machine's own speed, steadier on a shared machine), the figures of the frames
// `during` runs: frames a second, the frame's own work (the game's frame and
// its drawing commands) at the mean and the 95th percentile, and all of the
// main thread's tasks a frame (style, raster, the rest). Printed, never asserted.
let perf = null;
const cpuRate = Number(process.env.TAPFORGE_CPU_RATE) || 4;
async function figures(what, during) {
  if (!perf) {
    perf = await context.newCDPSession(page);
    await perf.send("Performance.enable");
  }
  const metrics = async () => Object.fromEntries(
      (await perf.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  // How fast the machine is just then (a shared one is not steady): a fixed
  // piece of script, unthrottled, its best of five.
  const steady = await page.evaluate(() => {
    let best = Infinity, x = 0;
    for (let k = 0; k < 5; ++k) {
      const t0 = performance.now();
      for (let i = 0; i < 1e6; ++i) x = (x * 1103515245 + 12345) % 2147483648;
      best = Math.min(best, performance.now() - t0);
    }
    return x >= 0 ? best : 0;
  });
  await perf.send("Emulation.setCPUThrottlingRate", { rate: cpuRate });
  const since = await page.evaluate(() => performance.now());
  const s0 = await page.evaluate(() => Tapforge.stats());
  const m0 = await metrics();
  const tracing = process.env.TAPFORGE_TRACE && await startTrace();
  await during();
  if (tracing) await tracing(`${process.env.TAPFORGE_TRACE}_${what.replace(/\W+/g, "_")}.json`);
  const m1 = await metrics();
  const s1 = await page.evaluate(() => Tapforge.stats());
  const f = await page.evaluate((t) => Tapforge.frameFigures(t), since);
  const ratio = await page.evaluate(() => Tapforge.view().ratio);
  await perf.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  // A frame is an animation frame: at rest the game runs on some of them only.
  const tasks = (m1.TaskDuration - m0.TaskDuration) * 1000 / Math.max(1, f.frames);
  console.log(`${what} (CPU ${cpuRate}x slower, ${ratio.toFixed(2)} canvas pixels a CSS pixel ` +
              `at the end): ${f.fps.toFixed(1)} fps (goal 55), frame's own work ` +
              `mean ${f.mean.toFixed(2)} ms, p95 ${f.p95.toFixed(2)} ms (goal 8; idle 0.5), ` +
              `all main-thread tasks ${tasks.toFixed(2)} ms a frame; ` +
              `the game run on ${s1.frames - s0.frames} of ${f.frames} frames, ` +
              `${s1.painted - s0.painted} painted, on ` +
              `${(100 * (s1.paintedShare - s0.paintedShare) / Math.max(1, s1.painted - s0.painted))
                  .toFixed(1)} % of the canvas each, ` +
              `${((s1.commands - s0.commands) / Math.max(1, s1.painted - s0.painted)).toFixed(0)} ` +
              `numbers of commands, the page's painting ` +
              `${((s1.drawMs - s0.drawMs) / Math.max(1, s1.painted - s0.painted)).toFixed(2)} ms of it, ` +
              `${s1.made - s0.made} bitmaps made; ` +
              `a fixed million steps of script took ${steady.toFixed(2)} ms unthrottled just before`);
  return f;
}
// TAPFORGE_TRACE=PREFIX writes a DevTools trace of each figure's frames to
// PREFIX_<what>.json, to see where a frame's time goes.
async function startTrace() {
  const session = await context.newCDPSession(page);
  const chunks = [];
  session.on("Tracing.dataCollected", (e) => chunks.push(...e.value));
  await session.send("Tracing.start", {
    transferMode: "ReportEvents",
    traceConfig: { includedCategories: ["devtools.timeline", "disabled-by-default-devtools.timeline",
        "disabled-by-default-devtools.timeline.frame", "toplevel", "blink", "cc", "gpu", "viz",
        "v8.execute", "disabled-by-default-v8.cpu_profiler", "benchmark", "rail"] },
  });
  return async (file) => {
    const done = new Promise((ok) => session.once("Tracing.tracingComplete", ok));
    await session.send("Tracing.end");
    await done;
    writeFileSync(file, JSON.stringify({ traceEvents: chunks }));
    await session.detach();
    console.log("trace: " + file);
  };
}

// Taps on `name` at a steady rate, as the page's own pointer events (the
// DevTools protocol's touches each wait for a round trip through the throttled
// renderer, which would hold the frames back on its own).
async function tapFor(name, seconds, perSecond) {
  await page.evaluate(({ name, seconds, perSecond }) => new Promise((done) => {
    const w = Tapforge.where(name);
    const p = Tapforge.toPage(w.x, w.y);
    const c = document.getElementById("game");
    const at = { clientX: p.x, clientY: p.y, pointerId: 7, pointerType: "touch", bubbles: true,
                 cancelable: true, isPrimary: true };
    const start = performance.now();
    const timer = setInterval(() => {
      c.dispatchEvent(new PointerEvent("pointerdown", at));
      c.dispatchEvent(new PointerEvent("pointerup", at));
      if (performance.now() - start >= seconds * 1000) { clearInterval(timer); done(); }
    }, 1000 / perSecond);
  }), { name, seconds, perSecond });
}
// The kept canvas against the same frame painted whole. What repainting only
// the damage may leave behind is a stale piece: whole shapes, in full colour.
// Chromium's rasteriser itself smooths a few edge pixels differently when
// they are painted within a clip (seen up to 27 levels on a loaded machine),
// which is let pass.
async function compareWhole(what) {
  const c = await page.evaluate(() => Tapforge.compareWhole());
  check(c.most <= 48 && c.differ <= c.pixels / 1000,
        `${what}: the canvas built up frame by frame matches one painted whole ` +
        `(${c.differ} of ${c.pixels} pixels differ, by at most ${c.most}` +
        (c.differ ? `, within ${c.where.join(",")})` : ")"));
}

// The canvas's outermost pixels that show nothing of the game: the page's own
// clear colour, or black.
function bareEdges() {
  return page.evaluate(() => {
    const c = document.getElementById("game");
    const g = c.getContext("2d");
    let bare = 0, all = 0;
    for (const [x, y, w, h] of [[0, 0, c.width, 2], [0, c.height - 2, c.width, 2],
                                [0, 0, 2, c.height], [c.width - 2, 0, 2, c.height]]) {
      const d = g.getImageData(x, y, w, h).data;
      for (let i = 0; i < d.length; i += 4, ++all) {
        const clear = d[i] === 24 && d[i + 1] === 16 && d[i + 2] === 12;
        if (clear || (d[i] < 6 && d[i + 1] < 6 && d[i + 2] < 6)) ++bare;
      }
    }
    const box = c.getBoundingClientRect();
    return { bare: bare / all, covers: box.left <= 0 && box.top <= 0 &&
             box.right >= innerWidth && box.bottom >= innerHeight, view: Tapforge.view() };
  });
}

try {
  const firstFrame = await load();
  console.log(`load to first frame: ${firstFrame.toFixed(0)} ms (first visit)`);
  // The worker has kept every file of the build once it controls the page.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                             { timeout: 30000 });
  const wasm = statSync(join(root, "tapforge.wasm")).size;
  console.log(`first visit: ${served.files} files, ${served.bytes} bytes sent (gzip as served, ` +
              `the worker's fill included); tapforge.wasm ${wasm} bytes (ceiling 1048576)`);
  check(wasm <= 1048576, `tapforge.wasm is at most 1 MB (${wasm} bytes)`);
  const caches = await page.evaluate(() => caches.keys());
  const worker = readFileSync(join(root, "sw.js"), "utf8");
  check(caches.length === 1 && worker.includes(`"${caches[0]}"`),
        `one cache, named by the build's content (${caches.join(", ")})`);
  const manifest = await (await context.newCDPSession(page)).send("Page.getAppManifest");
  const parsed = JSON.parse(manifest.data || "{}");
  const icons = await page.evaluate((list) => Promise.all(list.map((icon) => new Promise((ok) => {
    const img = new Image();
    img.onload = () => ok(`${img.naturalWidth}x${img.naturalHeight}` === icon.sizes);
    img.onerror = () => ok(false);
    img.src = icon.src;
  }))), parsed.icons || []);
  check(manifest.errors.length === 0 && parsed.display === "standalone" &&
        parsed.orientation === "portrait" && parsed.short_name && parsed.theme_color &&
        icons.length === 2 && icons.every(Boolean),
        `the manifest is valid and its ${icons.length} icons load at their sizes` +
        (manifest.errors.length ? ": " + JSON.stringify(manifest.errors) : ""));

  // The module measures a number once for each count of its digits, which
  // holds while the game's fonts give every digit one width, unkerned.
  const digits = await page.evaluate(() => {
    const c = document.createElement("canvas").getContext("2d");
    let differ = 0, n = 0;
    for (const face of ["", "bold "]) {
      for (let px = 10; px <= 90; px += 4) {
        c.font = face + px + "px DejaVuSans";
        for (const text of ["0000", "$0.00K", "Next: FORGE at 000 money — 00 / 000", "+0", "A0T0 0V"]) {
          const shape = c.measureText(text).width;
          for (let d = 1; d <= 9; ++d) {
            ++n;
            if (c.measureText(text.replace(/0/g, String(d))).width !== shape) ++differ;
          }
        }
      }
    }
    return { differ, n };
  });
  check(digits.differ === 0, `every digit has one width in the game's fonts ` +
        `(${digits.differ} of ${digits.n} numbers measure otherwise)`);

  // First start: the smith gets a name and a look.
  await tap("NastrokiaPers.NameField");
  await page.keyboard.type("Ad");
  // Escape lets the field go (the phone's keyboard closes), as on the desktop;
  // a tap on it again goes on with the text.
  await page.keyboard.press("Escape");
  await frames(2);
  check(await page.evaluate(() => document.activeElement.tagName !== "INPUT" &&
                                  Tapforge.where("NastrokiaPers.ConfirmBut") !== null),
        "Escape lets the name field go and leaves the setup screen open");
  await tap("NastrokiaPers.NameField");
  await page.keyboard.type("a");
  await tap("NastrokiaPers.Skin2");
  await tap("NastrokiaPers.ConfirmBut");
  check(await page.evaluate(() => Tapforge.where("NastrokiaPers.ConfirmBut")) === null,
        "the setup screen is gone after CONFIRM");

  // Phone manners: sound from the first touch, resting while hidden; a buzz
  // on a strike unless the effects are muted; the save on a freeze; nothing
  // of a document's touch habits on the game.
  // The clips are made after the first frame: they are there, and the music plays.
  const sound = await page.evaluate(() => ({ state: Tapforge.audioState(),
                                             clips: audio.clips.size, loops: audio.loops.size }));
  check(sound.state === "running" && sound.clips > 0 && sound.loops > 0,
        `sound has started with the first touch (${sound.clips} clips, ${sound.loops} playing)`);
  await page.evaluate(() => {
    window.buzzes = 0;
    navigator.vibrate = () => { ++window.buzzes; return true; };
  });
  await tap("Anvil");
  const buzzed = await page.evaluate(() => window.buzzes);
  await tap("MuteButton");
  await tap("Anvil");
  const mutedBuzz = await page.evaluate(() => window.buzzes) - buzzed;
  await tap("MuteButton");
  check(buzzed === 1 && mutedBuzz === 0,
        `a strike buzzes once (${buzzed}), not with the effects muted (${mutedBuzz})`);
  const hiddenState = await page.evaluate(async () => {
    const flip = (state) => {
      Object.defineProperty(document, "visibilityState", { value: state, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    };
    flip("hidden");
    await new Promise((r) => setTimeout(r, 200));
    const hidden = Tapforge.audioState();
    flip("visible");
    await new Promise((r) => setTimeout(r, 200));
    delete document.visibilityState;
    return { hidden, shown: Tapforge.audioState() };
  });
  check(hiddenState.hidden === "suspended" && hiddenState.shown === "running",
        `sound rests while the page is hidden (${hiddenState.hidden}, then ${hiddenState.shown})`);
  // Chromium freezes only pages in the background; the event stands in for it.
  const saves = await page.evaluate(() => {
    let saves = 0;
    const save = Module._tf_save;
    Module._tf_save = () => { ++saves; save(); };
    document.dispatchEvent(new Event("freeze"));
    Module._tf_save = save;
    return saves;
  });
  check(saves === 1, `a freeze saves the game (${saves} saves)`);
  const manners = await page.evaluate(() => {
    const c = document.getElementById("game");
    const s = getComputedStyle(document.body);
    const refused = (kind) => {
      const e = new MouseEvent(kind, { bubbles: true, cancelable: true });
      c.dispatchEvent(e);
      return e.defaultPrevented;
    };
    return s.overscrollBehaviorY === "none" && s.touchAction === "none" &&
        s.userSelect === "none" && getComputedStyle(c).touchAction === "none" &&
        refused("contextmenu") && refused("dblclick") &&
        /user-scalable=no/.test(document.querySelector("meta[name=viewport]").content);
  });
  check(manners, "no pull-to-refresh, zoom, selection or long-press menu on the game");

  const before = Number(await money());
  for (let i = 0; i < 20; ++i) await tap("Anvil");
  const after = Number(await money());
  check(after === before + 20, `20 taps on the anvil earn 20 (money ${before} -> ${after})`);
  await compareWhole("after the taps");

  // The goals' figures on a phone-class CPU: idle, then tapping 8 times a second.
  // The strike's sparks and pops die down, and the hammer stops once the
  // tapping rate's window has closed: idle is half a second with nothing painted.
  await page.evaluate(() => new Promise((done) => {
    const until = performance.now() + 10000;
    let painted = -1;
    const look = () => {
      const now = Tapforge.stats().painted;
      if (now === painted || performance.now() > until) done();
      else { painted = now; setTimeout(look, 500); }
    };
    look();
  }));
  await figures("idle", () => page.waitForTimeout(2000));
  await figures("tapping 8 times a second", () => tapFor("Anvil", 3, 8));

  // The first auto-clicker, from the shop, with what more taps bring.
  const price = parseFloat(await label("UpgradeCPS1.MoneyText"));
  let taps = 0;
  while (Number(await money()) < price && taps++ < 200) await tap("Anvil");
  await tap("MarketButton");
  await page.waitForTimeout(600);  // the panel slides in; a card is tapped where it rests
  await tap("UpgradeCPS1.CurrObj1");
  const bought = Number(await money());
  const next = parseFloat(await label("UpgradeCPS1.MoneyText"));
  // The clicker's own income may already have added a coin or two.
  check(bought < price && next > price,
        `the first auto-clicker bought for ${price} (money ${after + taps} -> ${bought}, ` +
        `next one ${next})`);
  await figures("the shop open", () => page.waitForTimeout(3000));
  await compareWhole("with the shop open");
  // As the kept canvas shows it, after seconds of frames painted in parts.
  await page.screenshot({ path: shot.replace(/\.png$/, "_shop.png") });

  // The settings box and the statistics page it opens, as the phone shows them.
  await page.keyboard.press("Escape");  // the shop closed, the gear uncovered
  await page.waitForTimeout(600);
  await tap("SettingsGear");
  await frames(3);
  const musicShown = await label("PlayerSettings.MusicPercent");
  check(/^\d+ ?%$/.test(musicShown) &&
        await page.evaluate(() => Tapforge.where("PlayerSettings.CloseButton")) !== null,
        `the gear opens the settings box (music ${musicShown})`);
  await page.screenshot({ path: join(dirname(shot), "browser_settings.png") });
  await tap("PlayerSettings.StatisticsButton");
  await frames(3);
  const tapsShown = await label("Statistics.taps.Value");
  check(Number(tapsShown.replace(/\D/g, "")) > 20,
        `the statistics page counts the taps so far (${tapsShown})`);
  await page.screenshot({ path: join(dirname(shot), "browser_statistics.png") });
  await tap("Statistics.BackButton");
  await tap("PlayerSettings.CloseButton");
  check(await page.evaluate(() => Tapforge.where("PlayerSettings.CloseButton")) === null,
        "BACK and CLOSE leave the workshop");

  // Figures: frames with only the money moving, from the performance timeline.
  // A step down the slow figures above made due happens at the first rest: first.
  await page.waitForFunction(() => !Tapforge.view().stepDue, null, { timeout: 10000 });
  await page.waitForTimeout(700);
  await page.evaluate(() => Module._tf_save());
  const idle = await page.evaluate(async () => {
    const s0 = Tapforge.stats();
    const t0 = performance.now();
    const money0 = Number(Tapforge.label("ButtonClicker.MachineScore"));
    await new Promise((r) => setTimeout(r, 2000));
    const s1 = Tapforge.stats();
    return { frames: s1.frames - s0.frames, drawn: s1.drawn - s0.drawn,
             writes: s1.writes - s0.writes, ms: performance.now() - t0,
             shown: Tapforge.frameFigures(t0).frames, money0,
             money1: Number(Tapforge.label("ButtonClicker.MachineScore")) };
  });
  // Between the clicker's coins the game rests, running on some frames only,
  // and its clock goes on: the coins still come.
  check(idle.frames < idle.shown * 0.75 && idle.money1 > idle.money0,
        `with only the money moving the game rests (run ${idle.frames} times in ` +
        `${idle.shown} frames) and the clicker still pays (${idle.money0} -> ${idle.money1} in 2 s)`);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const m0 = Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const since = await page.evaluate(() => performance.now());
  await page.waitForTimeout(2000);
  const m1 = Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  // Animation frames, on some of which the game runs.
  const f0 = 0, f1 = (await page.evaluate((t) => Tapforge.frameFigures(t), since)).frames;
  const scriptMs = (m1.ScriptDuration - m0.ScriptDuration) * 1000;
  const taskMs = (m1.TaskDuration - m0.TaskDuration) * 1000;
  console.log(`the first auto-clicker running: the game run ${idle.frames} times in ${idle.ms.toFixed(0)} ms, ` +
              `${idle.drawn} drawn, ${idle.writes} storage writes`);
  console.log(`CPU per frame with the money moving: script ${(scriptMs / (f1 - f0)).toFixed(3)} ms, ` +
              `all main-thread tasks ${(taskMs / (f1 - f0)).toFixed(3)} ms (${f1 - f0} frames)`);

  // The money is kept across a reload.
  const kept = await money();
  const again = await load();
  console.log(`load to first frame on reload: ${again.toFixed(0)} ms (goal 300)`);
  const reloaded = await money();
  await page.screenshot({ path: shot });
  check(Number(reloaded) >= Number(kept), `the money is kept across a reload (${kept} -> ${reloaded})`);
  check(await page.evaluate(() => Tapforge.where("NastrokiaPers.ConfirmBut")) === null,
        "no setup screen after the reload");
  console.log("screenshot: " + shot);

  // A phone too slow for twice the CSS pixels steps down to one and a half
  // (frames made late on purpose while the anvil moves) when the game next
  // rests, and stays there,
  // still covering the screen and drawing what a whole repaint would.
  const ratioBefore = await page.evaluate(() => Tapforge.view().ratio);
  if (ratioBefore !== 2) {
    console.log(`the late-frame check skipped: the page had already stepped down to ${ratioBefore}`);
  } else if (!process.env.TAPFORGE_RATIO) {
    await page.evaluate(() => {
      const frame = Module._tf_frame;
      window.lateFrame = frame;
      Module._tf_frame = (now) => {
        const t = performance.now();
        while (performance.now() - t < 40) { /* a slow phone */ }
        frame(now);
      };
    });
    await tapFor("Anvil", 4, 8);
    await page.evaluate(() => { Module._tf_frame = window.lateFrame; });
    // It steps once the game rests again.
    await page.waitForFunction(() => Tapforge.view().ratio !== 2, null, { timeout: 5000 })
        .catch(() => {});
    await frames(3);
    const after = await page.evaluate(() => Tapforge.view().ratio);
    check(after === 1.5 && (await bareEdges()).bare === 0,
          `late frames step the canvas down from ${ratioBefore} to ${after} canvas pixels a CSS pixel`);
    await compareWhole("after the step down");
    // Where a slow phone settles: the same tapping at the ratio it stepped to.
    await figures("tapping after the step down", () => tapFor("Anvil", 3, 8));
  }

  // Offline: the worker serves every file, the game starts from its save.
  const network = await context.newCDPSession(page);
  await network.send("Network.enable");
  await network.send("Network.emulateNetworkConditions",
                     { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const sentBefore = served.files;
  const keptOnline = await money();
  await load();
  const offline = await money();
  check(Number(offline) >= Number(keptOnline) && served.files === sentBefore &&
        await page.evaluate(() => Tapforge.where("NastrokiaPers.ConfirmBut")) === null,
        `offline, the game starts from its save (${keptOnline} -> ${offline}), nothing fetched`);
  await network.send("Network.emulateNetworkConditions",
                     { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // Any phone is filled: no bar on any edge, the game within the safe area,
  // taps landing where things are drawn.
  for (const [width, height] of [[360, 640], [390, 844], [412, 915], [844, 390]]) {
    await page.setViewportSize({ width, height });
    await frames(3);
    const file = shot.replace(/\.png$/, `_${width}x${height}.png`);
    await page.screenshot({ path: file });
    const e = await bareEdges();
    check(e.covers && e.bare < 0.01,
          `${width}x${height}: the canvas covers the screen, ${(e.bare * 100).toFixed(1)} % of ` +
          `its edge shows no game (${file})`);
  }
  const landscape = Number(await money());
  for (let i = 0; i < 3; ++i) await tap("Anvil");
  check(Number(await money()) >= landscape + 3, "in landscape a tap on the anvil lands on it");
  await page.setViewportSize({ width: 390, height: 844 });
  await load("?insets=47,0,34,0");
  const notched = await bareEdges();
  const v = notched.view;
  check(notched.bare < 0.01 && v.y >= 47 && v.y + v.h <= 844 - 34 && v.x >= 0 && v.w <= 390,
        `with a notch and a home bar the game keeps clear of them (game at y ${v.y.toFixed(0)}` +
        `..${(v.y + v.h).toFixed(0)} of 844, insets 47 and 34)`);
  await page.screenshot({ path: shot.replace(/\.png$/, "_insets.png") });
} catch (e) {
  failures.push(String(e.stack || e));
  console.log("FAIL " + (e.stack || e));
} finally {
  check(errors.length === 0, "no console errors" + (errors.length ? ": " + errors.join(" | ") : ""));
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failures.length ? 1 : 0);
