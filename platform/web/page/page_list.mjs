// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration pages in the order of the menu, from the program's page registry: each page's
// menu key, its name and its label ({ key: '3', name: 'qpsk', label: 'QPSK' }). The registry is
// the list's one source: tastmod_page_list writes it out when the program is built, make_page.py
// puts it in place of this module when it makes the page, and node's tests are given it in
// TASTMOD_PAGES.
export const menuPages = JSON.parse(globalThis.process?.env?.TASTMOD_PAGES ?? '[]');

// "ASK, ... und QPSK": the pages' labels, `last` before the last one.
export function pageLabels(last) {
    const labels = menuPages.map((p) => p.label);
    return labels.length < 2 ? labels.join('') : labels.slice(0, -1).join(', ') + last + labels.at(-1);
}
