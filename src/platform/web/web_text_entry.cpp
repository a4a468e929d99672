/*
 * Lets the player type into a game field through an HTML input element placed over the canvas.
 * Install hands TextEntry one callback that shows the element over a rectangle and one that hides
 * it. Edits and the end of editing come back from the element's listeners through the two exported
 * functions.
 */
#include "platform/web/web_text_entry.h"

#include <emscripten/emscripten.h>

#include "platform/input.h"
#include "platform/text_entry.h"

namespace sf {

namespace {
// An input element laid exactly over the field, in CSS pixels from the canvas' top left; its
// text reaches the game on every change, and Enter or leaving it ends the editing.
EM_JS(void, ShowInput, (double left, double top, double width, double height, const char *text), {
  var canvas = Module.canvas;
  var input = Module.starfoldTextInput;
  if (!input) {
    // Built on first use and kept, so the listeners are attached once; later calls only move,
    // refill and focus it.
    input = Module.starfoldTextInput = document.createElement('input');
    input.type = 'text';
    input.id = 'starfold-text-input';
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('enterkeyhint', 'done');
    input.style.position = 'absolute';
    input.style.zIndex = '10';
    // Border and padding count inside the width and height set below, so the box does not outgrow
    // the field.
    input.style.boxSizing = 'border-box';
    input.style.border = '2px solid #8fa8ff';
    input.style.borderRadius = '6px';
    input.style.background = '#0d1230';
    input.style.color = '#ffffff';
    input.style.padding = '0 0.5em';
    input.addEventListener('input', function() {
      // ccall keeps the converted string only for the length of this call.
      Module.ccall('starfold_text_entry_changed', null, ['string'], [input.value]);
    });
    input.addEventListener('keydown', function(event) {
      if (event.key === 'Enter') {
        event.preventDefault();
        // Enter goes through blur, so the finish is reported from one place.
        input.blur();
      }
    });
    input.addEventListener('blur', function() {
      // A blur while the element is hidden came from HideInput, not the player, and is not
      // reported.
      if (input.style.display !== 'none') Module.ccall('starfold_text_entry_finished', null, [], []);
    });
    document.body.appendChild(input);
  }
  var box = canvas.getBoundingClientRect();
  input.style.left = (box.left + window.scrollX + left) + 'px';
  input.style.top = (box.top + window.scrollY + top) + 'px';
  input.style.width = width + 'px';
  input.style.height = height + 'px';
  input.style.fontSize = Math.max(12, height * 0.5) + 'px';
  input.style.display = 'block';
  input.value = UTF8ToString(text);
  input.focus();
  input.setSelectionRange(input.value.length, input.value.length);
});

EM_JS(void, HideInput, (), {
  var input = Module.starfoldTextInput;
  if (input) {
    // Hidden before the blur, because the blur listener checks the display style.
    input.style.display = 'none';
    input.blur();
  }
});
} // namespace

void WebTextEntry::Install() {
  TextEntry::SetBox({[](const Rect pixels, const std::string &text) {
                       const InputState &in = Input::State();
                       const double ratio = in.dotsPerInch > 0.0f ? in.dotsPerInch / 96.0 : 1.0;
                       // From y up to y down: an upper edge at 800 of 1000 pixels, at ratio 2,
                       // lies 100 CSS pixels down.
                       const double top = (static_cast<double>(in.screenHeight) - pixels.YMax()) / ratio;
                       ShowInput(pixels.x / ratio, top, pixels.width / ratio, pixels.height / ratio, text.c_str());
                     },
                     [] { HideInput(); }});
}

} // namespace sf

// Called by name from the page's script, hence the C linkage and the keep-alive mark that stops
// the linker dropping it.
extern "C" EMSCRIPTEN_KEEPALIVE void starfold_text_entry_changed(const char *text) { sf::TextEntry::Changed(text); }
extern "C" EMSCRIPTEN_KEEPALIVE void starfold_text_entry_finished() { sf::TextEntry::Finished(); }
