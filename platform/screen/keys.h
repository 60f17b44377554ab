// GDK key values turned into the window model's virtual keys.
#pragma once

namespace screen {

// True with vk and shift set for a key the model knows (Return, Tab and
// Shift+Tab, Escape, arrows, Home, End, Page Up and Down, Insert, Delete,
// BackSpace, F1-F12); false for keys that only type characters.
bool KeyToVk(unsigned keyval, unsigned state, int& vk, bool& shift);
// A key held with Ctrl or Alt: true with vk (a letter or digit as its
// upper-case code) and the model's KeyMods; false without either modifier
// or for a key the model has no use for.
bool ModifiedKeyToVk(unsigned keyval, unsigned state, int& vk, unsigned& mods);

}  // namespace screen
