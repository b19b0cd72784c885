// Plays every sample in headless Chromium through the web player's page and checks it is the same
// game as on the desktop: for each game of games/, one recorded play of its input/ folder replays
// in the page and must end on the very summary line the native player prints for it. The RPG and
// td are then played by dispatched touch events (the RPG's stick and attack button, a tower placed
// in td); every sample's screenshot must be a drawn frame. Prints the download sizes, the time to
// the first drawn frame and the frame times, and ends with "N passed, N failed".
//
//   node browser_test.mjs --site DIR --native PLAYER --out DIR --modules NODE_MODULES
//        [--chromium PATH] [--games a,b]
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, word, i, all) => {
    if (word.startsWith("--")) pairs.push([word.slice(2), all[i + 1]]);
    return pairs;
  }, []));
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const site = path.resolve(args.site);
const out = path.resolve(args.out);
fs.mkdirSync(out, { recursive: true });
const require = createRequire(path.join(args.modules ?? process.cwd(), "index.js"));
const { chromium } = require("playwright-core");

let passed = 0, failed = 0;
const check = (ok, what, detail = "") => {
  if (ok) passed++; else failed++;
  console.log(`${ok ? "ok  " : "FAIL"}  ${what}${detail ? ": " + detail : ""}`);
  return ok;
};

// The games and, for each, the recording to replay, picked up from its input/ folder so new
// recordings count: the one that starts on the title and taps Play where there is one (it goes
// through the most), else the first by name.
const games = fs.readdirSync(path.join(root, "games")).filter(
  (name) => fs.existsSync(path.join(root, "games", name, "game.json")) &&
    (!args.games || args.games.split(",").includes(name))).sort();
function recordingOf(game) {
  const dir = path.join(root, "games", game, "input");
  if (!fs.existsSync(dir)) return null;
  const files = fs.readdirSync(dir).filter((f) => f.endsWith(".input")).sort();
  return files.includes("title.input") ? "title.input" : (files[0] ?? null);
}
// A recording's first lines say which scene file it plays from, when not the game's first.
function sceneOf(game, recording) {
  const head = fs.readFileSync(path.join(root, "games", game, "input", recording), "utf8")
    .split("\n").slice(0, 6).join("\n");
  const match = new RegExp(`games/${game}/(scenes/[A-Za-z0-9_./-]+\\.json)`).exec(head);
  return match ? match[1] : null;
}
// The native player's summary line for a recording; `data` keeps the save folder (a fresh one
// otherwise), `frames` plays that many.
function native(game, recording, scene, { data = null, frames = null } = {}) {
  const folder = data ?? fs.mkdtempSync(path.join(out, "native-data-"));
  const target = scene ? path.join(root, "games", game, scene) : path.join(root, "games", game);
  const line = execFileSync(args.native, [target, "--headless", "--data-dir", folder, "--input",
    path.join(root, "games", game, "input", recording), ...(frames ? ["--frames", `${frames}`] : [])],
    { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } })
    .toString().trim().split("\n").pop();
  if (!data) fs.rmSync(folder, { recursive: true, force: true });
  return line;
}

// The site on a free local port.
const server = spawn("python3", [path.join(root, "scripts/web/serve.py"), "--directory", site,
  "--host", "127.0.0.1", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
const base = await new Promise((resolve, reject) => {
  server.stdout.on("data", (d) => {
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(d.toString());
    if (m) resolve(`http://127.0.0.1:${m[1]}/`);
  });
  server.on("exit", () => reject(new Error("the web server did not start")));
});

const browser = await chromium.launch({
  executablePath: args.chromium || "/usr/bin/chromium",
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--no-first-run", "--disable-quic"],
});

async function openPage(query, size = { width: 1280, height: 720 }) {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const messages = [];
  page.on("console", (m) => messages.push(m.text()));
  page.on("pageerror", (e) => messages.push(String(e)));
  await page.goto(base + "play.html?" + query);
  return { context, page, messages };
}
const until = (page, test, timeout) => page.waitForFunction(test, null, { timeout, polling: 100 });

// How drawn the canvas looks: distinct colours, and how much of the top-left and bottom corners
// (where the samples keep their HUD and touch controls) differs from the frame's most common colour.
async function frameStats(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const copy = document.createElement("canvas");
    copy.width = canvas.width; copy.height = canvas.height;
    const g = copy.getContext("2d");
    g.drawImage(canvas, 0, 0);
    const { data, width, height } = g.getImageData(0, 0, copy.width, copy.height);
    const counts = new Map();
    for (let i = 0; i < data.length; i += 16) {
      const key = (data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    let common = 0, best = -1;
    for (const [key, n] of counts) if (n > best) { best = n; common = key; }
    const busy = (x0, y0, x1, y1) => {
      let differ = 0, all = 0;
      for (let y = Math.floor(y0 * height); y < y1 * height; y += 2) {
        for (let x = Math.floor(x0 * width); x < x1 * width; x += 2) {
          const i = (y * width + x) * 4;
          const key = (data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3);
          all++; if (key !== common) differ++;
        }
      }
      return differ / Math.max(all, 1);
    };
    return { colours: counts.size, width, height, topLeft: busy(0, 0, 0.3, 0.2),
             bottom: busy(0, 0.7, 1, 1) };
  });
}

const summaries = [];
const timings = [];
for (const game of games) {
  const recording = recordingOf(game);
  if (!check(recording !== null, `${game}: has a recorded play in input/`)) continue;
  const scene = sceneOf(game, recording);
  const nativeStart = performance.now();
  const expected = native(game, recording, scene);
  const nativeMs = performance.now() - nativeStart;
  const { context, page, messages } = await openPage(
    `game=${game}&headless=1&input=${recording}` + (scene ? `&scene=${scene}` : ""));
  try {
    await until(page, () => window.velmora && window.velmora.done, 240000);
    const state = await page.evaluate(() => window.velmora);
    check(state.code === 0 && state.summary === expected, `${game}: ${recording} in the browser`,
      state.summary === expected ? state.summary
        : `"${state.summary}" (code ${state.code}, ${state.error}) instead of "${expected}"`);
    summaries.push({ game, recording, summary: state.summary, expected, ms: state.runMs, nativeMs });
  } catch (e) {
    check(false, `${game}: ${recording} in the browser`, `${e.message}\n${messages.slice(-10).join("\n")}`);
  }
  await context.close();

  // Played in the page's window: the first frame, then frames drawn for a while.
  const start = Date.now();
  const shown = await openPage(`game=${game}`);
  try {
    await until(shown.page, () => window.velmora && window.velmora.frameTimes.length >= 60, 60000);
    const state = await shown.page.evaluate(() => ({ first: window.velmora.firstFrameMs,
      times: window.velmora.frameTimes.slice() }));
    const sorted = state.times.sort((a, b) => a - b);
    timings.push({ game, first: state.first, median: sorted[Math.floor(sorted.length / 2)] });
    const stats = await frameStats(shown.page);
    await shown.page.screenshot({ path: path.join(out, `${game}.png`) });
    check(stats.colours >= 16 && stats.topLeft + stats.bottom > 0.002, `${game}: a drawn frame`,
      `${stats.colours} colours, ${(100 * stats.topLeft).toFixed(1)}% of the top left and ` +
      `${(100 * stats.bottom).toFixed(1)}% of the bottom drawn over, first frame at ` +
      `${state.first.toFixed(0)} ms`);
  } catch (e) {
    check(false, `${game}: played in the page`, `${e.message}\n${shown.messages.slice(-10).join("\n")}`);
  }
  await shown.context.close();
}

// A drawn play's frame times: the rpg arena's recording, its first 300 frames in the page's window
// (bench/drawn_play_bench.cpp draws the same frames natively, headless). Each frame's own work
// and the time between frames; the same summary as natively, drawn or not.
let drawn = null;
async function drawnPlay() {
  const expected = native("rpg", "arena.input", "scenes/arena.json", { frames: 300 });
  const { context, page, messages } =
    await openPage("game=rpg&scene=scenes/arena.json&input=arena.input&frames=300");
  try {
    await until(page, () => window.velmora && window.velmora.done, 120000);
    const state = await page.evaluate(() => window.velmora);
    const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
    drawn = { work: median(state.workTimes), workMean: mean(state.workTimes),
              interval: median(state.frameTimes), intervalMean: mean(state.frameTimes) };
    check(state.summary === expected, "rpg: arena.input drawn in the window",
      state.summary === expected ? state.summary : `"${state.summary}" instead of "${expected}"`);
  } catch (e) {
    check(false, "rpg: arena.input drawn in the window", `${e.message}\n${messages.slice(-10).join("\n")}`);
  }
  await context.close();
}
if (games.includes("rpg")) await drawnPlay();

// Saves across page loads, on the rpg campaign: the campaign played in one load leaves its save
// in IndexedDB; after a reload the campaign's return reads it (the same summary as natively,
// where it differs from a fresh start) while every write to IndexedDB fails, as when the browser
// aborts a copy (the page closed half-way, storage full). A third load finds the first save as the
// native player wrote it, byte for byte, and nothing else.
async function savesAcrossReloads() {
  const data = fs.mkdtempSync(path.join(out, "native-saves-"));
  const campaign = native("rpg", "campaign.input", "scenes/village.json", { data, frames: 3010 });
  const saved = fs.readFileSync(path.join(data, "GameData.json"), "utf8");
  const back = native("rpg", "campaign_return.input", null, { data, frames: 1300 });
  fs.rmSync(data, { recursive: true, force: true });
  const fresh = native("rpg", "campaign_return.input", null, { frames: 1300 });

  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const play = async (query, failWrites = false) => {
    const page = await context.newPage();
    const messages = [];
    page.on("console", (m) => messages.push(m.text()));
    if (failWrites) {
      await page.addInitScript(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...values) {
          const request = put.apply(this, values);
          this.transaction.abort();
          return request;
        };
      });
    }
    try {
      await page.goto(base + "play.html?game=rpg&headless=1&" + query);
      await until(page, () => window.velmora && window.velmora.done && !window.velmora.storage.busy,
        240000);
      return await page.evaluate(() => {
        const files = {};
        for (const name of FS.readdir("/data")) {
          if (name !== "." && name !== "..") files[name] = FS.readFile("/data/" + name, { encoding: "utf8" });
        }
        const { summary, code, error, storage } = window.velmora;
        return { summary, code, error, storage, files };
      });
    } catch (e) {
      return { summary: "", error: `${e.message}\n${messages.slice(-10).join("\n")}`, storage: {}, files: {} };
    } finally {
      await page.close();
    }
  };

  const first = await play("scene=scenes/village.json&input=campaign.input&frames=3010");
  check(first.summary === campaign && first.storage.kept >= 1, "rpg: the campaign saves in the browser",
    `"${first.summary}" (${first.error}), ${JSON.stringify(first.storage)}`);
  const again = await play("input=campaign_return.input&frames=1300", true);
  check(again.summary === back && back !== fresh, "rpg: a reload reads the campaign's save",
    again.summary === back ? again.summary : `"${again.summary}" (${again.error}) instead of "${back}"`);
  check(again.storage.failed >= 2 && again.storage.kept === 0,
    "rpg: each save tried again after IndexedDB aborted the last", JSON.stringify(again.storage));
  const kept = await play("frames=1");
  check(JSON.stringify(Object.keys(kept.files)) === '["GameData.json"]' &&
    kept.files["GameData.json"] === saved, "rpg: the aborted saves left the campaign's save whole",
    `files ${Object.keys(kept.files).join(", ")}`);
  await context.close();
}
if (games.includes("rpg")) await savesAcrossReloads();

// Touch: dispatched through the browser's own touch input (DevTools protocol), as a phone sends it.
// One DevTools session a page: the browser keeps the fingers down between its events.
const sessions = new WeakMap();
async function touch(page, type, points) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  await sessions.get(page).send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}
const frames = (page) => page.evaluate(() => window.velmora.frameTimes.length);
async function waitFrames(page, n) {
  const target = (await frames(page)) + n;
  await until(page, `window.velmora.frameTimes.length >= ${target}`, 60000);
}

// The canvas's pixels at CSS points, as [r, g, b] each.
const pixels = (page, points) => page.evaluate((points) => {
  const canvas = document.getElementById("canvas");
  const copy = document.createElement("canvas");
  copy.width = canvas.width; copy.height = canvas.height;
  const g = copy.getContext("2d");
  g.drawImage(canvas, 0, 0);
  const sx = canvas.width / canvas.clientWidth, sy = canvas.height / canvas.clientHeight;
  return points.map(([x, y]) => Array.from(g.getImageData(Math.round(x * sx), Math.round(y * sy), 1, 1).data.slice(0, 3)));
}, points);
const brightness = ([r, g, b]) => (r + g + b) / 3;
// Where the stick's knob (the brightest thing in its box) is along the line y, in CSS points.
async function knobAt(page, y) {
  const xs = Array.from({ length: 48 }, (_, i) => 40 + i * 5);
  const row = (await pixels(page, xs.map((x) => [x, y]))).map(brightness);
  const top = Math.max(...row);
  const bright = xs.filter((x, i) => row[i] > top - 12);
  return bright.reduce((a, b) => a + b, 0) / bright.length;
}

async function playByTouch(game, scene, moves) {
  const { context, page, messages } = await openPage(`game=${game}&scene=${scene}`);
  try {
    await until(page, () => window.velmora && window.velmora.frameTimes.length >= 30, 60000);
    await moves(page);
    await page.screenshot({ path: path.join(out, `${game}-touch.png`) });
  } catch (e) {
    check(false, `${game}: played by touch`, `${e.message}\n${messages.slice(-10).join("\n")}`);
  }
  await context.close();
}

if (games.includes("rpg")) {
  await playByTouch("rpg", "scenes/arena.json", async (page) => {
    // The stick in the bottom-left corner follows the finger pushed right, and the hero runs
    // right (world x) under it; a second finger on the attack button at the bottom right swings
    // the weapon meanwhile. Lifted, the knob comes back and the hero stands.
    const hero = () => page.evaluate(() => window.velmora.peek("Hero"));
    const start = await hero();
    await touch(page, "touchStart", [[150, 600]]);
    for (let x = 150; x <= 230; x += 20) {
      await touch(page, "touchMove", [[x, 600]]);
      await waitFrames(page, 2);
    }
    await waitFrames(page, 20);
    const pushed = await knobAt(page, 600);
    const running = await hero();
    await touch(page, "touchStart", [[230, 600], [1160, 620]]);
    const states = [];
    for (let i = 0; i < 10; i++) {
      await waitFrames(page, 1);
      states.push((await hero()).state);
    }
    await touch(page, "touchEnd", []);
    await waitFrames(page, 60);
    const back = await knobAt(page, 600);
    const standing = await hero();
    check(pushed > back + 30, "rpg: the stick follows a dispatched touch",
      `knob pushed to x ${pushed.toFixed(0)}, back at ${back.toFixed(0)}`);
    const moved = running.position[0] - start.position[0];
    check(start.state === "Idle" && running.state === "Run" && moved > 1 &&
      Math.abs(running.position[2] - start.position[2]) < moved / 4,
      "rpg: the hero runs right under the stick",
      `${start.state} at ${start.position.map((v) => v.toFixed(2))}, then ${running.state} at ` +
      `${running.position.map((v) => v.toFixed(2))}`);
    check(states.includes("Attack") && standing.state === "Idle",
      "rpg: the attack button swings the weapon", `${states.join(" ")}, then ${standing.state}`);
    const state = await page.evaluate(() => window.velmora);
    const faults = state.log.filter((line) => line.startsWith("error: "));
    check(!state.done && faults.length === 0, "rpg: played by touch without a fault",
      faults.slice(0, 3).join("; "));
  });
}
if (games.includes("td")) {
  await playByTouch("td", "scenes/field.json", async (page) => {
    // A tap on the Archers button under the first build ring (left of the field) builds an
    // archer tower there.
    await touch(page, "touchStart", [[122, 345]]);
    await waitFrames(page, 3);
    await touch(page, "touchEnd", []);
    await waitFrames(page, 20);
    const log = await page.evaluate(() => window.velmora.log);
    check(log.some((line) => line.startsWith("Built ")), "td: a tower built by a dispatched tap",
      log.filter((line) => line.startsWith("Built ")).join(", ") || "nothing built");
  });
}

await browser.close();
server.kill();

// Figures: the download of the player (compressed as a server would send it) and of each game.
const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
const mb = (bytes) => (bytes / 1048576).toFixed(2) + " MB";
const player = gz("velmora-play.wasm") + gz("velmora-play.js");
check(player < 10 * 1048576, "the player is under 10 MB compressed", mb(player));
for (const game of games) console.log(`size  ${game}: ${mb(gz(game + ".data"))} compressed`);
console.log(`size  fonts: ${mb(gz("fonts.data"))} compressed`);
for (const s of summaries) {
  console.log(`time  ${s.game}: ${s.recording} played headless in ${s.ms.toFixed(0)} ms in the ` +
    `browser, ${s.nativeMs.toFixed(0)} ms natively (the whole process)`);
}
for (const t of timings) {
  console.log(`time  ${t.game}: first frame ${t.first.toFixed(0)} ms after the page began to ` +
    `load, median frame ${t.median.toFixed(1)} ms`);
}
if (drawn) {
  console.log(`time  rpg arena.input drawn in the window: each frame's work median ` +
    `${drawn.work.toFixed(1)} ms (mean ${drawn.workMean.toFixed(1)}), between frames median ` +
    `${drawn.interval.toFixed(1)} ms (mean ${drawn.intervalMean.toFixed(1)})`);
}
const slowest = Math.max(...timings.map((t) => t.first));
check(timings.length > 0 && slowest < 2000, "every first frame within 2 s", `${slowest.toFixed(0)} ms`);
fs.writeFileSync(path.join(out, "figures.json"), JSON.stringify({ summaries, timings, drawn, player }, null, 1));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
