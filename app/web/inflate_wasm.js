// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Put before the runtime's own code. The WebAssembly travels inside the
// script, gzipped and then written as base64: as text alone it would
// compress badly, since base64 hides the binary's repeats from gzip. Nothing
// beside the script is fetched, so the page also opens from a folder; the
// build puts the bytes where the mark stands, which is written only once.
Module['instantiateWasm'] = function (imports, receiveInstance) {
    // Decoded by the engine where it can, else through a string of bytes.
    var decode = Uint8Array['fromBase64'] || function (base64) {
        var text = atob(base64);
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i)
            bytes[i] = text.charCodeAt(i);
        return bytes;
    };
    var packed = decode.call(Uint8Array, '@TAVORLIN_WASM_GZIP_BASE64@');
    // Streamed from memory: a blob's stream is read back from where the
    // engine keeps blobs, in Chromium 1.5 ms later.
    var binary = new Response(packed).body.pipeThrough(new DecompressionStream('gzip'));
    // Compiled while it is inflated, where the engine compiles a stream.
    var made = WebAssembly['instantiateStreaming'] ?
        WebAssembly['instantiateStreaming'](
            new Response(binary, {'headers': {'Content-Type': 'application/wasm'}}), imports) :
        new Response(binary).arrayBuffer().then(function (inflated) {
            return WebAssembly.instantiate(inflated, imports);
        });
    made.then(function (made) { receiveInstance(made['instance'], made['module']); }, abort);
    return {};
};
