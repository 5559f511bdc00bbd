// Tells the page that frames the poll how tall the poll is, so that the frame fits it without a scroll bar.
// Only a height travels, so any parent may read it; the parent checks that it came from its own frame.
'use strict';
(() => {
    if (window.parent === window) {
        return;
    }
    let sent = -1;
    const send = () => {
        // The html element's own box: scrollHeight would never be less than the frame's current height.
        const height = Math.ceil(document.documentElement.getBoundingClientRect().height);
        if (height !== sent) {
            sent = height;
            window.parent.postMessage({ type: 'quorvex-height', height }, '*');
        }
    };
    send();
    if (typeof ResizeObserver === 'function') {
        new ResizeObserver(send).observe(document.documentElement);
    }
    // Images of the header or footer bar may arrive after the first layout.
    window.addEventListener('load', send);
    // A parent whose listener started after the first message asks again.
    window.addEventListener('message', (event) => {
        if (event.source === window.parent && event.data && event.data.type === 'quorvex-height-request') {
            sent = -1;
            send();
        }
    });
})();
