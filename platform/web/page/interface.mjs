// SPDX-License-Identifier: GPL-3.0-or-later
// The meeting point of the page and the program: Module.tastmod, one object, every field of it
// declared here. The program's side of it is in web_backend.cpp and web_pace.cpp (EM_JS).

// A new interface, before the program runs: what the page offers it, and empty slots for what the
// program offers the page.
export function makeInterface() {
    return {
        // --- Set by the page, used by the program ---------------------------------------------
        // (first, count): rows [first, first + count) of Module.canvas have changed.
        present: null,
        // (ImageData, top): a band of the enlarged picture for the visible canvas.
        showEnlarged: null,
        // The mute button is pressed: no tone plays.
        muted: false,
        // The pace asked for (the address, the page's control or the settings), as text; the
        // program reads it again whenever paceGeneration has changed, and answers through
        // paceTaken.
        pace: '',
        paceGeneration: 0,
        // (accepted, name): the program's verdict on `pace`; name is the pace it now runs at.
        paceTaken: null,
        // (paces): the program's pace table, [{ name, label }], in the order of the window's key.
        offerPaces: null,
        // The colour scheme asked for by its name (the address or the settings), read at the
        // start; (accepted, name): the verdict; (true, name): a choice of the colour menu.
        scheme: '',
        schemeTaken: null,
        schemeChosen: null,
        // The language of the screens (the program's --lang): 'de' or 'en', read at the start.
        lang: '',
        // ({ pixels, palette, width, height, scale, pixelsPerMetre }): the screen to save as a
        // file, handed over after savePicture.
        pictureToSave: null,
        // (): the program has ended and its closing screen is shown.
        ended: null,

        // --- Set by the program, used by the page ---------------------------------------------
        // (width, height, first, count): device rows [first, first + count) of the picture
        // enlarged to width x height, delivered through showEnlarged. Null when it has ended.
        enlarge: null,
        // (): the whole picture shown again, onto Module.canvas.
        showAgain: null,
        // (width, height): the picture's fit in a room of that many device pixels,
        // { width, height, factor, whole }: the largest 4:3 rectangle, the whole factor at or
        // just above its size, and whether it is exactly that factor. Stays after the end.
        fit: null,
        // (sampleRate): the sound of the screen shown (on a finished page its signals, slowly) as
        // 16-bit samples at that rate, or null where there is nothing to hear. Null when it has
        // ended.
        listeningSound: null,
        // (): hands the screen shown to pictureToSave. Null when it has ended.
        savePicture: null,
        // The program's own: its wake-up call while it sleeps, and its sound.
        wake: null,
        audio: undefined,
        audioRest: 0,
        audioWaking: null,
        audioOffset: NaN,
    };
}
