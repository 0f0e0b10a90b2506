#pragma once
// The browser build's stand-in for libepoxy: a WebGL 2 context is OpenGL ES 3.0 with every entry
// point linked in statically, so there is nothing to load; the two queries the renderer makes
// answer for that context.

#include <GLES3/gl3.h>

// Named by desktop-only branches of the renderer, which never run here.
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif

inline bool				epoxy_is_desktop_gl() { return false; }
inline int				epoxy_gl_version() { return 30; }
