// SPDX-License-Identifier: GPL-3.0-or-later
// The key bar: buttons for the program's keys on a touch screen. A press is a keydown of that
// key, through the keyboard's own path: it goes where a key typed with nothing focused goes, to
// the body, and passes the window on its way, where the program listens for the keyboard; it
// carries the browser's key name (KeyboardEvent.key). Held down, it repeats as a keyboard does.
// Only pointer presses count, so the mouse events a touch screen adds afterwards deliver nothing;
// a click without a pointer (a screen reader, a switch) is one press.
import { menuPages } from './page_list.mjs';
import { pageTexts } from './page_texts.mjs';

// The buttons in their order: the button's name (its data-key), the key it sends
// (KeyboardEvent.key) and its face; its caption and what a screen reader says are the page's
// texts (page_texts.mjs), by the button's name. The pages' keys come first.
const keyFaces = [
    ...menuPages.map((p) => ({ name: p.key, key: p.key, face: p.key })),
    { name: 'f', key: 'f', face: 'f' },
    { name: 'Enter', key: 'Enter', face: '\u23ce' },
    { name: '0', key: '0', face: '0' },
    { name: 'Up', key: 'ArrowUp', face: '\u2191', wide: true },
    { name: 'F12', key: 'F12', face: 'F12' },
    { name: 'F1', key: 'F1', face: 'F1' },
    { name: 'F2', key: 'F2', face: 'F2' },
    { name: 's', key: 's', face: 's' },
    { name: 'w', key: 'w', face: 'w' },
    { name: 'c', key: 'c', face: 'c' },
    { name: 'j', key: 'j', face: 'j' },
    { name: 'n', key: 'n', face: 'n' },
];

// The buttons with the captions and labels of `texts` (a language's table).
export function keyRows(texts) {
    return keyFaces.map((r) => ({ ...r, caption: texts.keys[r.name][0], label: texts.keys[r.name][1] }));
}

// The buttons in German.
export const keyButtons = keyRows(pageTexts.de);

// The buttons that come first in each state, in their order; the others follow in the table's.
// While bits are asked, 1 is a bit, not the ASK page.
const firstButtons = {
    menu: [...menuPages.map((p) => p.key), 'f', 'Enter', 'F1', 'F2'],
    colours: ['c', 'Enter', 'f', 's', 'w'],
    exit: ['j', 'n', 'Enter'],
    bit: ['0', '1', 'Enter'],
    finished: ['Up', 'F12', 'Enter'],
};

// The bar in `state` (its kind): each button's name, caption and label in the language of
// `texts`, in their order.
export function barFor(kind, texts = pageTexts.de) {
    const first = firstButtons[kind] || [], all = keyRows(texts);
    const rows = [...first.map((name) => all.find((r) => r.name === name)),
                  ...all.filter((r) => !first.includes(r.name))];
    const bitOne = { caption: texts.bitOne[0], label: texts.bitOne[1] };
    return rows.map((r) => (kind === 'bit' && r.name === '1' ? { ...r, ...bitOne } : r));
}

// Puts the bar's buttons in the order of `kind` with their captions then.
export function arrangeKeyBar(bar, kind, texts) {
    const buttons = new Map([...bar.querySelectorAll('button[data-key]')].map((b) => [b.dataset.key, b]));
    for (const row of barFor(kind, texts)) {
        const button = buttons.get(row.name);
        button.setAttribute('aria-label', row.label);
        button.querySelector('small').textContent = row.caption;
        bar.append(button);
    }
    // Buttons of other modules (the sound's) follow the keys.
    for (const other of [...bar.children].filter((b) => !b.dataset.key))
        bar.append(other);
}

// A held button repeats after this long, then at this pace (the keyboard's).
export const repeatDelayMs = 500;
export const repeatEveryMs = 33;

// The key bar's buttons, made in `bar` (an empty element) from the table, in the language of
// `texts`.
export function makeKeyButtons(document, bar, texts = pageTexts.de) {
    for (const row of keyRows(texts)) {
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.key = row.name;
        button.setAttribute('aria-label', row.label);
        button.append(row.face);
        const caption = document.createElement('small');
        caption.textContent = row.caption;
        button.append(caption);
        if (row.wide)
            button.classList.add('wide');
        bar.append(button);
    }
    // Buttons of other modules (the sound's) follow the keys.
    for (const other of [...bar.children].filter((b) => !b.dataset.key))
        bar.append(other);
}

// The key a button sends: the one its row names.
export function keyOfButton(button) {
    const row = keyFaces.find((r) => r.name === button.dataset.key);
    return row ? row.key : undefined;
}

// Presses, holds and clicks on the bar's buttons become keydowns on the body; onTapEnd runs when
// a tap ends (a user gesture only then). Returns the bar's arrange(kind): a button held down stays
// where it is under the finger, so the bar is arranged anew when it is let go.
export function installKeyBar(document, bar, onTapEnd, texts = pageTexts.de) {
    let waitingKind = null;
    const press = (button, repeat) => {
        document.body.dispatchEvent(new document.defaultView.KeyboardEvent('keydown', {
            key: keyOfButton(button), repeat, bubbles: true, cancelable: true }));
    };
    let held = null, repeatTimer = 0;
    const release = () => {
        clearTimeout(repeatTimer);
        if (held)
            held.classList.remove('held');
        held = null;
        if (waitingKind !== null) {
            arrangeKeyBar(bar, waitingKind, texts);
            waitingKind = null;
        }
    };
    bar.addEventListener('pointerdown', (e) => {
        const button = e.target.closest('button[data-key]');
        if (!button || e.button !== 0)
            return;
        e.preventDefault();   // no focus, no text selection, no mouse events after a touch
        release();
        held = button;
        button.classList.add('held');
        press(button, false);
        const again = () => {
            press(button, true);
            repeatTimer = setTimeout(again, repeatEveryMs);
        };
        repeatTimer = setTimeout(again, repeatDelayMs);
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave'])
        bar.addEventListener(type, (e) => {
            if (held && (type !== 'pointerleave' || e.target === held))
                release();
        }, true);
    bar.addEventListener('click', (e) => {
        const button = e.target.closest('button[data-key]');
        if (button && e.detail === 0)
            press(button, false);
    });
    bar.addEventListener('contextmenu', (e) => e.preventDefault());
    bar.addEventListener('pointerup', onTapEnd);
    return (kind) => {
        if (held)
            waitingKind = kind;
        else
            arrangeKeyBar(bar, kind, texts);
    };
}
