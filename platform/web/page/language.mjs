// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: its texts (page_texts.mjs) put in place, and the language control beside
// Tempo. The program draws its screens in the same language (tastmod.lang). A choice made in the
// control is remembered and, when the address names a language, written into the address; the
// page then starts again in that language, as a reload would.
import { chooseLanguage, defaultLanguage, pageTexts } from './page_texts.mjs';

// The language of this visit and its texts; an unknown one is ignored with one console warning,
// and forgotten when it was remembered.
export function startLanguage({ window, settings }) {
    const choice = chooseLanguage(window.location.search, settings.get('lang'));
    if (choice.warning) {
        window.console.warn(choice.warning);
        if (!choice.fromAddress)
            settings.forget('lang');
    }
    return { ...choice, texts: pageTexts[choice.lang] };
}

// Where the page's document shows its texts: the element's id, the attribute (null: the
// element's text) and the text's name in the tables. page.html holds each as {{ text.NAME }},
// the document's language and title too; make_page.py puts the default language's texts there
// when it makes the page, and showTexts another language's when the page starts in it.
export const documentTexts = [
    ['screen', 'aria-label', 'screenLabel'],
    ['sound', null, 'soundHint'],
    ['turn', null, 'turnHint'],
    ['keys', null, 'keysHint'],
    ['bar-toggle', null, 'barToggle'],
    ['bar-toggle', 'aria-label', 'barToggleLabel'],
    ['restart', null, 'restart'],
    ['save', null, 'save'],
    ['mute', null, 'mute'],
    ['mute', 'aria-label', 'mute'],
    ['keybar', 'aria-label', 'keyBarLabel'],
];

// The page's own texts in the document, which is made in the default language.
export function showTexts(document, texts) {
    if (texts === pageTexts[defaultLanguage])
        return;
    document.documentElement.lang = texts.documentLang;
    document.title = texts.title;
    for (const [id, attribute, name] of documentTexts) {
        const element = document.getElementById(id);
        if (attribute)
            element.setAttribute(attribute, texts[name]);
        else
            element.textContent = texts[name];
    }
}

// The language control, before `slot` in `tools`.
export function installLanguageControl({ document, window, settings, tools, slot, choice }) {
    const select = document.createElement('select');
    select.id = 'lang';
    select.title = choice.texts.languageTitle;
    for (const [name, texts] of Object.entries(pageTexts)) {
        const option = document.createElement('option');
        option.value = name;
        option.lang = texts.documentLang;
        option.textContent = texts.languageName;
        select.append(option);
    }
    select.value = choice.lang;
    select.addEventListener('change', () => {
        settings.set('lang', select.value);
        const address = new URL(window.location.href);
        if (choice.fromAddress)
            address.searchParams.set('lang', select.value);
        window.location.replace(address.href);
    });
    const control = document.createElement('label');
    control.id = 'lang-control';
    control.append(choice.texts.language, select);
    tools.insertBefore(control, slot);
    return select;
}
