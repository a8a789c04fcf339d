#pragma once
// What the system that starts a screen saver puts after its switches.
// Windows gives a window handle: the preview's to draw into after /p
// ("/p 1234"), the settings dialog's that owns the configuration after /c
// ("/c:1234"). The X screen-saver frameworks give theirs otherwise
// (-window-id, XSCREENSAVER_WINDOW): after /p and /c nothing is read.
#ifdef _WIN32
inline constexpr bool commutateurs_avec_fenetre = true;
#else
inline constexpr bool commutateurs_avec_fenetre = false;
#endif
