// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pace control, a small choice beside the picture: how fast the curves grow. The pace
// comes from the address (?pace=class, also ?pace=250 for 250 steps a second), else from the
// last choice made here (kept in the browser's local storage), else it is instant. A choice made
// here is kept for the next visit and, when the address names a pace, written into the address,
// so reloading the page keeps it. The program reads Module.tastmodPace whenever
// Module.tastmodPaceGeneration has changed.
(function () {
  var paces = [['instant', 'sofort'], ['fast', 'schnell'], ['class', 'Unterricht'], ['slow', 'langsam']];
  var storageKey = 'tastmod.pace';
  var fromAddress = new URLSearchParams(window.location.search).get('pace');
  var stored = null;
  try {
    stored = window.localStorage.getItem(storageKey);
  } catch (e) {
    // Storage may be off (a private window, a file opened with strict settings): no memory then.
  }
  var choice = fromAddress || stored || 'instant';
  Module.tastmodPace = choice;
  Module.tastmodPaceGeneration = 1;

  var select = document.createElement('select');
  select.id = 'pace';
  select.title = 'Wie schnell die Kurven wachsen';
  paces.forEach(function (p) {
    var option = document.createElement('option');
    option.value = p[0];
    option.textContent = p[1];
    select.appendChild(option);
  });
  if (!paces.some(function (p) { return p[0] === choice; })) {
    var own = document.createElement('option');
    own.value = choice;
    own.textContent = choice + ' Schritte/s';
    select.appendChild(own);
  }
  select.value = choice;
  select.addEventListener('change', function () {
    Module.tastmodPace = select.value;
    Module.tastmodPaceGeneration++;
    try {
      window.localStorage.setItem(storageKey, select.value);
    } catch (e) {
    }
    if (fromAddress !== null) {
      var address = new URL(window.location.href);
      address.searchParams.set('pace', select.value);
      window.history.replaceState(null, '', address.href);
    }
    // The keys belong to the program again.
    select.blur();
  });

  // Beside the page's own buttons, in their look; on a page without them, in the top right corner.
  var control = document.createElement('label');
  // In a narrow side column the name stands above the choice.
  control.style.cssText = 'flex: none; display: flex; flex-wrap: wrap; align-items: center; gap: 2px 4px; ' +
                          'max-width: 100%; color: #c8c8d4;';
  select.style.cssText = 'font: inherit; font-size: 13px; color: #e8e8f0; background: #2a2a34; ' +
                         'border: 1px solid #50505e; border-radius: 6px; height: 36px; padding: 0 2px; ' +
                         'max-width: 100%; cursor: pointer;';
  control.appendChild(document.createTextNode('Tempo'));
  control.appendChild(select);
  var tools = document.getElementById('tools');
  if (tools) {
    tools.appendChild(control);
  } else {
    control.style.cssText += 'position: fixed; top: 8px; right: 12px;';
    document.body.appendChild(control);
  }
})();
