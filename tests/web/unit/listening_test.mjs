// SPDX-License-Identifier: GPL-3.0-or-later
// The page's listening module on its own, with stand-ins for the page, the program and Web Audio:
// which keys are Alt+T, the samples as Web Audio takes them, and the rules of the Hören button
// (start, stop, Ton aus, nothing to hear).
import assert from 'node:assert/strict';
import test from 'node:test';
import { installListening, isListeningKey, toChannel } from '../../../platform/web/page/listening.mjs';

test('Alt+T is the shortcut, with either case and by its key position; Ctrl or Meta with it is not', () => {
    const cases = [
        [{ altKey: true, key: 't', code: 'KeyT' }, true],
        [{ altKey: true, key: 'T', code: 'KeyT' }, true],
        [{ altKey: true, key: '†', code: 'KeyT' }, true],     // Alt+T on a Mac types a dagger
        [{ altKey: false, key: 't', code: 'KeyT' }, false],
        [{ altKey: true, ctrlKey: true, key: 't', code: 'KeyT' }, false],
        [{ altKey: true, metaKey: true, key: 't', code: 'KeyT' }, false],
        [{ altKey: true, key: 'p', code: 'KeyP' }, false],
    ];
    for (const [event, expected] of cases)
        assert.equal(isListeningKey(event), expected, JSON.stringify(event));
});

test('16-bit samples become the -1..1 of a Web Audio channel', () => {
    assert.deepEqual(Array.from(toChannel(Int16Array.from([0, 16384, -32768, 32767]))),
                     [0, 0.5, -1, 32767 / 32768]);
});

// A page with #tools, #keybar and #mute; an audio context that records what it starts.
function standIns(offered) {
    const elements = {};
    const listeners = {};
    const element = (id) => ({
        id, children: [], attributes: {}, style: {}, handlers: {},
        appendChild(child) { this.children.push(child); },
        setAttribute(name, value) { this.attributes[name] = value; },
        getAttribute(name) { return this.attributes[name]; },
        addEventListener(type, handler) { this.handlers[type] = handler; },
    });
    for (const id of ['tools', 'keybar', 'mute'])
        elements[id] = element(id);
    // Hören goes in before the sound's slot beside Tempo, in the tools.
    elements['sound-slot'] = { id: 'sound-slot', parentNode: { insertBefore: (button) => elements.tools.appendChild(button) } };
    const document = {
        getElementById: (id) => elements[id] || null,
        createElement: () => element(''),
    };
    const started = [];
    class AudioContext {
        constructor() { this.sampleRate = 44100; this.state = 'running'; this.destination = {}; }
        createBuffer(channels, length, rate) {
            return { length, sampleRate: rate, data: null, copyToChannel(data) { this.data = data; } };
        }
        createBufferSource() {
            const source = { connect() {}, start() { started.push(this); }, stop() { this.stopped = true; } };
            return source;
        }
        resume() {}
        suspend() {}
    }
    const window = {
        AudioContext,
        addEventListener(type, handler, capture) { listeners[type] = { handler, capture }; },
    };
    const asked = [];
    const tastmod = {
        muted: false,
        listeningSound: (rate) => { asked.push(rate); return offered(); },
    };
    return { document, window, tastmod, elements, listeners, started, asked };
}

test('Hören plays what the program offers at the context\'s rate, and a second press stops it', () => {
    const page = standIns(() => Int16Array.from([0, 16384]));
    const listening = installListening(page);
    const [tools, bar] = [page.elements.tools.children[0], page.elements.keybar.children[0]];
    assert.equal(tools.textContent, 'Hören');
    tools.handlers.click();
    assert.deepEqual(page.asked, [44100]);
    assert.equal(page.started.length, 1);
    assert.deepEqual(Array.from(page.started[0].buffer.data), [0, 0.5]);
    assert.equal(tools.attributes['aria-pressed'], 'true');
    assert.equal(bar.attributes['aria-pressed'], 'true');
    bar.handlers.click();
    assert.ok(page.started[0].stopped);
    assert.equal(listening.playing(), false);
    assert.equal(tools.attributes['aria-pressed'], 'false');
});

test('Alt+T is the page\'s alone: the program never sees it, a held key does not repeat it', () => {
    const page = standIns(() => Int16Array.from([1]));
    installListening(page);
    const { handler, capture } = page.listeners.keydown;
    assert.equal(capture, true);
    let prevented = 0, stopped = 0;
    const press = (repeat) => handler({ altKey: true, key: 't', code: 'KeyT', repeat,
                                        preventDefault: () => prevented++, stopImmediatePropagation: () => stopped++ });
    press(false);
    press(true);
    assert.equal(page.started.length, 1);
    assert.equal(page.started[0].stopped, undefined);
    assert.equal(prevented, 2);
    assert.equal(stopped, 2);
    handler({ altKey: false, key: 't', code: 'KeyT', preventDefault: () => prevented++,
              stopImmediatePropagation: () => stopped++ });
    assert.equal(prevented, 2, 'a plain t is the program\'s');
});

test('Ton aus stops the sound and keeps Hören silent; where nothing is offered nothing plays', () => {
    const page = standIns(() => Int16Array.from([1, 2, 3]));
    installListening(page);
    const hear = page.elements.tools.children[0].handlers.click;
    hear();
    page.tastmod.muted = true;
    page.elements.mute.handlers.click();
    assert.ok(page.started[0].stopped);
    hear();
    assert.equal(page.started.length, 1);

    const menu = standIns(() => null);
    installListening(menu);
    menu.elements.tools.children[0].handlers.click();
    assert.equal(menu.started.length, 0);
    assert.equal(menu.elements.tools.children[0].attributes['aria-pressed'], 'false');
});
