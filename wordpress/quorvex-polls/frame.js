// Fits each Quorvex poll frame to the height its poll page posts. A message counts only when it comes from
// that very frame and from the origin of the scripts the owner set.
(function () {
    'use strict';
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
                frame.style.height = Math.ceil(height) + 'px';
            }
            return;
        }
    });
})();
