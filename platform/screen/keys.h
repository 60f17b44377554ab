// GDK key values turned into the window model's virtual keys.
#pragma once

namespace screen {

// True with vk and shift set for a key the model knows (Return, Tab and
// Shift+Tab, Escape, arrows, Home, End, Page Up and Down, Delete, BackSpace,
// F1-F12); false for keys that only type characters.
bool KeyToVk(unsigned keyval, unsigned state, int& vk, bool& shift);

}  // namespace screen
