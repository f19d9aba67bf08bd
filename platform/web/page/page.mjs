// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: the interface to the program (Module.tastmod), the settings, the picture and
// its layout, the key bar, the pace and the sound, each a module of its own. make_page.py puts
// them into the one page; this one runs first, while the page loads, and makes the Module object
// the program's JavaScript starts from.
import { makeInterface } from './interface.mjs';
import { installKeyBar, makeKeyButtons } from './keys.mjs';
import { installScreen } from './layout.mjs';
import { installPace } from './pace.mjs';
import { installSaving } from './picture_file.mjs';
import { installScheme } from './scheme.mjs';
import { browserStorage, openSettings } from './settings.mjs';
import { installSound, wakeSoundAfterTap } from './sound.mjs';

export function startPage(window, startSize) {
    const document = window.document;
    const tastmod = makeInterface();
    const module = { tastmod };
    const settings = openSettings(browserStorage(window));
    const keybar = document.getElementById('keybar');
    makeKeyButtons(document, keybar);
    const screen = installScreen({ document, window, module, tastmod, settings, startSize });
    installKeyBar(document, keybar, () => wakeSoundAfterTap(tastmod));
    const tools = document.getElementById('tools');
    installPace({ document, window, tastmod, settings, tools, slot: document.getElementById('sound-slot') });
    installSaving({ document, window, tastmod, button: document.getElementById('save') });
    installScheme({ window, tastmod, settings });
    installSound({ document, window, tastmod, settings, onFirstKey: screen.refit });
    tastmod.ended = () => {
        const hint = document.getElementById('keys');
        hint.textContent = 'Tastmod ist beendet. Neu starten: die Seite neu laden (F5).';
        hint.classList.add('ended');
    };
    // The WebAssembly was compiled while the rest of the page came in; the program's JavaScript
    // asks for the instance here.
    module.instantiateWasm = (imports, receive) => {
        module.compiledWasm.then((compiled) =>
            window.WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)))
            .catch((error) => window.console.error('Tastmod: the program could not be started: ' + error));
        return {};
    };
    return module;
}
