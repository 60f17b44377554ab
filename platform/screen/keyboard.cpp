// The keyboard on the screen: keys through the input method into the model's
// key and character events, the composition under way, and the keyboard
// focus of windows.
#include <gtk/gtk.h>

#include <string>

#include "platform/screen/front_end.h"
#include "platform/screen/keys.h"
#include "platform/text.h"

namespace screen {

void Screen::KeyPress(Window* w, GdkEventKey* ev) {
  Entry entry(this);
  if (w->dead || !AcceptsInput(w)) return;
  if (w->frame && MenuKey(w, ev)) return AfterEvent();
  RestartCaretBlink();
  // Keys with Ctrl or Alt are commands, never text: they pass the input
  // method (unless a composition is under way) and go to the model whole.
  int modVk = 0;
  unsigned mods = 0;
  if (ModifiedKeyToVk(ev->keyval, ev->state, modVk, mods)) {
    ui::Dialog* d = DialogOf(w);
    if (d && d->Composition().empty()) {
      d->KeyDown(modVk, false, mods);
      return AfterEvent();
    }
  }
  // The input method sees every key first; what it takes the model never sees.
  w->filteringKey = ev->keyval;
  w->filteringShift = (ev->state & GDK_SHIFT_MASK) != 0;
  const bool taken = gtk_im_context_filter_keypress(w->im, ev);
  w->filteringKey = 0;
  if (w->dead) return;
  if (taken) return AfterEvent();
  ui::Dialog* d = DialogOf(w);
  int vk = 0;
  bool shift = false;
  if (d && KeyToVk(ev->keyval, ev->state, vk, shift)) {
    d->KeyDown(vk, shift);
    AfterEvent();
  }
}

void Screen::KeyRelease(Window* w, GdkEventKey* ev) {
  Entry entry(this);
  if (!w->dead) gtk_im_context_filter_keypress(w->im, ev);
}

void Screen::Commit(Window* w, const char* utf8) {
  Entry entry(this);
  ui::Dialog* d = w->dead || !AcceptsInput(w) ? nullptr : DialogOf(w);
  if (!d) return;
  std::string cp932;
  // A character CP932 cannot hold is refused.
  if (!plat::Utf8ToCp932(utf8, cp932)) gdk_display_beep(gdk_display_get_default());
  if (!d->Composition().empty()) d->SetComposition("");
  // The space bar presses buttons: the model hears the key, then the character.
  if ((w->filteringKey == GDK_KEY_space || w->filteringKey == GDK_KEY_KP_Space) && cp932 == " ")
    d->KeyDown(' ', w->filteringShift);
  if (!cp932.empty() && IsOpen(d) && !d->IsEnded()) d->Chars(cp932);
  AfterEvent();
}

void Screen::PreeditChanged(Window* w) {
  Entry entry(this);
  ui::Dialog* d = w->dead || !AcceptsInput(w) ? nullptr : DialogOf(w);
  if (!d) return;
  gchar* text = nullptr;
  gtk_im_context_get_preedit_string(w->im, &text, nullptr, nullptr);
  d->SetComposition(plat::Utf8ToCp932Replacing(text ? text : ""));
  g_free(text);
  AfterEvent();
}

void Screen::Focus(Window* w, bool in) {
  Entry entry(this);
  if (w->dead) return;
  w->active = in;
  if (in) {
    gtk_im_context_focus_in(w->im);
  } else {
    gtk_im_context_focus_out(w->im);
    if (w->frame) w->frame->CloseMenu();
    if (ui::Dialog* d = DialogOf(w)) d->Deactivate();
  }
  AfterEvent();
}

}  // namespace screen
