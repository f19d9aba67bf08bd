// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout and its picture. The key bar (and the help beside the controls) sits below
// the picture when the page is upright, beside it when it is across. The program draws its
// 640 x 480 screen into a canvas of its own (Module.canvas) and calls tastmod.present with the
// rows that changed. The page shows it in #screen, sized in device pixels to the rectangle the
// program fits into the stage (tastmod.fit), sharply: enlarged by the whole factor at or just
// above that size with nearest neighbour, then drawn to the exact size with smoothing (at a whole
// factor nearest neighbour alone); see paint.

// Where things go in a window of `size` CSS pixels, with or without the key bar: across or
// upright, the side column's width across (0 upright), the stage's width across (0 upright: the
// layout gives it), and whether the side column is too narrow for the key help.
export function arrangement(size, barShown) {
    const across = size.width > size.height;
    if (!across)
        return { across, sideWidth: 0, stageWidth: 0, narrow: false };
    const room = Math.floor(size.width - size.height * 4 / 3);
    const sideWidth = barShown ? Math.max(200, Math.floor(Math.min(size.width * 0.4, room))) : Math.max(96, room);
    return { across, sideWidth, stageWidth: size.width - sideWidth, narrow: sideWidth < 260 };
}

// Whether the picture's room in a window of `size` follows from the window alone, whatever the
// side column holds: across, where the column has a width of its own. Upright the controls below
// the picture take from its height.
export function roomWithoutControls(size) {
    return arrangement(size, false).across;
}

// Where the picture of `shown` device pixels goes in a stage of `stage` device pixels, in CSS
// pixels: centred across; across also centred upright, upright at the top, right above the keys.
export function placement(stage, shown, across, ratio) {
    return {
        left: Math.floor((stage.width - shown.width) / 2) / ratio,
        top: (across ? Math.floor((stage.height - shown.height) / 2) : 0) / ratio,
        width: shown.width / ratio,
        height: shown.height / ratio,
    };
}

// Device rows [top, bottom) of a picture `height` rows high that show screen rows
// [first, end): a screen row's edge blends into the device row beyond it.
export function deviceRows(first, end, height) {
    return { top: Math.max(0, Math.floor(first * height / 480) - 1),
             bottom: Math.min(height, Math.ceil(end * height / 480) + 1) };
}

// The picture and the layout in the page. `startSize` is the window's size read while the page
// was still empty (reading it later, before the first layout, would make the browser lay out the
// whole page there and then). `onShown` runs once, after the frame with the program's first
// picture has been shown and the sharp picture has taken its place.
export function installScreen({ document, window, module, tastmod, settings, startSize, onShown = () => {} }) {
    // Until the first frame with a picture has been shown, the program draws straight into
    // #screen, which keeps the screen's 640 x 480 pixels and is enlarged by the browser (nearest
    // neighbour, see fit): the program's first picture is on the screen with one copy. After
    // that frame the program gets a canvas of its own and #screen its size in device pixels.
    const view = document.getElementById('screen'), stage = document.getElementById('stage');
    view.getContext('2d', { alpha: false });
    let source = view, windowAtStart = startSize;
    let big = null, bigFactor = 0, stageWidth = 0, dirtyFirst = 480, dirtyEnd = 0, painting = false, drawn = false,
        fitted = false, laidOut = false, sharp = false, upgrading = false;
    let shownFit = { width: 640, height: 480, factor: 1, whole: true };
    module.canvas = source;

    // Draws the rows that changed, or everything (all). While the program runs it enlarges the
    // rows itself (sharply, see platform/sharp_picture.h) and hands them back for #screen.
    // After it ended the browser does the same: enlarged by the whole factor with nearest
    // neighbour in a canvas of that size, then drawn to the exact size with smoothing, through a
    // clip (one and the same transform every time, so a band is the same as the whole picture
    // there). Nothing is drawn before the program's first picture, nor before the picture has its
    // size, nor while the program draws into #screen itself.
    function paint(all) {
        painting = false;
        if (!drawn || !fitted || !sharp) {
            dirtyFirst = 480;
            dirtyEnd = 0;
            return;
        }
        const w = view.width, h = view.height, k = shownFit.factor, whole = shownFit.whole;
        if (all || (!tastmod.enlarge && k > 1 && !whole && bigFactor !== k)) {
            dirtyFirst = 0;
            dirtyEnd = 480;
        }
        if (dirtyEnd <= dirtyFirst)
            return;
        const { top, bottom } = deviceRows(dirtyFirst, dirtyEnd, h);
        if (tastmod.enlarge) {
            tastmod.enlarge(w, h, top, bottom - top);
        } else {
            const ctx = view.getContext('2d', { alpha: false });
            let image = source;
            if (k > 1 && !whole) {
                if (bigFactor !== k) {
                    big = document.createElement('canvas');
                    big.width = 640 * k;
                    big.height = 480 * k;
                    bigFactor = k;
                }
                const bctx = big.getContext('2d', { alpha: false });
                bctx.imageSmoothingEnabled = false;
                bctx.drawImage(source, 0, dirtyFirst, 640, dirtyEnd - dirtyFirst,
                               0, dirtyFirst * k, 640 * k, (dirtyEnd - dirtyFirst) * k);
                image = big;
            }
            ctx.save();
            ctx.beginPath();
            ctx.rect(0, top, w, bottom - top);
            ctx.clip();
            ctx.imageSmoothingEnabled = !whole;
            ctx.imageSmoothingQuality = 'low';
            ctx.drawImage(image, 0, 0, w, h);
            ctx.restore();
        }
        dirtyFirst = 480;
        dirtyEnd = 0;
    }
    // The program's first picture is shown at once when the picture has its size already or gets
    // it without a layout (else the first fit shows it); later ones wait for the next animation
    // frame, so a burst of changes costs one drawing.
    tastmod.present = (first, count) => {
        dirtyFirst = Math.min(dirtyFirst, first);
        dirtyEnd = Math.max(dirtyEnd, first + count);
        if (!drawn) {
            drawn = true;
            // A layout may have fitted the picture already, before the program had drawn
            // anything; the program has drawn into #screen itself, so only the sharp picture is
            // left to ask for. A layout before the program could not fit it: that is done now.
            if (fitted)
                sharpenSoon();
            else
                fit(!laidOut);
        } else if (!painting) {
            painting = true;
            window.requestAnimationFrame(() => paint(false));
        }
    };
    tastmod.showEnlarged = (image, top) => {
        view.getContext('2d', { alpha: false }).putImageData(image, 0, top);
    };

    const keybar = document.getElementById('keybar'), toggle = document.getElementById('bar-toggle');
    const side = document.getElementById('side');
    const coarse = window.matchMedia('(pointer: coarse)');
    const barShown = () => {
        const wanted = settings.get('keybar');
        return wanted === undefined ? coarse.matches : wanted;
    };
    // The arrangement follows the window's size; the picture's size follows the room that leaves.
    function arrange(size) {
        const shown = barShown(), where = arrangement(size, shown);
        document.body.classList.toggle('landscape', where.across);
        document.body.classList.toggle('bar', shown);
        keybar.hidden = !shown;
        toggle.setAttribute('aria-pressed', String(shown));
        side.style.width = where.across ? where.sideWidth + 'px' : '';
        stageWidth = where.stageWidth;
        // The key help fits only a wide side column; the screens name their keys themselves.
        document.body.classList.toggle('narrow', where.narrow);
        document.getElementById('turn').hidden = where.across || !coarse.matches;
        return where.across;
    }
    // Across, the stage is what the side column leaves of the window, known without a layout, so
    // the program's first picture is shown as soon as it is drawn (early), sized by the window as
    // it was at the start; upright its height depends on how the key help wraps, and the first
    // layout fits it. The rectangle is the program's (tastmod.fit); before the program is there
    // the page is only arranged.
    function fit(early) {
        const size = early && windowAtStart || { width: window.innerWidth, height: window.innerHeight };
        const across = arrange(size);
        if (early && !across)
            return;
        if (!tastmod.fit)
            return;
        const ratio = window.devicePixelRatio || 1;
        // The stage's own size, not rounded to CSS pixels (upright it is the width's 3/4).
        const box = early ? null : stage.getBoundingClientRect();
        const room = { width: Math.floor((early ? stageWidth : box.width) * ratio),
                       height: Math.floor((early ? size.height : box.height) * ratio) };
        shownFit = tastmod.fit(room.width, room.height);
        if (drawn)
            sharpenSoon();
        const w = sharp ? shownFit.width : 640, h = sharp ? shownFit.height : 480;
        // A canvas loses its picture when its size is set, even to the size it has.
        const resized = view.width !== w || view.height !== h;
        if (resized) {
            view.width = w;
            view.height = h;
        }
        const place = placement(room, shownFit, across, ratio);
        view.style.width = place.width + 'px';
        view.style.height = place.height + 'px';
        view.style.left = place.left + 'px';
        view.style.top = place.top + 'px';
        if (resized || !fitted) {
            fitted = true;
            paint(true);
        }
    }
    // Once the frame with the first picture is on the screen (the frame after it has begun), the
    // program moves to a canvas of its own, shows its picture there again, and #screen takes its
    // size in device pixels and the sharp picture.
    function sharpenSoon() {
        if (sharp || upgrading)
            return;
        upgrading = true;
        window.requestAnimationFrame(() => {
            setTimeout(() => {
                const own = document.createElement('canvas');
                own.width = 640;
                own.height = 480;
                if (!tastmod.showAgain)
                    own.getContext('2d').drawImage(view, 0, 0);
                source = module.canvas = own;
                sharp = true;
                if (tastmod.showAgain)
                    tastmod.showAgain();
                fit(false);
                setTimeout(onShown, 0);
            }, 0);
        });
    }
    const refit = () => {
        windowAtStart = null;
        fit(false);
    };
    window.addEventListener('resize', refit);
    // Older Safari has only the old name for it.
    if (coarse.addEventListener)
        coarse.addEventListener('change', refit);
    else if (coarse.addListener)
        coarse.addListener(refit);
    toggle.addEventListener('click', () => {
        settings.set('keybar', !barShown());
        fit(false);
    });
    // The picture is fitted after each layout that changed the room it has, the first one too,
    // instead of forcing a layout while the page loads (the window's size does that).
    new window.ResizeObserver(() => {
        laidOut = true;
        fit(false);
    }).observe(stage);
    return { refit: () => fit(false), picture: () => source };
}
