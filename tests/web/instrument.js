// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Loaded by the tests' copy of index.html just before the page's own script,
// from the page's origin, so the page's Content-Security-Policy lets it run in
// every engine. The clock reads the seed given in the page's address; the
// page's tones, copies to the canvas, error boxes and errors are recorded.
'use strict';
(() => {
    const query = new URLSearchParams(location.search);
    const seed = Number(query.get('seed') ?? 1);
    // The page seeds from its steady clock, in nanoseconds, once while its
    // window is built: until the first picture is drawn, the clock reads the
    // seed (the half keeps the clock's rounding down off it).
    const now = performance.now.bind(performance);
    let started = false;
    performance.now = () => (started ? now() : (seed + 0.5) / 1e6);

    const seen = { beeps: 0, paints: 0, firstPaint: 0, boxes: 0, errors: [] };
    window.tavorlinSeen = seen;

    // Whatever the page reports or a browser blocks, in every engine: a
    // driver's own console reading is not available everywhere.
    window.addEventListener('error', (event) => seen.errors.push(`error: ${event.message}`));
    window.addEventListener('unhandledrejection', (event) => seen.errors.push(`rejection: ${event.reason}`));
    document.addEventListener('securitypolicyviolation', (event) =>
        seen.errors.push(`blocked by ${event.violatedDirective}: ${event.blockedURI}`));
    const consoleError = console.error;
    console.error = function (...args) {
        seen.errors.push(`console: ${args.join(' ')}`);
        return consoleError.apply(this, args);
    };

    // A density the driver cannot set is played here: the page reads this one.
    if (query.has('ratio')) {
        let ratio = Number(query.get('ratio'));
        Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: () => ratio });
        window.tavorlinSetRatio = (next) => {
            ratio = next;
            window.tavorlinScreenChanged();
            window.dispatchEvent(new Event('resize'));
        };
    }
    // What a move to a screen of another density tells the page: a change
    // of each density query asked for so far whose answer the move turns,
    // and of no other, as an engine reports it. A query that is not asked
    // anew hears of the first change only.
    const answer = (list) => {
        const density = /resolution:\s*([\d.]+)dppx/.exec(list.media);
        return density ? Number(density[1]) === window.devicePixelRatio : null;
    };
    const answers = new Map();
    window.tavorlinScreenChanged = () => {
        for (const [list, was] of [...answers]) {
            const now = answer(list);
            if (now === was)
                continue;
            answers.set(list, now);
            list.dispatchEvent(new Event('change'));
        }
    };
    const matchMedia = window.matchMedia;
    window.matchMedia = function (...args) {
        const list = matchMedia.apply(this, args);
        if (answer(list) !== null)
            answers.set(list, answer(list));
        return list;
    };

    const showModal = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function (...args) {
        ++seen.boxes;
        return showModal.apply(this, args);
    };
    // A paint is the canvas drawn in one go: the page fills a picture as
    // many rectangles in one call, so the fills of one task count once.
    const fillRect = CanvasRenderingContext2D.prototype.fillRect;
    let painting = false;
    CanvasRenderingContext2D.prototype.fillRect = function (...args) {
        if (!painting) {
            painting = true;
            queueMicrotask(() => {
                painting = false;
            });
            if (seen.paints++ === 0) {
                started = true;
                seen.firstPaint = now();
            }
        }
        return fillRect.apply(this, args);
    };

    // The audio graph as the page builds it: who is connected to whom, and
    // when each oscillator is started and stopped.
    const edges = new Map();
    const tones = [];
    if (typeof AudioNode !== 'undefined') {
        const connect = AudioNode.prototype.connect;
        AudioNode.prototype.connect = function (target, ...rest) {
            if (!edges.has(this))
                edges.set(this, []);
            edges.get(this).push(target);
            return connect.call(this, target, ...rest);
        };
        const start = OscillatorNode.prototype.start;
        OscillatorNode.prototype.start = function (when = 0, ...rest) {
            ++seen.beeps;
            tones.push({ node: this, start: Math.max(when, this.context.currentTime), stop: null });
            return start.call(this, when, ...rest);
        };
        const stop = OscillatorNode.prototype.stop;
        OscillatorNode.prototype.stop = function (when = 0, ...rest) {
            const tone = tones.find((t) => t.node === this);
            if (tone)
                tone.stop = Math.max(when, this.context.currentTime);
            return stop.call(this, when, ...rest);
        };
    }
    const reaches = (node, destination) => {
        const seenNodes = new Set();
        const queue = [node];
        while (queue.length) {
            const next = queue.shift();
            if (next === destination)
                return true;
            if (seenNodes.has(next))
                continue;
            seenNodes.add(next);
            queue.push(...(edges.get(next) ?? []));
        }
        return false;
    };
    // Each tone started so far: whether it reaches the speakers, and how long
    // it was to last (null: never stopped).
    window.tavorlinTones = () => tones.map((t) => ({
        heard: reaches(t.node, t.node.context.destination),
        stopped: t.stop !== null,
        seconds: String(t.stop - t.start),
        state: t.node.context.state,
    }));
})();
