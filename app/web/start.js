// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's start, run before the window's script: it checks what the window
// needs and, until the window stands, turns every failure into a message in
// the page, since the error box is the window's own and does not exist yet.
// Written for old engines too (no let, no arrow functions): it is what such
// an engine must still run to say what it lacks. The build fills in the
// table's texts (app/web/page_files).
(function () {
    'use strict';

    var started = false;
    var failed = false;

    // The smallest module that uses what the window's WebAssembly uses beyond
    // its first version: a vector constant.
    var simd = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 22, 1, 20, 0,
                253, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11];

    // What the window needs of the browser, the list its utavorlin.h names.
    function lacking() {
        var lacks = [];
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
            lacks.push('WebAssembly');
        } else {
            if (!WebAssembly.validate(new Uint8Array(simd)))
                lacks.push('WebAssembly SIMD');
        }
        if (typeof ResizeObserver !== 'function')
            lacks.push('ResizeObserver');
        if (typeof window.matchMedia !== 'function')
            lacks.push('matchMedia');
        if (typeof Promise !== 'function')
            lacks.push('Promise');
        // The WebAssembly comes gzipped inside the window's script.
        if (typeof DecompressionStream !== 'function')
            lacks.push('DecompressionStream');
        // The step buttons, held, step again and again.
        if (typeof PointerEvent !== 'function')
            lacks.push('PointerEvent');
        return lacks;
    }

    function paragraph(parent, text, className) {
        var p = document.createElement('p');
        p.textContent = text;
        if (className)
            p.className = className;
        parent.appendChild(p);
    }

    var currentBrowser = '@StartFailure.currentBrowser@';

    function naming(text, what) {
        return text.split('%1').join(what);
    }

    // The panel's frame the page shows while its script loads; the window
    // takes it away when it stands.
    function endLoading() {
        var loading = document.getElementById('loading');
        if (loading)
            loading.parentNode.removeChild(loading);
    }

    function show(cause, advice, detail) {
        var box = document.createElement('section');
        box.id = 'start-failure';
        box.setAttribute('role', 'alert');
        var heading = document.createElement('h1');
        heading.textContent = '@StartFailure.heading@';
        box.appendChild(heading);
        paragraph(box, cause);
        paragraph(box, advice);
        if (detail)
            paragraph(box, '@StartFailure.detail@' + detail, 'detail');
        // What the window built before it failed is not a window to use.
        document.body.className += ' start-failed';
        endLoading();
        document.body.insertBefore(box, document.body.firstChild);
    }

    function fail(cause, advice, detail) {
        if (started || failed)
            return;
        failed = true;
        if (document.body)
            show(cause, advice, detail);
        else
            document.addEventListener('DOMContentLoaded', function () { show(cause, advice, detail); });
    }

    function lacks(what) {
        fail(what, naming('@StartFailure.openElsewhere@', currentBrowser));
    }

    // An exception of the window's own code says nothing to a reader; an
    // engine's error or the runtime's reason may help whoever is asked.
    function failedWith(what) {
        var detail = what instanceof Error ? what.message : typeof what === 'string' ? what : '';
        fail('@StartFailure.failed@', naming('@StartFailure.reload@', currentBrowser), detail);
    }

    var missing = lacking();
    window.Module = {
        // Without what it needs, the window is not even tried.
        noInitialRun: missing.length > 0,
        onAbort: failedWith,
        // After main: the window stands, and its error box takes over.
        postRun: [function () { started = true; }]
    };

    // Captured, to see a script that does not load as well as one that throws.
    window.addEventListener('error', function (event) {
        var target = event.target;
        if (target && target.tagName === 'SCRIPT')
            fail(naming('@StartFailure.fileMissing@', target.getAttribute('src') || ''),
                 '@StartFailure.reloadOrUnpack@');
        else if (target === window || !target || !target.tagName)
            failedWith(event.error || event.message);
    }, true);
    window.addEventListener('unhandledrejection', function (event) { failedWith(event.reason); });

    if (missing.length > 0) {
        lacks(missing[0] === 'WebAssembly' ? '@StartFailure.noWebAssembly@' :
                  naming('@StartFailure.lacking@', missing.join(', ')));
    }
})();
