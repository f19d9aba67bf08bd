// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sound: the mute button, a toggle remembered in the settings, and the hint that
// sound begins with the first key, which goes with that key. The program plays the tones
// (web_backend.cpp) and asks `tastmod.muted` before each. Further sound controls go into the
// slot beside the pace control (soundSlot), in this module.
import { pageTexts } from './page_texts.mjs';

// What the mute button says and whether it is pressed: a toggle, named for what it does (the
// sound off), pressed while the sound is off; the name stays, the state is the pressing.
export function muteFace(muted, texts = pageTexts.de) {
    return { pressed: String(muted), label: texts.mute, text: texts.mute };
}

export function installSound({ document, window, tastmod, settings, onFirstKey, texts }) {
    const mute = document.getElementById('mute');
    tastmod.muted = settings.get('muted') === true;
    const show = () => {
        const face = muteFace(tastmod.muted, texts);
        mute.setAttribute('aria-pressed', face.pressed);
        mute.setAttribute('aria-label', face.label);
        mute.textContent = face.text;
    };
    mute.addEventListener('click', () => {
        tastmod.muted = !tastmod.muted;
        settings.set('muted', tastmod.muted);
        show();
    });
    show();
    // The hint goes when the first key is let go: a key bar button held down stays where it is
    // under the finger until then.
    const hideHint = () => {
        document.getElementById('sound').hidden = true;
        onFirstKey();
    };
    const firstKey = () => {
        window.removeEventListener('keydown', firstKey, true);
        if (document.querySelector('#keybar .held'))
            window.addEventListener('pointerup', hideHint, { once: true, capture: true });
        else
            hideHint();
    };
    window.addEventListener('keydown', firstKey, true);
}

// A tap is a user gesture only when it ends: sound started by the key a tap delivered on its way
// down is let out then.
export function wakeSoundAfterTap(tastmod) {
    if (tastmod.audio && tastmod.audio.state === 'suspended' && tastmod.audioWaking)
        tastmod.audio.resume();
}
