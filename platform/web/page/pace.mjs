// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pace control, a small choice beside the picture: how fast the curves grow. The pace
// asked for comes from the address (?pace=class, also ?pace=250 for 250 steps a second), else
// from the last choice made here (the settings), else it is instant. The program checks it with
// its own reader and answers: a pace it refuses is ignored with one warning on the console, and
// the control shows the pace the program runs at. The names and labels are the program's own
// table, offered when it starts. A choice made here is remembered and, when the address names a
// pace, written into the address, so reloading the page keeps it.

import { askedFor } from './settings.mjs';

// The options of the control: the program's table, and the pace the program runs at when it is
// not in the table (a number of steps), with the label the program gave it.
// With `texts` (a language's table) the labels are that language's.
export function paceOptions(table, running, texts) {
    const label = (p) => (!texts ? p.label : texts.paces[p.name] ??
                          (/^[0-9]+$/.test(p.name) ? `${p.name} ${texts.stepsPerSecond}` : p.label));
    const options = table.map((p) => ({ value: p.name, text: label(p) }));
    if (running && !table.some((p) => p.name === running.name))
        options.push({ value: running.name, text: label(running) });
    return options;
}

// The pace asked for and the program's answers are the page's from the start; the control itself
// is made by `later` (the page makes its controls once the program's first picture is shown).
export function installPace({ document, window, tastmod, settings, tools, slot, texts, later = (make) => make() }) {
    const asked = askedFor(window.location.search, 'pace', settings.get('pace'));
    let table = [], running = null, askedNow = asked.text, select = null;
    tastmod.pace = asked.text;
    tastmod.paceGeneration = 1;

    const show = () => {
        if (!select)
            return;
        select.replaceChildren(...paceOptions(table, running, texts).map((o) => {
            const option = document.createElement('option');
            option.value = o.value;
            option.textContent = o.text;
            return option;
        }));
        select.value = running ? running.name : (table[0] ? table[0].name : '');
        select.disabled = table.length === 0;
    };
    tastmod.offerPaces = (paces) => {
        table = paces;
        show();
    };
    tastmod.paceTaken = (accepted, name, label) => {
        if (!accepted) {
            window.console.warn(`Tastmod: the pace ${JSON.stringify(askedNow)} is unknown and was ignored`);
            if (!asked.fromAddress)
                settings.forget('pace');
        }
        running = { name, label };
        show();
    };
    later(() => {
        select = document.createElement('select');
        select.id = 'pace';
        select.title = texts.paceTitle;
        select.disabled = true;
        select.addEventListener('change', () => {
            askedNow = select.value;
            tastmod.pace = select.value;
            tastmod.paceGeneration++;
            settings.set('pace', select.value);
            if (asked.fromAddress) {
                const address = new URL(window.location.href);
                address.searchParams.set('pace', select.value);
                window.history.replaceState(null, '', address.href);
            }
            // The keys belong to the program again.
            select.blur();
        });
        show();
        const control = document.createElement('label');
        control.id = 'pace-control';
        control.append(texts.pace, select);
        tools.insertBefore(control, slot);
    });
}
