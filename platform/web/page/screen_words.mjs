// SPDX-License-Identifier: GPL-3.0-or-later
// The screen in words, for those who cannot see it: the program tells the page what its screen
// shows (tastmod.screenState, never on a blink); the canvas's label says it, starting with the
// screen's name, and a polite live region announces each change.
import { menuPages } from './page_list.mjs';
import { fillIn, pageTexts } from './page_texts.mjs';

// The state before the program's first word.
export const startingState = { kind: 'starting', page: '', signal: '', bit: 0, bitsA: '', bitsB: '' };

// "FSK-Seite" for the page named fsk (in the language of `texts`): its label.
export function pageTitle(name, texts = pageTexts.de) {
    const page = menuPages.find((p) => p.name === name);
    return fillIn(texts.words.page, { page: page ? page.label : name.toUpperCase() });
}

// What the screen shows, in the language of `texts` (German unless told).
export function describe(state, texts = pageTexts.de) {
    const words = texts.words;
    switch (state.kind) {
    case 'menu':
    case 'colours':
    case 'exit':
    case 'notes':
    case 'ended':
        return words[state.kind];
    case 'bit':
    case 'finished':
        return fillIn(words[state.kind], { ...state, page: pageTitle(state.page, texts) });
    default:
        return words.starting;
    }
}

// The canvas's label and the live region follow the state; the region speaks only on a change.
export function installScreenWords({ document, tastmod, view, onState, texts = pageTexts.de }) {
    const region = document.getElementById('announce');
    let said = '';
    const show = (state) => {
        const words = describe(state, texts);
        view.setAttribute('aria-label', words);
        if (words !== said) {
            said = words;
            region.textContent = words;
        }
        onState(state);
    };
    view.setAttribute('aria-label', describe(startingState, texts));
    tastmod.screenState = show;
    return show;
}
