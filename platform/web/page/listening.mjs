// SPDX-License-Identifier: GPL-3.0-or-later
// Listening in the page: the Hören button (beside Tempo, and in the touch key bar) and Alt+T play
// the sound the program offers now, on a finished page what `tastmod sound PAGE --slow` writes for
// its signals, through Web Audio; a second press stops it, and Ton aus silences it. The program
// hands the samples over (tastmod.listeningSound, web_backend.cpp) at the audio context's
// rate, or null where there is nothing to hear. Alt+T never reaches the program as a "t".
import { pageTexts } from './page_texts.mjs';

// Alt+T (either Alt key: the browser tells them apart only by location) without Ctrl or Meta.
export function isListeningKey(event) {
    return event.altKey && !event.ctrlKey && !event.metaKey && (event.code === 'KeyT' || event.key === 't' ||
                                                               event.key === 'T');
}

// 16-bit samples as the -1..1 of a Web Audio channel.
export function toChannel(samples) {
    const channel = new Float32Array(samples.length);
    for (let i = 0; i < samples.length; ++i)
        channel[i] = samples[i] / 32768;
    return channel;
}

// The audio context the program's tones use, made here when the page's first gesture is a press
// of Hören; it rests (is suspended) a second after the sound, as after a tone.
function audioOf(tastmod, window) {
    if (tastmod.audio === undefined) {
        try {
            tastmod.audio = new (window.AudioContext || window.webkitAudioContext)();
        } catch (e) {
            tastmod.audio = null;
        }
    }
    return tastmod.audio;
}

// Wires the button, its twin in the key bar, Alt+T and Ton aus; returns the toggle. Alt+T is
// the page's from the start; the buttons are made by `later`.
export function installListening({ document, window, tastmod, texts = pageTexts.de, later = (make) => make() }) {
    let playing = null;
    const buttons = [];
    const show = () => {
        for (const button of buttons)
            button.setAttribute('aria-pressed', String(playing !== null));
    };
    const stop = () => {
        if (playing) {
            playing.onended = null;
            playing.stop();
            playing = null;
        }
        show();
    };
    const toggle = () => {
        if (playing)
            return stop();
        const audio = audioOf(tastmod, window);
        if (tastmod.muted || !audio || audio.state === 'closed' || !tastmod.listeningSound)
            return;
        const samples = tastmod.listeningSound(audio.sampleRate);
        if (!samples)
            return;
        const buffer = audio.createBuffer(1, samples.length, audio.sampleRate);
        buffer.copyToChannel(toChannel(samples), 0);
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        clearTimeout(tastmod.audioRest);
        audio.resume();
        source.onended = () => {
            playing = null;
            show();
            tastmod.audioRest = setTimeout(() => audio.suspend(), 1000);
        };
        source.start();
        playing = source;
        show();
    };

    const make = (where, extra, caption) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'listen';
        button.setAttribute('aria-pressed', 'false');
        button.setAttribute('aria-label', texts.listenLabel);
        button.title = texts.listenTitle;
        button.style.cssText = 'min-width: 44px; min-height: 44px;' + extra;
        button.textContent = texts.listen;
        if (caption) {
            const small = document.createElement('small');
            small.textContent = caption;
            button.appendChild(small);
        }
        button.addEventListener('click', toggle);
        where.appendChild(button);
        buttons.push(button);
    };
    // Beside Tempo, in the place the page keeps for the sound's controls; made by `later`.
    later(() => {
        const slot = document.getElementById('sound-slot');
        if (slot)
            make({ appendChild: (button) => slot.parentNode.insertBefore(button, slot) }, '');
        const keybar = document.getElementById('keybar');
        if (keybar)
            make(keybar, ' padding: 0 2px;', 'Alt+T');
    });

    window.addEventListener('keydown', (event) => {
        if (!isListeningKey(event))
            return;
        event.preventDefault();
        event.stopImmediatePropagation();
        if (!event.repeat)
            toggle();
    }, true);
    const mute = document.getElementById('mute');
    if (mute)
        mute.addEventListener('click', () => {
            if (tastmod.muted)
                stop();
        });
    return { toggle, playing: () => playing !== null };
}
