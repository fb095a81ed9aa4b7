// The page around the WebAssembly game: the canvas it draws on, pointers
// and keys, Web Audio, localStorage, and a small hook for tests.
"use strict";

const LOGICAL_W = 720;
const LOGICAL_H = 1280;
const STORAGE_PREFIX = "tapforge.";
const canvas = document.getElementById("game");
// Opaque (the game covers every pixel), and kept between frames.
const ctx = canvas.getContext("2d", { alpha: false });
// Where the logical canvas sits on the page's canvas (in its pixels): as large
// as the safe area allows, centred in it. The page's canvas fills the whole
// screen; what lies around the logical one is drawn by the game (the backdrop
// and the header carry on to the edges).
const view = { x: 0, y: 0, s: 1, cssX: 0, cssY: 0, cssS: 1 };

// The notch and the home bar, in CSS pixels. `?insets=top,right,bottom,left`
// stands in for them where the browser has none (tests, a desktop).
function safeInsets() {
  const given = new URLSearchParams(location.search).get("insets");
  if (given) {
    const [top, right, bottom, left] = given.split(",").map((v) => Number(v) || 0);
    return { top, right, bottom, left };
  }
  let probe = document.getElementById("safe-area");
  if (!probe) {
    probe = document.createElement("div");
    probe.id = "safe-area";
    probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
        "padding:env(safe-area-inset-top) env(safe-area-inset-right) " +
        "env(safe-area-inset-bottom) env(safe-area-inset-left);";
    document.body.appendChild(probe);
  }
  const cs = getComputedStyle(probe);
  return { top: parseFloat(cs.paddingTop) || 0, right: parseFloat(cs.paddingRight) || 0,
           bottom: parseFloat(cs.paddingBottom) || 0, left: parseFloat(cs.paddingLeft) || 0 };
}

function fit() {
  const w = window.innerWidth, h = window.innerHeight;
  const inset = safeInsets();
  const sw = Math.max(1, w - inset.left - inset.right);
  const sh = Math.max(1, h - inset.top - inset.bottom);
  const cssS = Math.min(sw / LOGICAL_W, sh / LOGICAL_H);
  view.cssS = cssS;
  view.cssX = inset.left + (sw - LOGICAL_W * cssS) / 2;
  view.cssY = inset.top + (sh - LOGICAL_H * cssS) / 2;
  const ratio = Math.min(window.devicePixelRatio || 1, pace.ratio());
  canvas.style.width = w + "px";
  canvas.style.height = h + "px";
  canvas.width = Math.round(w * ratio);
  canvas.height = Math.round(h * ratio);
  const px = canvas.width / w;
  view.s = cssS * px;
  view.x = view.cssX * px;
  view.y = view.cssY * px;
  // The game fills the screen around the logical canvas; a resized canvas
  // keeps nothing, so the next frame is painted whole (and at once).
  rest.quiet = 0;
  toTurn.clear();  // turned at the old size
  if (window.Module && Module._tf_view) {
    Module._tf_view(view.s, view.x, view.y, canvas.width, canvas.height);
  }
}

// `?ratio=N`, within 1 to 3; 0 when not given.
function heldRatio(given) {
  const n = Number(given);
  return given && n > 0 ? Math.min(3, Math.max(1, n)) : 0;
}

// Canvas pixels for each CSS pixel: at most twice (sharp on phones, and a
// third of the pixels of 3x), and one and a half where the device cannot
// paint that many in time. The kept canvas costs by its pixels on every
// painted frame (its copy to the screen, the parts painted again), so a
// phone that misses frames while things move steps down, for the rest of the
// visit; below that the text goes soft. It steps when the game next rests:
// every picture is rasterised again at the new size, a burst of work better
// spent while nothing moves. `?ratio=N` holds one ratio (to compare).
const pace = {
  steps: [2, 1.5],
  step: 0,
  held: heldRatio(new URLSearchParams(location.search).get("ratio")),
  gaps: new Float64Array(30),  // between painted frames, one after the other
  n: 0,
  lastAt: -Infinity,
  lastPainted: false,
  period: Infinity,  // the display's: the shortest gap between animation frames seen
  warm: 0,           // frames whose gap a bitmap rasterised lately slows
  slowBefore: false,  // the last window counted was slow
  due: "",            // why the next rest steps down, if it does
  ratio() { return this.held || this.steps[this.step]; },
  // An animation frame at `now`, painted or not; `resting`: the game rests.
  frame(now, painted, resting) {
    if (this.due && resting) {
      const before = Math.min(window.devicePixelRatio || 1, this.ratio());
      ++this.step;
      if (Math.min(window.devicePixelRatio || 1, this.ratio()) < before) {
        console.info(`painting at ${this.ratio()} canvas pixels a CSS pixel (${this.due})`);
        fit();
      }
      this.due = "";
    }
    const gap = now - this.lastAt;
    const after = this.lastPainted;
    this.lastAt = now;
    this.lastPainted = painted;
    // No display runs faster than 166 a second: a shorter gap is a hiccup.
    if (gap >= 6) this.period = Math.min(this.period, gap);
    // A pause (a hidden page, a dialog) says nothing of the painting, and
    // frames that rasterised pictures (the first of each, the pictures
    // arriving) are slow anyway: this frame's gap and the next are left out.
    const warming = this.warm > 0;
    if (this.warm) --this.warm;
    if (!painted || !after || warming || gap > 250 || this.held || this.due ||
        this.step + 1 >= this.steps.length) {
      return;
    }
    this.gaps[this.n++] = gap;
    if (this.n < this.gaps.length) return;
    this.n = 0;
    // Late: a display frame or more missed. More than one in ten, twice
    // running (a second at 60 a second), is not a passing hitch.
    let late = 0;
    for (const g of this.gaps) if (g > 1.5 * this.period) ++late;
    const slow = late * 10 > this.gaps.length;
    const again = slow && this.slowBefore;
    this.slowBefore = slow && !again;
    if (again) this.due = `${late} of ${this.gaps.length} frames late`;
  },
};

const sprites = new Map();  // path -> {img, ready, failed}
function sprite(path) {
  let s = sprites.get(path);
  if (!s) {
    s = { img: new Image(), ready: false, failed: false };
    s.img.onload = () => { s.ready = true; };
    s.img.onerror = () => { s.failed = true; console.warn("missing sprite " + path); };
    s.img.src = "assets/Sprites/" + path;
    sprites.set(path, s);
  }
  return s;
}

// A picture rasterised once for each size it is drawn at, rounded up to 16
// pixels a side as on the desktop (a squash or a pulse stays on one or two
// bitmaps), and colour it is multiplied by, as the desktop's colour
// modulation does: drawing a kept bitmap costs a copy, drawing the SVG again
// costs its whole rendering.
const rasters = new Map();  // key -> canvas, the least recently used first
function raster(path, img, r, g, b, w, h) {
  const tinted = r < 0.999 || g < 0.999 || b < 0.999;
  const key = path + "|" + w + "x" + h +
      (tinted ? "|" + Math.round(r * 64) + "," + Math.round(g * 64) + "," + Math.round(b * 64) : "");
  let c = rasters.get(key);
  if (c) {
    rasters.delete(key);
    rasters.set(key, c);
    return c;
  }
  if (rasters.size >= 400) rasters.delete(rasters.keys().next().value);
  let trim = null;
  pace.warm = 2;
  c = bitmap(w, h, (t) => {
    t.drawImage(img, 0, 0, w, h);
    trim = trimOf(path, t, w, h);
    if (tinted) {
      t.globalCompositeOperation = "multiply";
      t.fillStyle = rgba(r, g, b, 1);
      t.fillRect(0, 0, w, h);
      t.globalCompositeOperation = "destination-in";
      t.drawImage(img, 0, 0, w, h);
    }
  });
  c.trim = trim;
  c.key = key;
  rasters.set(key, c);
  return c;
}

// A canvas of w by h that `paint` draws on.
function bitmap(w, h, paint) {
  Tapforge.made = (Tapforge.made || 0) + 1;
  const c = document.createElement("canvas");
  c.width = w; c.height = h;
  paint(c.getContext("2d"));
  return c;
}

// The part of a picture that shows (x, y, w, h in a bitmap of it): the rest
// is never drawn, as most of a figure's layers are empty. Found once for each
// size of bitmap, as shares of it (the game's damage boxes are worked out
// from them too), with a margin for the filtering.
const trims = new Map();  // path|w x h -> [x0, y0, x1, y1] shares of the picture
function trimOf(path, t, w, h) {
  const at = path + "|" + w + "x" + h;
  let share = trims.get(at);
  if (!share) {
    const d = t.getImageData(0, 0, w, h).data;
    let x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (let y = 0, i = 3; y < h; ++y) {
      for (let x = 0; x < w; ++x, i += 4) {
        if (d[i] === 0) continue;
        if (x < x0) x0 = x;
        if (x >= x1) x1 = x + 1;
        if (y < y0) y0 = y;
        y1 = y + 1;
      }
    }
    share = x1 > x0 ? [x0 / w, y0 / h, x1 / w, y1 / h] : [0, 0, 0, 0];
    if (trims.size >= 4000) trims.clear();
    trims.set(at, share);
  }
  if (share[2] <= share[0]) return [0, 0, 0, 0];
  const x0 = Math.max(0, Math.floor(share[0] * w) - 2), y0 = Math.max(0, Math.floor(share[1] * h) - 2);
  const x1 = Math.min(w, Math.ceil(share[2] * w) + 2), y1 = Math.min(h, Math.ceil(share[3] * h) + 2);
  return [x0, y0, x1 - x0, y1 - y0];
}

// Upright whole pictures land on whole canvas pixels, so a part painted
// again lands exactly where the rest of it was. Pictures stacked on the same
// pixels (a figure in layers, an anvil on its stump) are kept as one bitmap
// of exactly those pixels, flips and alpha baked in, drawn unscaled: the
// rasteriser copies it once instead of filtering every layer (most of a
// frame's raster time). Kept only for a stack asked for in two frames, so a
// squash or a fade stays on the bitmaps above.
const stacks = new Map();  // key -> canvas, the least recently used first
const STACK_PIXELS = 16 << 20;  // 64 MB of them at most
let stackPixels = 0;
const asked = new Map();   // key -> the frame it was last asked for
// A kept bitmap of bw by bh that `paint` draws, made when asked for in two
// different frames (not for a size passed once); null until then.
function stacked(key, bw, bh, paint, frame) {
  const c = keptUnder(key);
  if (c) return c;
  const before = asked.get(key);
  if (before === undefined || before === frame) {
    if (asked.size >= 4000) asked.clear();
    asked.set(key, frame);
    return null;
  }
  asked.delete(key);
  pace.warm = 2;
  return keep(key, bitmap(bw, bh, paint));
}
// The bitmap kept under `key`, now the most recently used; undefined if none.
function keptUnder(key) {
  const c = stacks.get(key);
  if (c) {
    stacks.delete(key);
    stacks.set(key, c);
  }
  return c;
}
// A bitmap kept under `key`, the least recently used let go past the budget.
function keep(key, c) {
  for (const [k, old] of stacks) {
    if (stackPixels + c.width * c.height <= STACK_PIXELS) break;
    stackPixels -= old.width * old.height;
    stacks.delete(k);
  }
  stacks.set(key, c);
  stackPixels += c.width * c.height;
  return c;
}
// One picture's shown part over (x0, y0, w, h), or turned as it says.
function layerOnto(t, l, x0, y0, w, h) {
  const [tx, ty, tw, th] = l.img.trim;
  if (tw <= 0) return;
  t.globalAlpha = l.a;
  if (l.turned) {
    // Turned: its own corner and sides (canvas pixels).
    const sw = l.img.width, sh = l.img.height;
    t.setTransform(l.ux / sw, l.uy / sw, l.vx / sh, l.vy / sh, l.ox, l.oy);
    t.drawImage(l.img, tx, ty, tw, th, tx, ty, tw, th);
    return;
  }
  const sx = w / l.img.width, sy = h / l.img.height;
  t.setTransform(l.flipX ? -1 : 1, 0, 0, l.flipY ? -1 : 1, l.flipX ? x0 + w : x0,
                 l.flipY ? y0 + h : y0);
  t.drawImage(l.img, tx, ty, tw, th, tx * sx, ty * sy, tw * sx, th * sy);
}
const turned = { turned: true, img: null, a: 1, ux: 0, uy: 0, vx: 0, vy: 0, ox: 0, oy: 0 };
// A turned picture, from a kept bitmap of it turned where one is kept.
// Filtering a turned picture costs the software rasteriser many times a
// plain copy, and drawn angles come in half degrees: a hammer stroke passes
// the same angles stroke after stroke. The bitmap is the picture at its
// place shifted by whole pixels, so it samples exactly as a direct draw.
// A missing one is drawn direct and made when the page is next idle: made
// within a frame, it would cost that frame the filtering twice over.
const toTurn = new Map();  // key -> the layer to turn, the bitmap's size
function drawTurned(l) {
  const [tx, ty, tw, th] = l.img.trim;
  if (tw <= 0) return;
  const sw = l.img.width, sh = l.img.height;
  const a = l.ux / sw, b = l.uy / sw, c = l.vx / sh, d = l.vy / sh;
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const [u, v] of [[tx, ty], [tx + tw, ty], [tx, ty + th], [tx + tw, ty + th]]) {
    const x = a * u + c * v + l.ox, y = b * u + d * v + l.oy;
    x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
  }
  const bx = Math.floor(x0) - 1, by = Math.floor(y0) - 1;
  const bw = Math.ceil(x1) + 1 - bx, bh = Math.ceil(y1) + 1 - by;
  const key = "t;" + l.img.key + ";" + l.ux.toFixed(3) + "," + l.uy.toFixed(3) + "," +
      l.vx.toFixed(3) + "," + l.vy.toFixed(3) + ";" + (l.ox - Math.floor(l.ox)).toFixed(3) +
      "," + (l.oy - Math.floor(l.oy)).toFixed(3);
  const kept = keptUnder(key);
  if (!kept) {
    layerOnto(ctx, l, 0, 0, 0, 0);
    if (bw <= 1024 && bh <= 1024 && !toTurn.has(key) && toTurn.size < 256) {
      toTurn.set(key, { layer: { ...l, ox: l.ox - bx, oy: l.oy - by, a: 1 }, bw, bh });
      if (!turning) { turning = true; whenIdle(turnSome); }
    }
    return;
  }
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = l.a;
  ctx.drawImage(kept, bx, by);
}
// `work(deadline)` when the page is next idle, or after `timeout` ms at most.
function whenIdle(work, timeout = 2000) {
  if (window.requestIdleCallback) requestIdleCallback(work, { timeout });
  else setTimeout(() => work({ timeRemaining: () => 8, didTimeout: false }), 50);
}
let turning = false;  // a turnSome is waiting for the page to be idle
function turnSome(deadline) {
  turning = false;
  for (const [key, t] of toTurn) {
    if (deadline.timeRemaining() < 2 && !deadline.didTimeout) break;
    toTurn.delete(key);
    const c = bitmap(t.bw, t.bh, (g) => layerOnto(g, t.layer, 0, 0, 0, 0));
    c.getContext("2d").getImageData(0, 0, 1, 1);  // rasterised now, not in a frame
    keep(key, c);
    if (deadline.didTimeout) break;
  }
  if (toTurn.size) { turning = true; whenIdle(turnSome); }
}

// The run's layers on the canvas; the kept bitmap they were drawn from, if any.
function drawRun(run, frame) {
  const w = run.x1 - run.x0, h = run.y1 - run.y0;
  let key = w + "x" + h;
  // Where the layers show, within the run's box.
  let bx0 = w, by0 = h, bx1 = 0, by1 = 0;
  for (let k = 0; k < run.n; ++k) {
    const l = run.layers[k];
    key += ";" + l.img.key + (l.flipX ? "|fx" : "") + (l.flipY ? "|fy" : "") +
        (l.a < 1 ? "|" + l.a.toFixed(3) : "");
    const [tx, ty, tw, th] = l.img.trim;
    if (tw <= 0) continue;
    const sx = w / l.img.width, sy = h / l.img.height;
    let lx0 = tx * sx, lx1 = (tx + tw) * sx, ly0 = ty * sy, ly1 = (ty + th) * sy;
    if (l.flipX) [lx0, lx1] = [w - lx1, w - lx0];
    if (l.flipY) [ly0, ly1] = [h - ly1, h - ly0];
    bx0 = Math.min(bx0, Math.max(0, Math.floor(lx0)));
    by0 = Math.min(by0, Math.max(0, Math.floor(ly0)));
    bx1 = Math.max(bx1, Math.min(w, Math.ceil(lx1)));
    by1 = Math.max(by1, Math.min(h, Math.ceil(ly1)));
  }
  const n = run.n;
  run.n = 0;
  if (bx1 <= bx0 || by1 <= by0) return null;
  const layers = run.layers.slice(0, n);
  const bw = bx1 - bx0, bh = by1 - by0;
  const paint = (t) => { for (const l of layers) layerOnto(t, l, -bx0, -by0, w, h); };
  const fit = bw <= 2048 && bh <= 2048 ? stacked(key, bw, bh, paint, frame) : null;
  ctx.save();
  if (fit) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(fit, run.x0 + bx0, run.y0 + by0);
  } else {
    for (const l of layers) layerOnto(ctx, l, run.x0, run.y0, w, h);
  }
  ctx.restore();
  return fit;
}

function rgba(r, g, b, a) {
  return "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," +
      Math.round(b * 255) + "," + a.toFixed(3) + ")";
}

function clipToLogical() {
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.beginPath();
  ctx.rect(view.x, view.y, LOGICAL_W * view.s, LOGICAL_H * view.s);
  ctx.clip();
}

function roundedPath(x, y, w, h, radius) {
  const r = Math.max(0, Math.min(radius, w / 2, h / 2));
  ctx.beginPath();
  ctx.moveTo(x + r, y);
  ctx.arcTo(x + w, y, x + w, y + h, r);
  ctx.arcTo(x + w, y + h, x, y + h, r);
  ctx.arcTo(x, y + h, x, y, r);
  ctx.arcTo(x, y, x + w, y, r);
  ctx.closePath();
}

// A picture carried on past its edges: above and below, its outermost rows
// stretched (the wall's top and the floor go on); to the sides, mirrored
// copies, so the wall goes on as a wall.
function carryOn(img, sw, sh, x, y, w, h, up, down, left, right) {
  if (up) ctx.drawImage(img, 0, 0, sw, 1, x, y - up, w, up);
  if (down) ctx.drawImage(img, 0, sh - 1, sw, 1, x, y + h, w, down);
  const mirrored = (k) => {
    ctx.save();
    ctx.translate(x + k * w + (k % 2 ? w : 0), 0);
    if (k % 2) ctx.scale(-1, 1);
    ctx.drawImage(img, 0, 0, sw, sh, 0, y, w, h);
    ctx.restore();
  };
  for (let k = 1; (k - 1) * w < left; ++k) mirrored(-k);
  for (let k = 1; (k - 1) * w < right; ++k) mirrored(k);
}

// Setting the context's font parses it and may restyle the page: only when it changes.
let fontSet = "";
function setFont(font) {
  if (font === fontSet) return;
  ctx.font = font;
  fontSet = font;
}

const measuring = { ctx: document.createElement("canvas").getContext("2d"), font: "" };

function fontOf(name, px) {
  return (name.endsWith("-Bold") ? "bold " : "") + px + "px DejaVuSans";
}

const audio = { ctx: null, master: null, clips: new Map(), loops: new Map(), gains: new Map(), ready: new Map(),
                toMake: new Map(), next: 1 };
function audioContext() {
  if (!audio.ctx) {
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return null;
    audio.ctx = new Ctx();
    // The shared headroom: a burst of one-shots is squeezed, never clipped.
    audio.master = audio.ctx.createDynamicsCompressor();
    audio.master.connect(audio.ctx.destination);
  }
  return audio.ctx;
}
// A source of the clip wired through the kept gain of its volume, not started.
// Gains let go (a slider dragged) live on while something plays through them.
function oneShot(buffer, volume) {
  let gain = audio.gains.get(volume);
  if (!gain) {
    if (audio.gains.size >= 32) audio.gains.clear();
    gain = audio.ctx.createGain();
    gain.gain.value = volume;
    gain.connect(audio.master);
    audio.gains.set(volume, gain);
  }
  const src = audio.ctx.createBufferSource();
  src.buffer = buffer;
  src.connect(gain);
  return src;
}
function makeOneShots() {
  for (const [key, [buffer, volume]] of audio.toMake) {
    if (audio.ctx.state !== "running" || audio.ready.has(key)) continue;
    if (audio.ready.size >= 16) audio.ready.clear();
    audio.ready.set(key, oneShot(buffer, volume));
  }
  audio.toMake.clear();
}
function audioBuffer(name) {
  const clip = audio.clips.get(name);
  if (!clip || !audioContext()) return null;
  if (!clip.buffer) {
    clip.buffer = audio.ctx.createBuffer(1, clip.samples.length, clip.rate);
    clip.buffer.copyToChannel(clip.samples, 0);
  }
  return clip.buffer;
}

window.Tapforge = {
  startedAt: performance.now(),
  firstFrameMs: -1,
  painted: 0,

  // One frame's commands (see WebRenderer.cpp), painted over what the canvas
  // keeps; false while a picture is still loading.
  draw(ops, strings) {
    const t0 = performance.now();
    const names = strings.split("\x1f");
    let complete = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = "source-over";
    ctx.fillStyle = "rgb(24,16,12)";
    ctx.textBaseline = "top";
    ctx.lineJoin = "round";
    // The boxes to paint again, or the whole canvas.
    const boxes = ops[0] === 7 ? ops[1] : 0;
    ctx.save();
    let area = canvas.width * canvas.height;
    if (boxes > 0) {
      area = 0;
      ctx.beginPath();
      for (let k = 0; k < boxes; ++k) {
        const x0 = ops[2 + 4 * k], y0 = ops[3 + 4 * k], x1 = ops[4 + 4 * k], y1 = ops[5 + 4 * k];
        ctx.rect(x0, y0, x1 - x0, y1 - y0);
        ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
        area += (x1 - x0) * (y1 - y0);
      }
      ctx.clip();
    } else {
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    }
    // How much of the canvas the frames paint, and with how many commands.
    this.paintedShare = (this.paintedShare || 0) + area / (canvas.width * canvas.height);
    this.commands = (this.commands || 0) + ops.length;
    try {
      complete = this.paint(ops, names, ops[0] === 7 ? 2 + 4 * boxes : 0);
    } finally {
      ctx.restore();
      fontSet = "";  // the font set within is undone
    }
    this.painted = (this.painted || 0) + 1;
    this.drawMs = (this.drawMs || 0) + performance.now() - t0;
    return complete;
  },
  paint(ops, names, first) {
    let complete = true;
    let flipX = false, flipY = false, clipped = false;
    // The frame's transform, kept here rather than asked of the context.
    const m = this.matrix || (this.matrix = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 });
    const run = this.run || (this.run = { layers: [], n: 0, x0: 0, y0: 0, x1: 0, y1: 0 });
    run.n = 0;
    for (let i = first; i < ops.length;) {
      // Pictures on the same pixels gather into a run, drawn before anything else.
      if (run.n && ops[i] !== 0 && ops[i] !== 3) drawRun(run, this.painted);
      switch (ops[i]) {
        case 0: {  // frame: pivot, offset of the top-left from it, rotation, flips
          const x = ops[i + 1], y = ops[i + 2], dx = ops[i + 3], dy = ops[i + 4],
              rot = ops[i + 5];
          // The view's scale, then to the pivot, turned, then to the top-left.
          const c = rot ? Math.cos(rot * Math.PI / 180) : 1, sn = rot ? Math.sin(rot * Math.PI / 180) : 0;
          m.a = view.s * c; m.b = view.s * sn; m.c = -view.s * sn; m.d = view.s * c;
          m.e = view.x + view.s * x + m.a * dx + m.c * dy;
          m.f = view.y + view.s * y + m.b * dx + m.d * dy;
          ctx.setTransform(m.a, m.b, m.c, m.d, m.e, m.f);
          flipX = ops[i + 6] > 0; flipY = ops[i + 7] > 0;
          i += 8;
          break;
        }
        case 1: {  // rounded rectangle, top to bottom gradient
          const x = ops[i + 1], y = ops[i + 2], w = ops[i + 3], h = ops[i + 4],
              radius = ops[i + 5], r1 = ops[i + 6], g1 = ops[i + 7], b1 = ops[i + 8],
              a1 = ops[i + 9], r2 = ops[i + 10], g2 = ops[i + 11], b2 = ops[i + 12],
              a2 = ops[i + 13];
          i += 14;
          if (a1 <= 0 && a2 <= 0) break;  // an invisible face
          let fill = rgba(r1, g1, b1, a1);
          if (r1 !== r2 || g1 !== g2 || b1 !== b2 || a1 !== a2) {
            fill = ctx.createLinearGradient(0, y, 0, y + h);
            fill.addColorStop(0, rgba(r1, g1, b1, a1));
            fill.addColorStop(1, rgba(r2, g2, b2, a2));
          }
          ctx.fillStyle = fill;
          roundedPath(x, y, w, h, radius);
          ctx.fill();
          break;
        }
        case 2: {  // rim along the inside of a rounded rectangle
          const x = ops[i + 1], y = ops[i + 2], w = ops[i + 3], h = ops[i + 4],
              radius = ops[i + 5], t = ops[i + 6], r = ops[i + 7], g = ops[i + 8],
              b = ops[i + 9], a = ops[i + 10];
          i += 11;
          if (a <= 0) break;
          ctx.strokeStyle = rgba(r, g, b, a);
          ctx.lineWidth = t;
          roundedPath(x + t / 2, y + t / 2, w - t, h - t, Math.max(0, radius - t / 2));
          ctx.stroke();
          break;
        }
        case 3: {  // sprite (the left `fill` of it), colour-multiplied, carried on past its edges
          const path = names[ops[i + 1]];
          const fill = ops[i + 2], x = ops[i + 3], y = ops[i + 4], w = ops[i + 5],
              h = ops[i + 6], up = ops[i + 7], down = ops[i + 8], left = ops[i + 9],
              right = ops[i + 10], r = ops[i + 11], g = ops[i + 12], b = ops[i + 13],
              a = ops[i + 14];
          i += 15;
          const s = sprite(path);
          if (!s.ready) { if (!s.failed) complete = false; break; }
          // At the size it lands on the canvas, the whole picture (of which `fill` shows).
          const side = (v) => Math.max(16, Math.min(2048, Math.ceil(v / 16) * 16));
          const px = side(Math.hypot(m.a, m.b) * w / fill);
          const py = side(Math.hypot(m.c, m.d) * h);
          const img = raster(path, s.img, r, g, b, px, py);
          const sw = img.width, sh = img.height;
          const carries = up || down || left || right;
          if (fill >= 1 && m.b === 0 && m.c === 0 && m.a > 0 && m.d > 0 &&
              !(carries && (flipX || flipY))) {
            const x0 = Math.round(m.a * x + m.e), x1 = Math.round(m.a * (x + w) + m.e);
            const y0 = Math.round(m.d * y + m.f), y1 = Math.round(m.d * (y + h) + m.f);
            if (x1 <= x0 || y1 <= y0) break;
            if (run.n && (carries || run.x0 !== x0 || run.y0 !== y0 || run.x1 !== x1 ||
                          run.y1 !== y1)) {
              drawRun(run, this.painted);
            }
            run.x0 = x0; run.y0 = y0; run.x1 = x1; run.y1 = y1;
            const l = run.layers[run.n] || (run.layers[run.n] = {});
            ++run.n;
            l.img = img; l.flipX = flipX; l.flipY = flipY; l.a = a; l.turned = false;
            if (carries) {
              drawRun(run, this.painted);
              ctx.save();
              ctx.setTransform(1, 0, 0, 1, 0, 0);
              ctx.globalAlpha = a;
              carryOn(img, sw, sh, x0, y0, x1 - x0, y1 - y0, Math.round(m.d * up),
                      Math.round(m.d * down), Math.round(m.a * left), Math.round(m.a * right));
              ctx.restore();
            }
            break;
          }
          if (run.n) drawRun(run, this.painted);
          if (fill >= 1 && !carries) {
            // Turned: filtered as it lies (a swing seldom passes the same angle
            // twice), its shown part only.
            const ux = m.a * w * (flipX ? -1 : 1), uy = m.b * w * (flipX ? -1 : 1);
            const vx = m.c * h * (flipY ? -1 : 1), vy = m.d * h * (flipY ? -1 : 1);
            const cx = x + (flipX ? w : 0), cy = y + (flipY ? h : 0);
            const l = turned;
            l.img = img; l.a = a;
            l.ux = ux; l.uy = uy; l.vx = vx; l.vy = vy;
            l.ox = m.a * cx + m.c * cy + m.e; l.oy = m.b * cx + m.d * cy + m.f;
            ctx.save();
            drawTurned(l);
            ctx.restore();
            break;
          }
          ctx.globalAlpha = a;
          ctx.save();
          if (flipX || flipY) {
            ctx.translate(x + w / 2, y + h / 2);
            ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
            ctx.translate(-(x + w / 2), -(y + h / 2));
          }
          ctx.drawImage(img, 0, 0, sw * fill, sh, x, y, w, h);
          if (up || down || left || right) carryOn(img, sw, sh, x, y, w, h, up, down, left, right);
          ctx.restore();
          ctx.globalAlpha = 1;
          break;
        }
        case 4: {  // one line of a label, its top-left at (x, y), outlined when rim > 0
          const font = names[ops[i + 1]], text = names[ops[i + 2]];
          const px = ops[i + 3], rim = ops[i + 4], x = ops[i + 5], y = ops[i + 6],
              sx = ops[i + 7], sy = ops[i + 8], r = ops[i + 9], g = ops[i + 10],
              b = ops[i + 11], a = ops[i + 12];
          i += 13;
          ctx.setTransform(m.a * sx, m.b * sx, m.c * sy, m.d * sy, m.e + m.a * x + m.c * y,
                           m.f + m.b * x + m.d * y);
          setFont(fontOf(font, px));
          if (rim > 0) {
            ctx.strokeStyle = rgba(0.08, 0.05, 0.03, a * 0.9);
            ctx.lineWidth = rim * 2;
            ctx.strokeText(text, 0, px * 0.06);
          }
          ctx.fillStyle = rgba(r, g, b, a);
          ctx.fillText(text, 0, px * 0.06);
          ctx.setTransform(m.a, m.b, m.c, m.d, m.e, m.f);
          break;
        }
        case 5: {  // a spark's streak, added to what is under it
          const x1 = ops[i + 1], y1 = ops[i + 2], x2 = ops[i + 3], y2 = ops[i + 4],
              x3 = ops[i + 5], y3 = ops[i + 6], x4 = ops[i + 7], y4 = ops[i + 8],
              r = ops[i + 9], g = ops[i + 10], b = ops[i + 11], a = ops[i + 12];
          i += 13;
          ctx.globalCompositeOperation = "lighter";
          ctx.fillStyle = rgba(r, g, b, a);
          ctx.beginPath();
          ctx.moveTo(x1, y1); ctx.lineTo(x4, y4); ctx.lineTo(x2, y2); ctx.lineTo(x3, y3);
          ctx.closePath();
          ctx.fill();
          ctx.globalCompositeOperation = "source-over";
          break;
        }
        case 6: {  // what follows stays within the logical canvas (1) or not (0)
          if (clipped) { ctx.restore(); fontSet = ""; }
          clipped = ops[i + 1] > 0;
          i += 2;
          if (clipped) clipToLogical();
          break;
        }
        default:
          if (clipped) { ctx.restore(); fontSet = ""; }
          console.error("unknown drawing command " + ops[i]);
          return true;
      }
    }
    if (run.n) drawRun(run, this.painted);
    if (clipped) { ctx.restore(); fontSet = ""; }
    return complete;
  },
  // Measured on a context of its own, whose font no frame's restore undoes.
  textWidth(font, px, text) {
    const m = measuring;
    const f = fontOf(font, px);
    if (m.font !== f) { m.ctx.font = f; m.font = f; }
    return Math.round(m.ctx.measureText(text).width);
  },
  // The shown part of a picture on its bitmap of w by h, as shares; null until it has arrived.
  spriteShown(path, w, h) {
    const s = sprite(path);
    if (!s.ready) return null;
    const at = path + "|" + w + "x" + h;
    if (!trims.has(at)) {
      const c = raster(path, s.img, 1, 1, 1, w, h);  // the bitmap a draw at that size takes
      if (!trims.has(at)) trimOf(path, c.getContext("2d"), w, h);
    }
    return trims.get(at);
  },
  spriteAspect(path) {
    const s = sprite(path);
    return s.ready && s.img.naturalHeight > 0 ? s.img.naturalWidth / s.img.naturalHeight : 0;
  },
  firstFrame() {
    this.firstFrameMs = performance.now();
    performance.mark("tapforge-first-frame");
    // The sound's clips are synthesised when the page is next idle (or at the
    // first touch): no sound plays before a touch anyway.
    whenIdle(loadSound, 1000);
  },

  // Records "kind\x1fkey\x1fvalue" joined by \x1e, kinds i (integer) and s (text).
  storageLoad() {
    const out = [];
    for (let n = 0; n < localStorage.length; ++n) {
      const k = localStorage.key(n);
      if (k.startsWith(STORAGE_PREFIX + "int.")) {
        out.push("i\x1f" + k.slice(STORAGE_PREFIX.length + 4) + "\x1f" + localStorage.getItem(k));
      } else if (k.startsWith(STORAGE_PREFIX + "text.")) {
        out.push("s\x1f" + k.slice(STORAGE_PREFIX.length + 5) + "\x1f" + localStorage.getItem(k));
      }
    }
    return out.join("\x1e");
  },
  // Entries the game could not read, as key=value lines, appended under a key
  // the load never reads, so no save replaces them.
  storageKeep(lines) {
    const key = STORAGE_PREFIX + "unreadable";
    localStorage.setItem(key, (localStorage.getItem(key) || "") + lines);
  },
  storageWrite(batch) {
    this.writes = (this.writes || 0) + 1;
    for (const record of batch.split("\x1e")) {
      const [kind, key, ...rest] = record.split("\x1f");
      const value = rest.join("\x1f");
      // A key that changes kind comes with a "d" before it.
      if (kind === "i") localStorage.setItem(STORAGE_PREFIX + "int." + key, value);
      else if (kind === "s") localStorage.setItem(STORAGE_PREFIX + "text." + key, value);
      else {
        localStorage.removeItem(STORAGE_PREFIX + "int." + key);
        localStorage.removeItem(STORAGE_PREFIX + "text." + key);
      }
    }
  },

  audioClip(name, samples, rate) { audio.clips.set(name, { samples, rate, buffer: null }); },
  audioOnce(name, volume) {
    const buffer = audioBuffer(name);
    if (!buffer || audio.ctx.state !== "running") return;
    // The clip's next source is made and wired when the page is idle, so a
    // strike only starts one: making nodes is among a tap frame's dearest calls.
    const key = name + "|" + volume;
    let src = audio.ready.get(key);
    audio.ready.delete(key);
    if (!src || src.buffer !== buffer) src = oneShot(buffer, volume);
    src.start();
    if (audio.toMake.size === 0) whenIdle(makeOneShots);
    audio.toMake.set(key, [buffer, volume]);
  },
  audioLoop(name) {
    const buffer = audioBuffer(name);
    if (!buffer) return -1;
    const src = audio.ctx.createBufferSource();
    const gain = audio.ctx.createGain();
    src.buffer = buffer;
    src.loop = true;
    src.connect(gain).connect(audio.master);
    src.start();
    const id = audio.next++;
    audio.loops.set(id, { src, gain });
    return id;
  },
  audioVolume(id, volume) {
    const l = audio.loops.get(id);
    if (l && l.gain.gain.value !== volume) l.gain.gain.value = volume;
  },
  audioStop(id) {
    const l = audio.loops.get(id);
    if (l) { l.src.stop(); audio.loops.delete(id); }
  },

  audioState() { return audio.ctx ? audio.ctx.state : "none"; },

  // A real text box under the focused field brings up the phone's keyboard.
  focusField(text, limit) {
    const box = textBox();
    box.value = text;
    box.maxLength = limit > 0 ? limit : 524288;
    setTimeout(() => box.focus(), 0);
  },
  blurField() { textBox().blur(); },

  // For tests and the console: a label's text, where an object is drawn, figures.
  label(name) {
    const p = Module._tf_label_text(stringToUTF8OnStack(name));
    return p ? UTF8ToString(p) : null;
  },
  where(name) {
    if (!Module._tf_where(stringToUTF8OnStack(name))) return null;
    return { x: Module._tf_where_x(), y: Module._tf_where_y() };
  },
  // Page (CSS) coordinates of a logical point.
  toPage(x, y) {
    const box = canvas.getBoundingClientRect();
    return { x: box.left + view.cssX + x * view.cssS, y: box.top + view.cssY + y * view.cssS };
  },
  // The logical canvas on the page, the safe area's insets (CSS pixels), the
  // canvas pixels a CSS pixel and whether a step down waits for a rest.
  view() {
    return { x: view.cssX, y: view.cssY, w: LOGICAL_W * view.cssS, h: LOGICAL_H * view.cssS,
             insets: safeInsets(), ratio: canvas.width / window.innerWidth,
             stepDue: pace.due !== "" };
  },
  stats() {
    return { frames: Module._tf_frames(), drawn: Module._tf_frames_drawn(),
             writes: this.writes || 0, painted: this.painted || 0,
             paintedShare: this.paintedShare || 0, commands: this.commands || 0,
             drawMs: this.drawMs || 0, made: this.made || 0 };
  },
  // Frames a second and the frame's own work (mean and 95th percentile, ms)
  // over the frames begun at `since` (performance.now()) or later.
  frameFigures(since) {
    const work = [];
    let first = Infinity, last = -Infinity;
    const kept = Math.min(timing.n, timing.at.length);
    for (let k = 0; k < kept; ++k) {
      if (timing.at[k] < since) continue;
      work.push(timing.work[k]);
      first = Math.min(first, timing.at[k]);
      last = Math.max(last, timing.at[k]);
    }
    work.sort((a, b) => a - b);
    const n = work.length;
    return { frames: n, fps: n > 1 ? (n - 1) * 1000 / (last - first) : 0,
             mean: n ? work.reduce((a, b) => a + b, 0) / n : 0,
             p95: n ? work[Math.min(n - 1, Math.floor(n * 0.95))] : 0 };
  },
  // The canvas as built up frame by frame against the same frame painted
  // whole: how many pixels differ, and by how much at most.
  compareWhole() {
    const kept = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    Module._tf_paint_whole();
    const whole = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    let differ = 0, most = 0, x0 = Infinity, y0 = Infinity, x1 = -1, y1 = -1;
    for (let i = 0; i < kept.length; i += 4) {
      const d = Math.max(Math.abs(kept[i] - whole[i]), Math.abs(kept[i + 1] - whole[i + 1]),
                         Math.abs(kept[i + 2] - whole[i + 2]));
      if (d === 0) continue;
      ++differ;
      most = Math.max(most, d);
      const x = (i / 4) % canvas.width, y = Math.floor(i / 4 / canvas.width);
      x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
    }
    return { differ, most, pixels: kept.length / 4, where: differ ? [x0, y0, x1, y1] : [] };
  },
};

// The frame loop: the game's frame (its drawing included) on every animation
// frame, timed, the last few hundred kept for the figures. At rest (half a
// second with nothing painted, no finger down, no input) the game runs every
// eighth frame only, its clock unchanged: whatever starts to move then is
// drawn within 133 ms, and from there on every frame again (a touch, a key
// or a resize wakes it at once).
const timing = { at: new Float64Array(1024), work: new Float64Array(1024), n: 0 };
const rest = { after: 30, every: 8, quiet: 0, skipped: 0, held: new Set() };
function frame(now) {
  const t0 = performance.now();
  const resting = rest.quiet >= rest.after && rest.held.size === 0;
  let painted = false;
  if (!resting || ++rest.skipped >= rest.every) {
    rest.skipped = 0;
    const before = Tapforge.painted;
    Module._tf_frame(now);
    painted = Tapforge.painted !== before;
    rest.quiet = painted ? 0 : rest.quiet + 1;
  }
  pace.frame(now, painted, resting);
  const k = timing.n++ % timing.at.length;
  timing.at[k] = t0;
  timing.work[k] = performance.now() - t0;
  requestAnimationFrame(frame);
}
let soundLoaded = false;
function loadSound() {
  if (soundLoaded || !window.Module || !Module._tf_audio_load || Tapforge.firstFrameMs < 0) return;
  soundLoaded = true;
  Module._tf_audio_load();
}
function wake(e) {
  rest.quiet = 0;
  if (e.type === "pointerdown" || e.type === "keydown") loadSound();
  if (e.type === "pointerdown") rest.held.add(e.pointerId);
  if (e.type === "pointerup" || e.type === "pointercancel") rest.held.delete(e.pointerId);
}
for (const kind of ["pointerdown", "pointerup", "pointercancel", "pointermove", "keydown", "input"]) {
  window.addEventListener(kind, wake, { capture: true, passive: true });
}

function stringToUTF8OnStack(s) {
  const n = s.length * 4 + 1;
  const p = Tapforge.scratch || (Tapforge.scratch = Module._malloc(1024));
  stringToUTF8(s, p, Math.min(n, 1024));
  return p;
}

let textBoxElement = null;
function textBox() {
  if (!textBoxElement) {
    const box = document.createElement("input");
    box.type = "text";
    box.autocomplete = "off";
    box.setAttribute("aria-label", "name");
    // Kept on the page but out of sight: the canvas draws the field.
    box.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;";
    box.addEventListener("input", () => Module._tf_field_text(stringToUTF8OnStack(box.value)));
    // The box edits the text itself; the game takes Enter (submit) and Escape (let go).
    box.addEventListener("keydown", (e) => {
      e.stopPropagation();
      if (e.isComposing || (e.key !== "Enter" && e.key !== "Escape")) return;
      if (Module._tf_key(stringToUTF8OnStack(e.key), e.repeat ? 1 : 0)) e.preventDefault();
    });
    document.body.appendChild(box);
    textBoxElement = box;
  }
  return textBoxElement;
}

// Page coordinates to logical ones; null off the canvas.
function toLogical(clientX, clientY) {
  const box = canvas.getBoundingClientRect();
  const x = (clientX - box.left - view.cssX) / view.cssS;
  const y = (clientY - box.top - view.cssY) / view.cssS;
  return x >= 0 && y >= 0 && x <= LOGICAL_W && y <= LOGICAL_H ? { x, y } : null;
}

function hookInput() {
  // Browsers let sound start only from a gesture: the first touch, click or key.
  const unlock = () => {
    const ac = audioContext();
    if (ac && ac.state === "suspended" && document.visibilityState === "visible") ac.resume();
  };
  for (const kind of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(kind, unlock, { capture: true, passive: true });
  }
  canvas.addEventListener("pointerdown", (e) => {
    // Not the default: it would take the focus away from the text box.
    e.preventDefault();
    const p = toLogical(e.clientX, e.clientY);
    if (!p) return;
    // Its release comes here wherever it is let go, as the desktop's does
    // (a pointer a script made up has nothing to capture).
    if (e.isTrusted) canvas.setPointerCapture(e.pointerId);
    Module._tf_pointer_down(e.pointerId, p.x, p.y);
  });
  canvas.addEventListener("pointerup", (e) => {
    const p = toLogical(e.clientX, e.clientY) || { x: -1, y: -1 };
    Module._tf_pointer_up(e.pointerId, p.x, p.y);
  });
  canvas.addEventListener("pointercancel", (e) => Module._tf_pointer_cancel(e.pointerId));
  canvas.addEventListener("pointermove", (e) => {
    if (e.pointerType !== "mouse") return;
    const p = toLogical(e.clientX, e.clientY);
    if (p) Module._tf_hover(p.x, p.y); else Module._tf_unhover();
  });
  canvas.addEventListener("pointerleave", (e) => {
    if (e.pointerType === "mouse") Module._tf_unhover();
  });
  // Chords with Ctrl, Alt or Meta are the browser's.
  window.addEventListener("keydown", (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (Module._tf_key(stringToUTF8OnStack(e.key), e.repeat ? 1 : 0)) e.preventDefault();
  });
  // A phone may end the page without unload: save when it is hidden, left or
  // frozen. A hidden page runs no frames, so coming back pays that time as
  // time away. Sound rests while the page is hidden and comes back with it.
  let heard = false;
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") {
      Module._tf_save();
      heard = audio.ctx !== null && audio.ctx.state === "running";
      if (heard) audio.ctx.suspend();
      return;
    }
    Module._tf_come_back();
    rest.quiet = 0;
    if (heard) audio.ctx.resume();
  });
  window.addEventListener("pagehide", () => Module._tf_save());
  document.addEventListener("freeze", () => Module._tf_save());
  // No long-press menu, no selection, no double-tap zoom on the game.
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  document.addEventListener("selectstart", (e) => {
    if (e.target !== textBoxElement) e.preventDefault();
  });
  document.addEventListener("dblclick", (e) => e.preventDefault(), { passive: false });
  window.addEventListener("resize", fit);
}

// Every file of the build kept for offline play (sw.js); a page opened from a
// file or an insecure host simply goes without.
if ("serviceWorker" in navigator && window.isSecureContext) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch((err) => console.warn("worker: " + err));
  });
}

// The font, fetched while the module is fetched and compiled.
const fonts = Promise.all([
  new FontFace("DejaVuSans", "url(fonts/DejaVuSans.ttf)"),
  new FontFace("DejaVuSans", "url(fonts/DejaVuSans-Bold.ttf)", { weight: "bold" }),
].map((f) => f.load().then((loaded) => document.fonts.add(loaded))))
    .catch((err) => console.warn("font: " + err));

var Module = {
  canvas,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onRuntimeInitialized() {
    // Text is measured in the game's own font, so the game waits for it.
    fonts.then(() => {
      fit();
      hookInput();
      Module._tf_start();
      requestAnimationFrame(frame);
    });
  },
};
