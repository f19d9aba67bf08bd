// SPDX-License-Identifier: GPL-3.0-or-later
// What the page remembers between visits, under one key of the browser's local storage, as JSON:
// the scheme, the pace and the language chosen in the page (the program checks each before it
// uses it), the key bar's toggle and the mute button. Only a choice made in the page is written;
// a value given in the address applies to that visit only.

export const settingsKey = 'tastmod.settings';

// Every field and its kind; anything else in the stored value is dropped.
const fields = { scheme: 'string', pace: 'string', lang: 'string', keybar: 'boolean', muted: 'boolean' };

// The settings in `text` (the stored value, or null): each field of the right kind, the others
// absent. Damaged text gives no settings.
export function parseSettings(text) {
    const settings = {};
    if (typeof text !== 'string')
        return settings;
    let value;
    try {
        value = JSON.parse(text);
    } catch {
        return settings;
    }
    if (value === null || typeof value !== 'object' || Array.isArray(value))
        return settings;
    for (const [name, kind] of Object.entries(fields))
        if (Object.hasOwn(value, name) && typeof value[name] === kind)
            settings[name] = value[name];
    return settings;
}

// The settings kept in `storage` (localStorage, or null where there is none): read once, written
// whole at each change. Storage may refuse (a private window, a file opened with strict
// settings): then nothing is remembered.
export function openSettings(storage) {
    let text = null;
    try {
        text = storage ? storage.getItem(settingsKey) : null;
    } catch {
        text = null;
    }
    const settings = parseSettings(text);
    return {
        get: (name) => settings[name],
        set(name, value) {
            if (!Object.hasOwn(fields, name) || typeof value !== fields[name])
                throw new TypeError(`no setting ${name} of that kind`);
            settings[name] = value;
            try {
                if (storage)
                    storage.setItem(settingsKey, JSON.stringify(settings));
            } catch {
                // Not remembered, but the choice holds for this visit.
            }
        },
        forget(name) {
            delete settings[name];
            try {
                if (storage)
                    storage.setItem(settingsKey, JSON.stringify(settings));
            } catch {
            }
        },
    };
}

// The browser's local storage, or null where reading it throws.
export function browserStorage(window) {
    try {
        return window.localStorage;
    } catch {
        return null;
    }
}

// A value asked for at the start: the address's (?NAME=...), else the remembered one, else none
// (''). The address's value applies to this visit only.
export function askedFor(search, name, remembered) {
    const fromAddress = new URLSearchParams(search).get(name);
    if (fromAddress !== null)
        return { text: fromAddress, fromAddress: true };
    return { text: typeof remembered === 'string' ? remembered : '', fromAddress: false };
}
