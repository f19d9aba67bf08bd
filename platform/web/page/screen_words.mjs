// SPDX-License-Identifier: GPL-3.0-or-later
// The screen in words, for those who cannot see it: the program tells the page what its screen
// shows (tastmod.screenState, never on a blink); the canvas's label says it, starting with the
// screen's name, and a polite live region announces each change.

// The state before the program's first word.
export const startingState = { kind: 'starting', page: '', signal: '', bit: 0, bitsA: '', bitsB: '' };

// "FSK-Seite" for the page named fsk.
export function pageTitle(name) {
    return `${name.toUpperCase()}-Seite`;
}

// What the screen shows, in German.
export function describe(state) {
    switch (state.kind) {
    case 'menu':
        return 'Menü von Tastmod: 1 ASK, 2 FSK, 3 QPSK, f Farben, F1 Hinweise, F2 Drucken, Enter Ende';
    case 'colours':
        return 'Farbauswahl: c weiß, Enter farbig, f schwarz, s Druck, w Druck invers';
    case 'exit':
        return 'Tastmod beenden? j ja, n nein';
    case 'notes':
        return 'Hinweise: weiter mit einer beliebigen Taste';
    case 'bit':
        return `${pageTitle(state.page)}: Bit ${state.bit} von PCM-Signal ${state.signal} wird abgefragt`;
    case 'finished':
        return `${pageTitle(state.page)}: PCM-Signal A ${state.bitsA}, PCM-Signal B ${state.bitsB}, Oszillogramme fertig`;
    case 'ended':
        return 'Tastmod ist beendet';
    default:
        return 'Tastmod startet';
    }
}

// The canvas's label and the live region follow the state; the region speaks only on a change.
export function installScreenWords({ document, tastmod, view, onState }) {
    const region = document.getElementById('announce');
    let said = '';
    const show = (state) => {
        const words = describe(state);
        view.setAttribute('aria-label', words);
        if (words !== said) {
            said = words;
            region.textContent = words;
        }
        onState(state);
    };
    view.setAttribute('aria-label', describe(startingState));
    tastmod.screenState = show;
    return show;
}
