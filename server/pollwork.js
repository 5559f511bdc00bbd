// The work some votes need: finds a nonce whose SHA-256 of "CHALLENGE:NONCE" starts with LEVEL zero bits,
// while the visitor reads the question. A vote sent before the answer is found goes as soon as it is.
'use strict';
(() => {
    const form = document.querySelector('form[data-qv-level]');
    const level = form ? Number(form.dataset.qvLevel) : 0;
    if (!form || !(level > 0) || !form.elements.qv_work || !form.elements.qv_nonce) {
        return;
    }
    const challenge = form.elements.qv_work.value + ':';
    const encoder = new TextEncoder();
    const subtle = globalThis.crypto && globalThis.crypto.subtle;
    let nonce = null;
    let sendWhenDone = false;

    // A refused vote brought the visitor back here with JavaScript on: the no-JavaScript sentence does not fit.
    // The page gives the sentence that does, in its own language.
    const refused = form.querySelector('.qv-note[data-qv-nojs]');
    if (refused && form.dataset.qvAgain) {
        refused.textContent = form.dataset.qvAgain;
    }

    const zeroBits = (bytes) => {
        let bits = 0;
        for (const b of bytes) {
            if (b === 0) {
                bits += 8;
                continue;
            }
            return bits + Math.clz32(b) - 24;
        }
        return bits;
    };

    // Plain SHA-256 for pages served without TLS, where browsers offer no crypto.subtle.
    const K = new Uint32Array([
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2]);
    const sha256 = (data) => {
        const length = data.length;
        const padded = new Uint8Array(((length + 72) >> 6) << 6);
        padded.set(data);
        padded[length] = 0x80;
        const view = new DataView(padded.buffer);
        view.setUint32(padded.length - 4, length * 8);
        const h = new Uint32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c,
            0x1f83d9ab, 0x5be0cd19]);
        const w = new Uint32Array(64);
        for (let off = 0; off < padded.length; off += 64) {
            for (let i = 0; i < 16; i += 1) w[i] = view.getUint32(off + i * 4);
            for (let i = 16; i < 64; i += 1) {
                const a = w[i - 15];
                const b = w[i - 2];
                const s0 = ((a >>> 7) | (a << 25)) ^ ((a >>> 18) | (a << 14)) ^ (a >>> 3);
                const s1 = ((b >>> 17) | (b << 15)) ^ ((b >>> 19) | (b << 13)) ^ (b >>> 10);
                w[i] = w[i - 16] + s0 + w[i - 7] + s1;
            }
            let [a, b, c, d, e, f, g, hh] = h;
            for (let i = 0; i < 64; i += 1) {
                const t1 = hh + (((e >>> 6) | (e << 26)) ^ ((e >>> 11) | (e << 21)) ^ ((e >>> 25) | (e << 7)))
                    + ((e & f) ^ (~e & g)) + K[i] + w[i];
                const t2 = (((a >>> 2) | (a << 30)) ^ ((a >>> 13) | (a << 19)) ^ ((a >>> 22) | (a << 10)))
                    + ((a & b) ^ (a & c) ^ (b & c));
                hh = g; g = f; f = e; e = (d + t1) | 0; d = c; c = b; b = a; a = (t1 + t2) | 0;
            }
            h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
        }
        const out = new Uint8Array(32);
        const outView = new DataView(out.buffer);
        h.forEach((v, i) => outView.setUint32(i * 4, v));
        return out;
    };

    // Batches of digests in flight at once: one promise each is cheap, one round trip per batch is not.
    async function solve() {
        const batch = 256;
        for (let start = 0; ; start += batch) {
            const candidates = [];
            for (let n = start; n < start + batch; n += 1) candidates.push(n.toString(36));
            const digests = subtle
                ? await Promise.all(candidates.map((c) => subtle.digest('SHA-256', encoder.encode(challenge + c))))
                : candidates.map((c) => sha256(encoder.encode(challenge + c)));
            for (let i = 0; i < batch; i += 1) {
                if (zeroBits(new Uint8Array(digests[i])) >= level) return candidates[i];
            }
            if (!subtle) await new Promise((resolve) => setTimeout(resolve, 0));
        }
    }

    form.addEventListener('submit', (event) => {
        if (nonce === null) {
            event.preventDefault();
            sendWhenDone = true;
            const button = form.querySelector('button[type="submit"]');
            if (button) button.disabled = true;
        }
    });
    const started = performance.now();
    solve().then((found) => {
        nonce = found;
        form.elements.qv_nonce.value = found;
        form.dataset.qvSolvedMs = String(Math.round(performance.now() - started));
        if (sendWhenDone) form.submit();
    });
})();
