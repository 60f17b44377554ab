/*
 * Maps GDK key values and modifier state to the window model's virtual keys. KeyToVk covers the
 * navigation and editing keys, their keypad twins and F1 to F12. ModifiedKeyToVk handles keys held
 * with Ctrl or Alt. It asks KeyToVk first, falls back to letters and digits, and gathers Shift,
 * Ctrl and Alt into the model's modifier bits.
 */
#include "platform/screen/keys.h"

#include <gdk/gdk.h>

#include "platform/ui/types.h"

namespace screen {

bool KeyToVk(unsigned keyval, unsigned state, int& vk, bool& shift) {
  // Shift starts from the state mask; only the ISO_Left_Tab case below overrides it.
  shift = (state & GDK_SHIFT_MASK) != 0;
  switch (keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: vk = ui::VK_RETURN; return true;
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab: vk = ui::VK_TAB; return true;
    // Shift+Tab arrives as its own key value.
    case GDK_KEY_ISO_Left_Tab: vk = ui::VK_TAB; shift = true; return true;
    case GDK_KEY_Escape: vk = ui::VK_ESCAPE; return true;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: vk = ui::VK_LEFT; return true;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: vk = ui::VK_RIGHT; return true;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: vk = ui::VK_UP; return true;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: vk = ui::VK_DOWN; return true;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: vk = ui::VK_HOME; return true;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: vk = ui::VK_END; return true;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up: vk = ui::VK_PRIOR; return true;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down: vk = ui::VK_NEXT; return true;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete: vk = ui::VK_DELETE; return true;
    case GDK_KEY_BackSpace: vk = ui::VK_BACK; return true;
    case GDK_KEY_Insert:
    case GDK_KEY_KP_Insert: vk = ui::VK_INSERT; return true;
    default: break;
  }
  // F1 to F12 map by their offset from F1, so F5 gives VK_F1 + 4.
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) {
    vk = ui::VK_F1 + static_cast<int>(keyval - GDK_KEY_F1);
    return true;
  }
  return false;
}

bool ModifiedKeyToVk(unsigned keyval, unsigned state, int& vk, unsigned& mods) {
  mods = 0;
  if (state & GDK_CONTROL_MASK) mods |= ui::kModCtrl;
  if (state & GDK_MOD1_MASK) mods |= ui::kModAlt;
  // Without Ctrl or Alt it stops here with mods 0 and vk untouched; plain keys are KeyToVk's.
  if (mods == 0) return false;
  bool shift = false;
  if (KeyToVk(keyval, state, vk, shift)) {
    if (shift) mods |= ui::kModShift;
    return true;
  }
  // Shift is taken from the state mask here because KeyToVk did not report it for this key.
  if (state & GDK_SHIFT_MASK) mods |= ui::kModShift;
  // Letters and digits by the key's own value: Ctrl+A whatever the layout's case.
  const guint32 u = gdk_keyval_to_unicode(gdk_keyval_to_upper(keyval));
  // Ctrl+a gives the key value a, upper-cased to A, code 0x41, so vk is 65. Other characters
  // return false even though mods is already filled.
  if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
    vk = static_cast<int>(u);
    return true;
  }
  return false;
}

}  // namespace screen
