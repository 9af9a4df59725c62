// Riposte replay: a fight frame by frame from the records `riposte duel --html` embeds.
// The records are the lines `--json --hash` prints (the "duel" header, combat events, hashes)
// with one "pose" record per frame. Plain script, no framework: the arena is a canvas redrawn
// per frame, the timeline an SVG whose markers carry their record for hovering and for tests.
"use strict";

(function () {
  const records = document.getElementById("replay-data").textContent.trim().split("\n")
    .filter((line) => line.length > 0).map((line) => JSON.parse(line));
  const header = records.find((r) => r.kind === "duel") || { fighters: [], rate: 60, frames: 0 };
  const poses = records.filter((r) => r.kind === "pose");
  const NOT_EVENTS = new Set(["duel", "pose", "hash", "final-hash"]);
  const events = records.filter((r) => !NOT_EVENTS.has(r.kind));
  const fighterNames = header.fighters;
  const fighterIndex = new Map(fighterNames.map((name, index) => [name, index]));
  const firstFrame = poses.length ? poses[0].frame : 0;
  const lastFrame = poses.length ? poses[poses.length - 1].frame : 0;
  const poseByFrame = new Map(poses.map((p) => [p.frame, p]));
  const eventsByFrame = new Map();
  for (const e of events) {
    if (!eventsByFrame.has(e.frame)) eventsByFrame.set(e.frame, []);
    eventsByFrame.get(e.frame).push(e);
  }

  const PHASE_COLOURS = {
    None: "#6b7280", Anticipation: "#e8b339", Strike: "#e5484d", Recovery: "#3e8ed0",
  };
  const REACTION_COLOUR = "#a46fd6";
  const OUTCOME_COLOURS = {
    hit: "#e5484d", block: "#4fb477", parry: "#9be0f5", break: "#e07b39",
    dodge: "#8a919c", invincible: "#8a919c",
  };

  const state = { frame: firstFrame, playing: false, speed: 1, carry: 0, last: 0 };

  // ---- Arena (canvas) ------------------------------------------------------------------------
  const canvas = document.getElementById("arena");
  const context = canvas.getContext("2d");
  const bounds = arenaBounds();

  // World x to the right, world z upwards; the whole fight fits with a margin.
  function arenaBounds() {
    let minX = Infinity, maxX = -Infinity, minZ = Infinity, maxZ = -Infinity;
    const take = (x, z) => {
      minX = Math.min(minX, x); maxX = Math.max(maxX, x);
      minZ = Math.min(minZ, z); maxZ = Math.max(maxZ, z);
    };
    for (const p of poses) {
      for (const f of p.fighters) take(f.x, f.z);
      for (const s of p.strikers) take(s.x, s.z);
    }
    if (!isFinite(minX)) { minX = -1; maxX = 1; minZ = -1; maxZ = 1; }
    const margin = 1;
    return { minX: minX - margin, maxX: maxX + margin, minZ: minZ - margin, maxZ: maxZ + margin };
  }

  // Pixels kept free at the right edge for the names drawn right of the rightmost fighters.
  const NAME_ROOM = 90;
  function toCanvas(x, z) {
    const scale = Math.min((canvas.width - NAME_ROOM) / (bounds.maxX - bounds.minX),
                           canvas.height / (bounds.maxZ - bounds.minZ));
    const offsetX = (canvas.width - NAME_ROOM - (bounds.maxX - bounds.minX) * scale) / 2;
    const offsetY = (canvas.height - (bounds.maxZ - bounds.minZ) * scale) / 2;
    return [offsetX + (x - bounds.minX) * scale, canvas.height - offsetY - (z - bounds.minZ) * scale, scale];
  }

  // Per fighter, the frames spent in a reaction: from its start record to its end record (or
  // to the end of the fight), worked out once so a redraw looks them up.
  const reactionFrames = fighterNames.map(() => new Set());
  (function findReactions() {
    const since = new Map();
    const mark = (index, from, to) => { for (let f = from; f < to; ++f) reactionFrames[index].add(f); };
    for (const e of events) {
      const index = fighterIndex.get(e.characterName);
      if (index === undefined) continue;
      if (e.kind === "reaction-start" && !since.has(index)) since.set(index, e.frame);
      if (e.kind === "reaction-end" && since.has(index)) { mark(index, since.get(index), e.frame); since.delete(index); }
    }
    for (const [index, from] of since) mark(index, from, lastFrame + 1);
  })();
  const reacting = (index, frame) => reactionFrames[index].has(frame);

  // The fighters' paths over the whole fight, faint, on a layer of their own.
  const pathLayer = document.createElement("canvas");
  pathLayer.width = canvas.width;
  pathLayer.height = canvas.height;
  (function drawPaths() {
    const layer = pathLayer.getContext("2d");
    layer.strokeStyle = "#ffffff30";
    layer.lineWidth = 1;
    fighterNames.forEach((_, index) => {
      layer.beginPath();
      poses.forEach((p, i) => {
        const [x, y] = toCanvas(p.fighters[index].x, p.fighters[index].z);
        if (i === 0) layer.moveTo(x, y); else layer.lineTo(x, y);
      });
      layer.stroke();
    });
  })();

  function drawArena() {
    context.clearRect(0, 0, canvas.width, canvas.height);
    const pose = poseByFrame.get(state.frame);
    if (!pose) return;
    // The fighters' whole paths, drawn once.
    context.drawImage(pathLayer, 0, 0);
    // Trail ribbons: quads between consecutive edge segments.
    for (const trail of pose.trails) {
      context.fillStyle = "#ffffff26";
      for (let i = 1; i < trail.segments.length; ++i) {
        const [a0x, a0z, b0x, b0z] = trail.segments[i - 1];
        const [a1x, a1z, b1x, b1z] = trail.segments[i];
        context.beginPath();
        context.moveTo(...toCanvas(a0x, a0z).slice(0, 2));
        context.lineTo(...toCanvas(b0x, b0z).slice(0, 2));
        context.lineTo(...toCanvas(b1x, b1z).slice(0, 2));
        context.lineTo(...toCanvas(a1x, a1z).slice(0, 2));
        context.closePath();
        context.fill();
      }
    }
    // Striker sweeps: each shape's centre from the previous sample to this one, and the shape.
    const previous = poseByFrame.get(state.frame - 1);
    for (const s of pose.strikers) {
      const [x, y, scale] = toCanvas(s.x, s.z);
      const before = previous && previous.strikers.find((o) => o.fighter === s.fighter && o.id === s.id);
      if (before) {
        const [px, py] = toCanvas(before.x, before.z);
        context.beginPath();
        context.moveTo(px, py);
        context.lineTo(x, y);
        context.strokeStyle = "#e5484d80";
        context.lineWidth = Math.max(1, s.radius * 2 * scale);
        context.lineCap = "round";
        context.stroke();
      }
      context.beginPath();
      context.arc(x, y, Math.max(2, s.radius * scale), 0, Math.PI * 2);
      context.strokeStyle = "#e5484d";
      context.lineWidth = 1.5;
      context.stroke();
    }
    // Fighters: a disc coloured by phase (purple while reacting), a facing tick, a guard ring.
    pose.fighters.forEach((f, index) => {
      const [x, y, scale] = toCanvas(f.x, f.z);
      const radius = Math.max(6, 0.35 * scale);
      context.beginPath();
      context.arc(x, y, radius, 0, Math.PI * 2);
      context.fillStyle = reacting(index, state.frame) ? REACTION_COLOUR : PHASE_COLOURS[f.phase] || PHASE_COLOURS.None;
      context.fill();
      if (f.guard) {
        context.beginPath();
        context.arc(x, y, radius + 4, 0, Math.PI * 2);
        context.strokeStyle = "#4fb477";
        context.lineWidth = 3;
        context.stroke();
      }
      const yaw = (f.yaw * Math.PI) / 180;  // 0 faces +z (up), 90 faces +x (right)
      context.beginPath();
      context.moveTo(x, y);
      context.lineTo(x + Math.sin(yaw) * radius * 1.8, y - Math.cos(yaw) * radius * 1.8);
      context.strokeStyle = "#ffffff";
      context.lineWidth = 2;
      context.stroke();
      context.fillStyle = "#e6e8eb";
      context.font = "12px system-ui, sans-serif";
      context.fillText(fighterNames[index], x + radius + 6, y + 4);
    });
    // Contact points of this frame's strikes, with their outcome.
    for (const e of eventsByFrame.get(state.frame) || []) {
      if (e.kind !== "strike") continue;
      const [x, y] = toCanvas(e.point[0], e.point[2]);
      context.beginPath();
      context.moveTo(x - 7, y - 7); context.lineTo(x + 7, y + 7);
      context.moveTo(x + 7, y - 7); context.lineTo(x - 7, y + 7);
      context.strokeStyle = OUTCOME_COLOURS[e.outcome] || "#fff";
      context.lineWidth = 3;
      context.stroke();
      context.fillStyle = OUTCOME_COLOURS[e.outcome] || "#fff";
      context.fillText(e.outcome, x + 9, y - 9);
    }
  }

  function drawLegend() {
    const legend = document.getElementById("legend");
    const entries = Object.entries(PHASE_COLOURS).concat([["Reacting", REACTION_COLOUR], ["Guard", "#4fb477"]]);
    for (const [name, colour] of entries) {
      const span = document.createElement("span");
      span.textContent = name;
      span.style.setProperty("--swatch", colour);
      legend.appendChild(span);
    }
  }

  // ---- Timeline (SVG) ------------------------------------------------------------------------
  const SVG = "http://www.w3.org/2000/svg";
  const svg = document.getElementById("timeline");
  const LANE = 46, NAME_WIDTH = 90, TOP = 18;
  const frameCount = Math.max(1, lastFrame - firstFrame + 1);
  const pixelsPerFrame = Math.max(0.25, Math.min(6, 1400 / frameCount));
  const width = NAME_WIDTH + frameCount * pixelsPerFrame + 20;
  const frameX = (frame) => NAME_WIDTH + (frame - firstFrame) * pixelsPerFrame;
  let playhead = null;

  function element(name, attributes, parent) {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    (parent || svg).appendChild(node);
    return node;
  }

  function span(lane, from, to, className, record, row) {
    const node = element("rect", {
      x: frameX(from), y: TOP + lane * LANE + row, width: Math.max(1, (to - from) * pixelsPerFrame),
      height: row === 0 ? 14 : 6, class: className,
    });
    if (record) attachRecord(node, record);
    return node;
  }

  function marker(lane, record, className, row) {
    const x = frameX(record.frame);
    const y = TOP + lane * LANE + row;
    const node = element("path", { d: `M${x} ${y} l4 6 l-4 6 l-4 -6 z`, class: `marker ${className}` });
    attachRecord(node, record);
    return node;
  }

  function attachRecord(node, record) {
    node.dataset.frame = record.frame;
    node.dataset.kind = record.kind;
    if (record.outcome) node.dataset.outcome = record.outcome;
    node.recordData = record;
  }

  function drawTimeline() {
    svg.setAttribute("width", width);
    svg.setAttribute("height", TOP + fighterNames.length * LANE + 10);
    // A line every second; labels 1, 2, 5, ... seconds apart, as far as they need to be not
    // to overlap on a long fight.
    const step = Math.max(1, Math.round(header.rate || 60));
    const labelEvery = [1, 2, 5, 10, 15, 30, 60].find((s) => s * step * pixelsPerFrame >= 36) || 60;
    for (let frame = firstFrame; frame <= lastFrame; frame += step) {
      const x = frameX(frame);
      const second = Math.round((frame - firstFrame) / step);
      element("line", { x1: x, x2: x, y1: 12, y2: TOP + fighterNames.length * LANE, stroke: "#2a2e36" });
      if (second % labelEvery === 0) element("text", { x: x + 2, y: 10 }).textContent = `${second} s`;
    }
    fighterNames.forEach((name, lane) => {
      element("text", { x: 4, y: TOP + lane * LANE + 12, class: "lane-name" }).textContent = name;
    });
    const open = new Map();  // per lane and kind: the record that opened a span
    const key = (lane, kind) => `${lane}:${kind}`;
    const close = (lane, kind, frame, className, row) => {
      const start = open.get(key(lane, kind));
      if (start) span(lane, start.frame, frame, className, start, row);
      open.delete(key(lane, kind));
    };
    for (const e of events) {
      const lane = fighterIndex.get(e.characterName);
      if (lane === undefined) continue;
      switch (e.kind) {
        case "phase-change":
          if (e.from !== "None") close(lane, "phase", e.frame, `bar ${e.from}`, 0);
          if (e.to !== "None") open.set(key(lane, "phase"), Object.assign({}, e, { phase: e.to }));
          break;
        case "reaction-start": open.set(key(lane, "reaction"), e); break;
        case "reaction-end": close(lane, "reaction", e.frame, "span reaction", 16); break;
        case "guard-raise": open.set(key(lane, "guard"), e); break;
        case "guard-lower": close(lane, "guard", e.frame, "span guard", 24); break;
        case "charge-hold": open.set(key(lane, "charge"), e); break;
        case "charge-release": close(lane, "charge", e.frame, "span charge", 24); break;
        default: break;
      }
    }
    for (const [k, start] of open) {
      const lane = Number(k.split(":")[0]);
      const kind = k.split(":")[1];
      const classes = { phase: `bar ${start.phase}`, reaction: "span reaction", guard: "span guard", charge: "span charge" };
      const rows = { phase: 0, reaction: 16, guard: 24, charge: 24 };
      span(lane, start.frame, lastFrame + 1, classes[kind], start, rows[kind]);
    }
    // Cancel windows: frames where the pose says the playing skill may be cancelled.
    fighterNames.forEach((_, lane) => {
      let from = null;
      for (const p of poses) {
        const can = p.fighters[lane].canCancel;
        if (can && from === null) from = p.frame;
        if (!can && from !== null) { span(lane, from, p.frame, "window cancel", null, 0); from = null; }
      }
      if (from !== null) span(lane, from, lastFrame + 1, "window cancel", null, 0);
    });
    // Presses, cancels and strikes on top.
    for (const e of events) {
      const lane = fighterIndex.get(e.characterName);
      if (lane === undefined) continue;
      if (e.kind === "press") marker(lane, e, e.outcome === "matched" ? "press" : "press missed", 30);
      if (e.kind === "cancel") marker(lane, e, "cancel", 30);
      if (e.kind === "strike") marker(lane, e, `strike ${e.outcome}`, 30);
    }
    playhead = element("line", { class: "playhead", y1: 12, y2: TOP + fighterNames.length * LANE });
    svg.addEventListener("click", (event) => {
      const bounds = svg.getBoundingClientRect();
      const frame = Math.round((event.clientX - bounds.left - NAME_WIDTH) / pixelsPerFrame) + firstFrame;
      seek(frame);
    });
  }

  // ---- Hover ---------------------------------------------------------------------------------
  const tooltip = document.getElementById("tooltip");
  function describe(record) {
    const lines = [record.line || record.kind];
    if (record.kind === "strike") {
      lines.push(`poise ${record.poiseBefore} → ${record.poiseAfter}`);
      lines.push(`defence ${record.defenceBefore} → ${record.defenceAfter}`);
    }
    const details = Object.entries(record).filter(([k]) => k !== "line")
      .map(([k, v]) => `${k}: ${JSON.stringify(v)}`);
    return lines.concat([""], details).join("\n");
  }
  svg.addEventListener("mousemove", (event) => {
    const record = event.target.recordData;
    if (!record) { tooltip.hidden = true; return; }
    tooltip.textContent = describe(record);
    tooltip.hidden = false;
    tooltip.style.left = `${event.clientX + 14}px`;
    tooltip.style.top = `${event.clientY + 14}px`;
  });
  svg.addEventListener("mouseleave", () => { tooltip.hidden = true; });

  // ---- Panels and controls -------------------------------------------------------------------
  const scrub = document.getElementById("scrub");
  const playButton = document.getElementById("play");
  const frameLabel = document.getElementById("frame-label");
  const frameEvents = document.getElementById("frame-events");
  const fighterRows = document.querySelector("#fighters tbody");

  function showPanels() {
    frameEvents.replaceChildren();
    const now = eventsByFrame.get(state.frame) || [];
    if (!now.length) {
      const item = document.createElement("li");
      item.className = "empty";
      item.textContent = "no event this frame";
      frameEvents.appendChild(item);
    }
    for (const e of now) {
      const item = document.createElement("li");
      item.textContent = e.line || e.kind;
      item.dataset.kind = e.kind;
      if (e.outcome) item.dataset.outcome = e.outcome;
      frameEvents.appendChild(item);
    }
    fighterRows.replaceChildren();
    const pose = poseByFrame.get(state.frame);
    if (pose) {
      pose.fighters.forEach((f, index) => {
        const row = document.createElement("tr");
        for (const value of [fighterNames[index], f.phase, f.skill || "–", f.poise.toFixed(2), f.defence.toFixed(2)]) {
          const cell = document.createElement("td");
          cell.textContent = value;
          row.appendChild(cell);
        }
        fighterRows.appendChild(row);
      });
    }
    const time = pose ? pose.time.toFixed(3) : "0.000";
    frameLabel.textContent = `frame ${state.frame} · ${time} s`;
    scrub.value = state.frame;
    const x = frameX(state.frame);
    playhead.setAttribute("x1", x);
    playhead.setAttribute("x2", x);
  }

  function seek(frame) {
    state.frame = Math.min(lastFrame, Math.max(firstFrame, Math.round(frame)));
    drawArena();
    showPanels();
  }

  function setPlaying(playing) {
    state.playing = playing && state.frame < lastFrame;
    playButton.textContent = state.playing ? "Pause" : "Play";
    if (state.playing) { state.last = performance.now(); state.carry = 0; requestAnimationFrame(tick); }
  }

  // Plays at the fight's own rate times the speed, whatever the display's refresh rate.
  function tick(now) {
    if (!state.playing) return;
    state.carry += ((now - state.last) / 1000) * (header.rate || 60) * state.speed;
    state.last = now;
    const whole = Math.floor(state.carry);
    if (whole > 0) {
      state.carry -= whole;
      seek(state.frame + whole);
    }
    if (state.frame >= lastFrame) { setPlaying(false); return; }
    requestAnimationFrame(tick);
  }

  scrub.min = firstFrame;
  scrub.max = lastFrame;
  scrub.addEventListener("input", () => seek(Number(scrub.value)));
  playButton.addEventListener("click", () => setPlaying(!state.playing));
  document.getElementById("step-back").addEventListener("click", () => { setPlaying(false); seek(state.frame - 1); });
  document.getElementById("step-forward").addEventListener("click", () => { setPlaying(false); seek(state.frame + 1); });
  const speed = document.getElementById("speed");
  const speedValue = document.getElementById("speed-value");
  speed.addEventListener("input", () => {
    state.speed = Number(speed.value);
    speedValue.textContent = `${state.speed.toFixed(1)}×`;
  });
  document.addEventListener("keydown", (event) => {
    if (event.key === " ") { event.preventDefault(); setPlaying(!state.playing); }
    if (event.key === "ArrowRight") { setPlaying(false); seek(state.frame + 1); }
    if (event.key === "ArrowLeft") { setPlaying(false); seek(state.frame - 1); }
  });

  document.getElementById("title").textContent = header.scenario || "Replay";
  drawLegend();
  drawTimeline();
  seek(firstFrame);
  // For scripts driving the page (the browser test): where the replay stands.
  window.riposteReplay = { seek, frame: () => state.frame, firstFrame, lastFrame };
})();
