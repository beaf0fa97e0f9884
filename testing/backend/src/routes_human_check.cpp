// SPDX-License-Identifier: MIT
#include "routes_human_check.h"

#include "test_backend.h"

namespace testbackend {

namespace {

const char stubScript[] = R"JS((function () {
  var script = document.currentScript;
  var params = new URL(script ? script.src : location.href).searchParams;
  var counter = 0, widgets = {};

  function element(container) {
    return typeof container === 'string' ? document.querySelector(container) : container;
  }

  function draw(w, text, ok) {
    w.box.innerHTML = '';
    var mark = document.createElement('span');
    mark.textContent = ok ? '\u2713' : '\u2026';
    mark.style.cssText = 'display:inline-flex;width:24px;height:24px;border-radius:4px;margin-right:12px;'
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
    draw(w, 'Verifying\u2026', false);
    setTimeout(function () {
      if (widgets[id] !== w) return;
      if (key.indexOf('error') >= 0) {
        draw(w, 'Verification failed', false);
        if (w.options['error-callback']) w.options['error-callback']('110200');
        return;
      }
      w.token = 'human-check-token-' + (++counter);
      draw(w, 'Success!', true);
      if (w.options.callback) w.options.callback(w.token);
      if (key.indexOf('expire') >= 0) {
        setTimeout(function () {
          if (widgets[id] !== w) return;
          w.token = null;
          draw(w, 'Expired', false);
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
      widgets[id] = { box: box, options: options || {}, token: null };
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

void installHumanCheckRoutes(TestBackend &backend)
{
    backend.addRoute("GET", QStringLiteral("/human-check/api.js"),
                     [](const Request &) { return Response::raw(QByteArray(stubScript), "application/javascript"); });
}

} // namespace testbackend
