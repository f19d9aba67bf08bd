// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: the interface to the program (Module.tastmod), the settings, the picture and
// its layout, the key bar, the pace and the sound, each a module of its own. make_page.py puts
// them into the one page; this one runs first, while the page loads, and makes the Module object
// the program's JavaScript starts from.
import { makeInterface } from './interface.mjs';
import { installKeyBar, makeKeyButtons } from './keys.mjs';
import { installLanguageControl, showTexts, startLanguage } from './language.mjs';
import { installScreen, roomWithoutControls } from './layout.mjs';
import { installListening } from './listening.mjs';
import { installPace } from './pace.mjs';
import { installSaving } from './picture_file.mjs';
import { installScheme } from './scheme.mjs';
import { installScreenWords } from './screen_words.mjs';
import { browserStorage, openSettings } from './settings.mjs';
import { installSound, wakeSoundAfterTap } from './sound.mjs';

export function startPage(window, startSize) {
    const document = window.document;
    const tastmod = makeInterface();
    const module = { tastmod };
    const settings = openSettings(browserStorage(window));
    const language = startLanguage({ window, settings }), texts = language.texts;
    tastmod.lang = language.lang;
    showTexts(document, texts);
    // The program's first picture comes first: what the program asks for or tells at its start
    // and the page's own keys are in place before it runs (the page's key listeners come before
    // the program's, so they can keep a key from it); the controls the page makes itself wait
    // until that picture is on the screen, where they cannot move it (across), else they come
    // first.
    const later = [];
    const makeLater = roomWithoutControls(startSize) ? (make) => later.push(make) : (make) => make();
    // Tab goes from control to control, and Enter or Space on one presses it: those keys are the
    // page's, not the program's (whose keyboard listens on the window after this).
    window.addEventListener('keydown', (e) => {
        const onControl = e.target && e.target.closest && e.target.closest('#side');
        if (e.key === 'Tab' || (onControl && (e.key === 'Enter' || e.key === ' ')))
            e.stopImmediatePropagation();
    }, true);
    const screen = installScreen({ document, window, module, tastmod, settings, startSize,
                                   onShown: () => later.splice(0).forEach((make) => make()) });
    const keybar = document.getElementById('keybar');
    // The key bar follows the screen; until it is made, the screen's last state waits for it.
    let arrangeBar = null, lastKind = 'starting';
    makeLater(() => {
        makeKeyButtons(document, keybar, texts);
        arrangeBar = installKeyBar(document, keybar, () => wakeSoundAfterTap(tastmod), texts);
    });
    const tools = document.getElementById('tools');
    const slot = document.getElementById('sound-slot');
    installPace({ document, window, tastmod, settings, tools, slot, texts, later: makeLater });
    makeLater(() => installLanguageControl({ document, window, settings, tools, slot, choice: language }));
    installSaving({ document, window, tastmod, button: document.getElementById('save') });
    installScheme({ window, tastmod, settings });
    installSound({ document, window, tastmod, settings, onFirstKey: screen.refit, texts });
    installListening({ document, window, tastmod, texts, later: makeLater });
    makeLater(() => {
        if (lastKind !== 'starting')
            arrangeBar(lastKind);
    });
    const words = installScreenWords({ document, tastmod, view: document.getElementById('screen'), texts,
                                       onState: (state) => {
                                           lastKind = state.kind;
                                           if (arrangeBar)
                                               arrangeBar(state.kind);
                                       } });
    // After the end one button starts the program again, in place of the key bar.
    const restart = document.getElementById('restart');
    restart.addEventListener('click', () => window.location.reload());
    tastmod.ended = () => {
        const hint = document.getElementById('keys');
        hint.textContent = texts.ended;
        hint.classList.add('ended');
        document.body.classList.add('ended');
        restart.hidden = false;
        words({ kind: 'ended' });
    };
    // The WebAssembly was compiled while the rest of the page came in; the program's JavaScript
    // asks for the instance here. It is made at once, not by the promise of instantiate, which
    // answers in a task of its own: so the program's first run follows the page's script
    // straight away, with no frame of the browser's between.
    module.instantiateWasm = (imports, receive) => {
        module.compiledWasm.then((compiled) => receive(new window.WebAssembly.Instance(compiled, imports), compiled))
            .catch((error) => window.console.error('Tastmod: the program could not be started: ' + error));
        return {};
    };
    return module;
}
