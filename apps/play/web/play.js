// Plays one sample in the page: play.html?game=NAME[&scene=scenes/FILE.json][&input=FILE.input]
// [&headless=1][&frames=N]. The game's files come from NAME.data (packed by scripts/web.sh), the
// saves live in /data, kept in the browser's IndexedDB. What happened is in window.velmora: the
// summary line and exit code once the run ends (and runMs, the run's time from loading the game
// to its last frame), the time of the first drawn frame, the times between frames and each
// frame's own work, whether the storage is being copied (storage.busy) and how many copies were
// kept or failed. window.velmora.peek(NAME) tells where an entity of the running game stands and
// its animation state.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const status = document.getElementById("status");
  const state = (window.velmora = { done: false, code: null, summary: "", error: "", log: [],
                                     firstFrameMs: null, frameTimes: [], workTimes: [], runMs: null,
                                     storage: { busy: false, kept: 0, failed: 0 } });
  const show = (text) => { status.textContent = text; };
  const fail = (text) => { state.done = true; state.code = 2; state.error = text; show(text); };

  // Names from the address only pick among the packed games and their own files.
  const game = params.get("game") || "";
  const games = window.VELMORA_GAMES || [];
  const safe = (path) => /^[A-Za-z0-9_.\/-]+$/.test(path) && !path.split("/").includes("..");
  if (!games.includes(game)) return fail("No sample named \"" + game + "\" here.");
  const root = "/games/" + game;
  const args = [];
  const scene = params.get("scene");
  if (scene !== null) {
    if (!safe(scene)) return fail("Bad scene name.");
    args.push(root + "/" + scene);
  } else {
    args.push(root);
  }
  args.push("--data-dir", "/data");
  const input = params.get("input");
  if (input !== null) {
    if (!safe(input)) return fail("Bad recording name.");
    args.push("--input", root + "/input/" + input);
  }
  if (params.get("headless") === "1") args.push("--headless");
  const frames = params.get("frames");
  if (frames !== null) {
    if (!/^[0-9]+$/.test(frames)) return fail("Bad frame count.");
    args.push("--frames", frames);
  }
  const seed = params.get("seed");
  if (seed !== null && /^[0-9]+$/.test(seed)) args.push("--seed", seed);

  // One copy to IndexedDB at a time (one transaction: a reload sees the old files or the new
  // ones); a change made while one runs is copied right after it. A transaction the browser
  // aborts (storage full, say) never calls back through FS.syncfs, so its abort event ends the
  // copy that opened it too, or no later save would ever be kept.
  const storage = state.storage;
  let again = false, copying = null;
  const persist = () => {
    if (storage.busy) { again = true; return; }
    storage.busy = true;
    let settled = false;
    const settle = (copying = (error) => {
      if (settled) return;
      settled = true;
      if (error) {
        storage.failed++;
        console.warn("velmora: saves not kept in the browser's storage:", error);
      } else {
        storage.kept++;
      }
      storage.busy = false;
      if (again) { again = false; persist(); }
    });
    watchAborts();
    FS.syncfs(false, settle);
  };
  const watchAborts = () => {
    const db = IDBFS.dbs["/data"];  // opened by the first copy (the one at load)
    if (!db || db.velmoraWatched) return;
    db.velmoraWatched = true;
    const open = db.transaction.bind(db);
    db.transaction = (stores, mode) => {
      const transaction = open(stores, mode);
      const settle = copying;
      if (mode === "readwrite" && settle) {
        transaction.addEventListener("abort", () =>
          settle(transaction.error || new Error("the copy was aborted")));
      }
      return transaction;
    };
  };
  Object.defineProperty(state, "peek", {
    value: (name) => JSON.parse(Module.ccall("velmora_peek", "string", ["string"], [name])),
  });

  let last = null, started = null;
  window.Module = {
    canvas: document.getElementById("canvas"),
    noInitialRun: true,
    print: (line) => { state.log.push(line); console.log(line); },
    printErr: (line) => { state.log.push(line); console.warn(line); },
    persistStorage: persist,
    onFrame: (workMs) => {
      const now = performance.now();
      if (state.firstFrameMs === null) {
        state.firstFrameMs = now;
        show("");
      } else if (state.frameTimes.length < 10000) {
        state.frameTimes.push(now - last);
        state.workTimes.push(workMs);
      }
      last = now;
    },
    onSummary: (code, summary, error) => {
      Object.assign(state, { done: true, code: code, summary: summary, error: error,
                             runMs: performance.now() - started });
      if (code !== 0 || !args.includes("--headless")) show(error || summary);
    },
    preRun: [() => {
      FS.mkdir("/data");
      FS.mount(IDBFS, {}, "/data");
      addRunDependency("velmora-storage");
      FS.syncfs(true, (error) => {
        if (error) console.warn("velmora: the browser's storage could not be read:", error);
        watchAborts();
        removeRunDependency("velmora-storage");
      });
    }],
    onRuntimeInitialized: () => {
      show(args.includes("--headless") ? "Playing " + (input || "") + "…" : "");
      started = performance.now();
      Module.callMain(args);
    },
  };
  window.addEventListener("error", (e) => fail(String(e.message || e)));

  const load = (src) => new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error("cannot load " + src));
    document.body.appendChild(script);
  });
  load("fonts.data.js")
    .then(() => load(game + ".data.js"))
    .then(() => load("velmora-play.js"))
    .catch((e) => fail(e.message));
})();
