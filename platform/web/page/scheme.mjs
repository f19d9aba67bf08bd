// SPDX-License-Identifier: GPL-3.0-or-later
// The colour scheme the program starts in: the address's (?scheme=print, the names `figure`
// takes), else the one last chosen in the colour menu, else the program's first. The program
// checks the name; one it does not know is ignored with one warning on the console. A choice in
// the colour menu is remembered for the next visit; a name in the address applies to this visit.
import { askedFor } from './settings.mjs';

export function installScheme({ window, tastmod, settings }) {
    const asked = askedFor(window.location.search, 'scheme', settings.get('scheme'));
    tastmod.scheme = asked.text;
    tastmod.schemeTaken = (accepted) => {
        if (accepted)
            return;
        window.console.warn(`Tastmod: the colour scheme ${JSON.stringify(asked.text)} is unknown and was ignored`);
        if (!asked.fromAddress)
            settings.forget('scheme');
    };
    tastmod.schemeChosen = (accepted, name) => settings.set('scheme', name);
}
