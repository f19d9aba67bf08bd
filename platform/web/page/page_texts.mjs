// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own texts, one table per language, each with the same names: the controls, the
// hints, the key bar, the screen in words and the notices. The program draws its screens in the
// same language (tastmod.lang, its --lang). The language comes from the address (?lang=en), else
// from the last choice in the language control (the settings), else it is German; a name no
// table has is ignored with one warning on the console.
import { menuPages, pageLabels } from './page_list.mjs';
import { askedFor } from './settings.mjs';

// Texts made from the list of pages: `each` for every page, joined by `between`.
const eachPage = (each, between = ', ') => menuPages.map(each).join(between);
// The key bar's buttons of the pages, by their key, with `label` of a page (what a screen reader
// says).
const pageButtons = (label) => Object.fromEntries(menuPages.map((p) => [p.key, [p.label, label(p)]]));

const german = {
    documentLang: 'de',
    languageName: 'Deutsch',
    title: `Tastmod – die Tastmodulationen ${pageLabels(' und ')}`,
    screenLabel: 'Der Bildschirm von Tastmod, 640 x 480 Bildpunkte',
    soundHint: 'Der Ton beginnt mit der ersten Taste oder dem ersten Tippen.',
    turnHint: 'Quer gehalten wird das Bild größer.',
    keysHint: `Menü: ${eachPage((p) => p.key)} die Seiten ${eachPage((p) => p.label)} · f Farben · F1 Hinweise · F2 Drucken · ` +
              'Enter Ende \u00a0|\u00a0 Seite: 16 Bits tippen (0 oder 1), ↑ neue Signale, ' +
              'F12 Bild zum Drucken, andere Taste Menü',
    ended: 'Tastmod ist beendet.',
    barToggle: 'Tasten',
    barToggleLabel: 'Tasten auf dem Bildschirm',
    keyBarLabel: 'Tasten von Tastmod',
    restart: 'Neu starten',
    save: 'Bild speichern',
    mute: 'Ton aus',
    pace: 'Tempo',
    paceTitle: 'Wie schnell die Kurven wachsen',
    language: 'Sprache',
    languageTitle: 'Die Sprache der Seite und des Programms',
    listen: 'Hören',
    listenLabel: 'Hören: die Signale der Seite als Ton',
    listenTitle: 'Die Signale der fertigen Seite langsam hören (Alt+T)',
    // The pace control's choices by the pace's name; a number of steps a second has its unit.
    paces: { instant: 'sofort', fast: 'schnell', class: 'Unterricht', slow: 'langsam' },
    stepsPerSecond: 'Schritte/s',
    // The key bar: each button's caption and what a screen reader says, by the button's name.
    keys: {
        ...pageButtons((p) => `${p.key}: Seite ${p.label}`),
        'f': ['Farben', 'f: Farbauswahl'],
        'Enter': ['Enter', 'Eingabetaste'],
        '0': ['Bit 0', '0: ein 0-Bit'],
        'Up': ['Neue Signale', 'Pfeil nach oben: neue Signale'],
        'F12': ['Drucken', 'F12: Drucken'],
        'F1': ['Hinweise', 'F1: allgemeine Hinweise'],
        'F2': ['Ausdrucken', 'F2: Hinweise zum Ausdrucken'],
        's': ['Druck', 's: Druckfarben schwarz auf weiß'],
        'w': ['invers', 'w: Druckfarben weiß auf schwarz'],
        'c': ['Hell', 'c: Hintergrund weiß, sonst farbig'],
        'j': ['Ja', 'j: ja, beenden'],
        'n': ['Nein', 'n: nein, weiter'],
    },
    // While bits are asked, 1 is a bit.
    bitOne: ['Bit 1', '1: ein 1-Bit'],
    // The screen in words; {page} is the page's name (ASK), {bit} a bit's number, {signal} A or B,
    // {bitsA} and {bitsB} the signals' bits.
    words: {
        page: '{page}-Seite',
        menu: `Menü von Tastmod: ${eachPage((p) => `${p.key} ${p.label}`)}, f Farben, F1 Hinweise, F2 Drucken, Enter Ende`,
        colours: 'Farbauswahl: c weiß, Enter farbig, f schwarz, s Druck, w Druck invers',
        exit: 'Tastmod beenden? j ja, n nein',
        notes: 'Hinweise: weiter mit einer beliebigen Taste',
        bit: '{page}: Bit {bit} von PCM-Signal {signal} wird abgefragt',
        finished: '{page}: PCM-Signal A {bitsA}, PCM-Signal B {bitsB}, Oszillogramme fertig',
        ended: 'Tastmod ist beendet',
        starting: 'Tastmod startet',
    },
};

const english = {
    documentLang: 'en',
    languageName: 'English',
    title: `Tastmod – the keying modulations ${pageLabels(' and ')}`,
    screenLabel: 'The screen of Tastmod, 640 x 480 pixels',
    soundHint: 'The sound begins with the first key or the first tap.',
    turnHint: 'Held sideways, the picture is larger.',
    keysHint: `Menu: ${eachPage((p) => p.key)} the pages ${eachPage((p) => p.label)} · f colours · F1 notes · F2 printing · ` +
              'Enter exit \u00a0|\u00a0 Page: type 16 bits (0 or 1), ↑ new signals, ' +
              'F12 picture for printing, any other key menu',
    ended: 'Tastmod has ended.',
    barToggle: 'Keys',
    barToggleLabel: 'Keys on the screen',
    keyBarLabel: 'Keys of Tastmod',
    restart: 'Restart',
    save: 'Save picture',
    mute: 'Sound off',
    pace: 'Pace',
    paceTitle: 'How fast the curves grow',
    language: 'Language',
    languageTitle: 'The language of the page and the program',
    listen: 'Listen',
    listenLabel: 'Listen: the signals of the page as sound',
    listenTitle: 'Listen slowly to the signals of the finished page (Alt+T)',
    paces: { instant: 'instant', fast: 'fast', class: 'class', slow: 'slow' },
    stepsPerSecond: 'steps/s',
    keys: {
        ...pageButtons((p) => `${p.key}: ${p.label} page`),
        'f': ['Colours', 'f: colour menu'],
        'Enter': ['Enter', 'Enter key'],
        '0': ['Bit 0', '0: a 0 bit'],
        'Up': ['New signals', 'Up arrow: new signals'],
        'F12': ['Print', 'F12: print'],
        'F1': ['Notes', 'F1: general notes'],
        'F2': ['Print notes', 'F2: notes on printing'],
        's': ['Print col.', 's: print colours, black on white'],
        'w': ['inverse', 'w: print colours, white on black'],
        'c': ['Light', 'c: background white, otherwise in colour'],
        'j': ['Yes', 'j: yes, exit'],
        'n': ['No', 'n: no, go on'],
    },
    bitOne: ['Bit 1', '1: a 1 bit'],
    words: {
        page: '{page} page',
        menu: `Tastmod menu: ${eachPage((p) => `${p.key} ${p.label}`)}, f colours, F1 notes, F2 printing, Enter exit`,
        colours: 'Colour menu: c white, Enter in colour, f black, s print, w print inverse',
        exit: 'Exit Tastmod? j yes, n no',
        notes: 'Notes: any key goes on',
        bit: '{page}: bit {bit} of PCM signal {signal} is asked for',
        finished: '{page}: PCM signal A {bitsA}, PCM signal B {bitsB}, oscillograms done',
        ended: 'Tastmod has ended',
        starting: 'Tastmod is starting',
    },
};

// By the language's name (the program's --lang); the first is the default.
export const pageTexts = { de: german, en: english };
export const defaultLanguage = 'de';

// `text` with each {name} replaced by values[name].
export function fillIn(text, values) {
    return text.replace(/\{(\w+)\}/g, (all, name) => String(values[name] ?? all));
}

// The language asked for at the start: the address's, else the remembered one, else German.
// A name no table has is ignored (warning says so); a remembered one is then to be forgotten.
// An empty ?lang= asks for German.
export function chooseLanguage(search, remembered) {
    const asked = askedFor(search, 'lang', remembered);
    if (asked.text === '')
        return { lang: defaultLanguage, fromAddress: asked.fromAddress, warning: null };
    if (Object.hasOwn(pageTexts, asked.text))
        return { lang: asked.text, fromAddress: asked.fromAddress, warning: null };
    return { lang: defaultLanguage, fromAddress: asked.fromAddress,
             warning: `Tastmod: the language ${JSON.stringify(asked.text)} is unknown and was ignored` };
}
