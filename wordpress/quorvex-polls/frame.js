// Fits each Quorvex poll frame to the height its poll page posts. A message counts only when it comes from
// that very frame and from the origin of the scripts the owner set.
(function () {
    'use strict';
    // Where the page's styles size frames by their border box, its padding and border come on top of the poll.
    function boxExtra(frame) {
        var s = window.getComputedStyle(frame);
        return s.boxSizing !== 'border-box' ? 0 : parseFloat(s.paddingTop) + parseFloat(s.paddingBottom)
            + parseFloat(s.borderTopWidth) + parseFloat(s.borderBottomWidth);
    }
    window.addEventListener('message', function (event) {
        var data = event.data;
        if (!data || data.type !== 'quorvex-height') {
            return;
        }
        var frames = document.querySelectorAll('iframe.quorvex-poll');
        for (var i = 0; i < frames.length; i++) {
            var frame = frames[i];
            if (frame.contentWindow !== event.source || event.origin !== frame.getAttribute('data-quorvex-origin')) {
                continue;
            }
            var height = Number(data.height);
            if (height > 0 && height < 100000) {
                frame.style.height = Math.ceil(height + boxExtra(frame)) + 'px';
            }
            return;
        }
    });
    // A frame that loaded before this script heard nothing of it: ask each for its height once more.
    var frames = document.querySelectorAll('iframe.quorvex-poll');
    for (var i = 0; i < frames.length; i++) {
        var origin = frames[i].getAttribute('data-quorvex-origin');
        if (origin && frames[i].contentWindow) {
            frames[i].contentWindow.postMessage({ type: 'quorvex-height-request' }, origin);
        }
    }
})();
