// Plays one sample in the page: play.html?game=NAME[&scene=scenes/FILE.json][&input=FILE.input]
// [&headless=1][&frames=N]. The game's files come from NAME.data (packed by scripts/web.sh), the
// saves live in /data, kept in the browser's IndexedDB. What happened is in window.velmora: the
// summary line and exit code once the run ends, the time of the first drawn frame, frame times.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const status = document.getElementById("status");
  const state = (window.velmora = { done: false, code: null, summary: "", error: "", log: [],
                                     firstFrameMs: null, frameTimes: [] });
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

  let syncing = false, again = false;
  const persist = () => {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn("velmora: saves not kept in the browser's storage:", error);
      if (again) { again = false; persist(); }
    });
  };

  let last = null;
  window.Module = {
    canvas: document.getElementById("canvas"),
    noInitialRun: true,
    print: (line) => { state.log.push(line); console.log(line); },
    printErr: (line) => { state.log.push(line); console.warn(line); },
    persistStorage: persist,
    onFrame: () => {
      const now = performance.now();
      if (state.firstFrameMs === null) {
        state.firstFrameMs = now;
        show("");
      } else if (state.frameTimes.length < 10000) {
        state.frameTimes.push(now - last);
      }
      last = now;
    },
    onSummary: (code, summary, error) => {
      Object.assign(state, { done: true, code: code, summary: summary, error: error });
      if (code !== 0 || !args.includes("--headless")) show(error || summary);
    },
    preRun: [() => {
      FS.mkdir("/data");
      FS.mount(IDBFS, {}, "/data");
      addRunDependency("velmora-storage");
      FS.syncfs(true, (error) => {
        if (error) console.warn("velmora: the browser's storage could not be read:", error);
        removeRunDependency("velmora-storage");
      });
    }],
    onRuntimeInitialized: () => {
      show(args.includes("--headless") ? "Playing " + (input || "") + "…" : "");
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
