// SPDX-License-Identifier: MIT
#include "routes_human_check.h"

#include "test_backend.h"

namespace testbackend {

namespace {

// Browser script that stands in for the human-check widget and needs no network. The page's site
// key picks the outcome: one containing "error" calls the error callback, one containing "expire"
// gives a token and withdraws it 50 ms later, another just gives a token. Timers compare
// widgets[id] with the widget they began with, so one removed meanwhile gets no callback. Language
// tags are tried with their region first: "ar-DZ" finds its own texts, "fr-CA" falls back to
// French and "de" to English.
const char stubScript[] = R"JS((function () {
  var script = document.currentScript;
  var params = new URL(script ? script.src : location.href).searchParams;
  var counter = 0, widgets = {};

  // The widget's texts in the client's five languages, chosen as the service does: the
  // "language" option, or the browser's language for "auto".
  var texts = {
    'en': ['Verifying\u2026', 'Success!', 'Verification failed', 'Expired'],
    'fr': ['V\u00e9rification\u2026', 'Succ\u00e8s\u00a0!', '\u00c9chec de la v\u00e9rification', 'Expir\u00e9'],
    'ar': ['\u062c\u0627\u0631\u064d \u0627\u0644\u062a\u062d\u0642\u0642\u2026',
           '\u062a\u0645 \u0628\u0646\u062c\u0627\u062d!',
           '\u0641\u0634\u0644 \u0627\u0644\u062a\u062d\u0642\u0642',
           '\u0627\u0646\u062a\u0647\u062a \u0627\u0644\u0635\u0644\u0627\u062d\u064a\u0629'],
    'ar-dz': ['\u0631\u0627\u0647\u0648 \u064a\u062a\u062d\u0642\u0642\u2026',
              '\u0645\u0644\u064a\u062d\u060c \u0646\u062c\u062d\u062a!',
              '\u0627\u0644\u062a\u062d\u0642\u0642 \u0645\u0627 \u0646\u062c\u062d\u0634',
              '\u0641\u0627\u062a\u062a \u0627\u0644\u0645\u062f\u0629'],
    'zgh': ['\u2d30\u2d59\u2d3b\u2d4f\u2d47\u2d3b\u2d37\u2026', '\u2d62\u2d3b\u2d37\u2d37\u2d30!',
            '\u2d53\u2d54 \u2d62\u2d3b\u2d37\u2d37\u2d49 \u2d30\u2d54\u2d30', '\u2d62\u2d3b\u2d3d\u2d3c\u2d30']
  };
  function textsFor(language) {
    var tag = String(language === 'auto' || !language ? navigator.language : language).toLowerCase();
    var parts = tag.split('-');
    return texts[parts[0] + '-' + (parts[1] || '')] || texts[parts[0]] || texts.en;
  }

  function element(container) {
    return typeof container === 'string' ? document.querySelector(container) : container;
  }

  function draw(w, text, ok) {
    w.box.innerHTML = '';
    var mark = document.createElement('span');
    mark.textContent = ok ? '\u2713' : '\u2026';
    mark.style.cssText = 'display:inline-flex;width:24px;height:24px;border-radius:4px;margin-inline-end:12px;'
      + 'align-items:center;justify-content:center;color:#fff;font-weight:bold;background:'
      + (ok ? '#16a34a' : '#9ca3af');
    var label = document.createElement('span');
    label.textContent = text;
    w.box.appendChild(mark);
    w.box.appendChild(label);
  }

  function issue(id) {
    var w = widgets[id];
    if (!w) return;
    var key = String(w.options.sitekey || '');
    w.token = null;
    draw(w, w.texts[0], false);
    setTimeout(function () {
      if (widgets[id] !== w) return;
      if (key.indexOf('error') >= 0) {
        draw(w, w.texts[2], false);
        if (w.options['error-callback']) w.options['error-callback']('110200');
        return;
      }
      w.token = 'human-check-token-' + (++counter);
      draw(w, w.texts[1], true);
      if (w.options.callback) w.options.callback(w.token);
      if (key.indexOf('expire') >= 0) {
        setTimeout(function () {
          if (widgets[id] !== w) return;
          w.token = null;
          draw(w, w.texts[3], false);
          if (w.options['expired-callback']) w.options['expired-callback']();
        }, 50);
      }
    }, 0);
  }

  window.turnstile = {
    render: function (container, options) {
      var host = element(container);
      if (!host) throw new Error('turnstile: container not found');
      var id = 'hc-' + (++counter);
      var box = document.createElement('div');
      box.style.cssText = 'box-sizing:border-box;width:300px;height:65px;display:flex;align-items:center;'
        + 'padding:0 16px;border:1px solid #e0e0e0;border-radius:4px;background:#fafafa;'
        + 'font:14px sans-serif;color:#1a1a1a';
      host.appendChild(box);
      var chosen = textsFor((options || {}).language);
      box.dir = chosen === texts.ar || chosen === texts['ar-dz'] ? 'rtl' : 'ltr';
      widgets[id] = { box: box, options: options || {}, token: null, texts: chosen };
      issue(id);
      return id;
    },
    reset: function (id) { issue(id); },
    remove: function (id) {
      var w = widgets[id];
      if (w && w.box.parentNode) w.box.parentNode.removeChild(w.box);
      delete widgets[id];
    },
    getResponse: function (id) { var w = widgets[id]; return w ? w.token : undefined; }
  };

  var onload = params.get('onload');
  if (onload && typeof window[onload] === 'function') setTimeout(function () { window[onload](); }, 0);
})();
)JS";

} // namespace

// Widget ids and tokens share one counter in the script: the first widget is "hc-1", its token
// "human-check-token-2", and a reset then gives "human-check-token-3", so a test can tell a
// renewed token from the old one. Outcomes arrive through a zero timeout, after render has
// returned the id, so a page's callback can already use it. The function named by the "onload"
// query parameter is delayed in the same way and must exist when the script runs.
void installHumanCheckRoutes(TestBackend &backend)
{
    // The trailing `true` that the chat and notification routes pass is left out here: a page
    // loads this with a script tag, which sends no Authorization header. The handler captures
    // nothing, as the answer is the same for every request; the query parameters are read by the
    // script in the browser, from its own address. QByteArray takes the text up to its terminating
    // zero, so the script must not contain a zero byte.
    backend.addRoute("GET", QStringLiteral("/human-check/api.js"),
                     [](const Request &) { return Response::raw(QByteArray(stubScript), "application/javascript"); });
}

} // namespace testbackend
