#pragma once

namespace platform {

// The codes a text box's KeyPress handler receives for the keys that type no character.
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
// Ctrl+V: paste.
constexpr int KeyCtrlV = 22;
// Ctrl+X: cut.
constexpr int KeyCtrlX = 24;
constexpr int KeyEscape = 27;

} // namespace platform
