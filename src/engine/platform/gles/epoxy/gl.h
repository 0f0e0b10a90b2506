#pragma once
// The stand-in for libepoxy where the context is only ever OpenGL ES 3.0 (a browser's WebGL 2, a
// phone): every ES 3.0 entry point is linked in (the page's GL layer, the phone's libGLESv3), so
// there is nothing to load; the two queries the renderer makes answer for that context.

#include <GLES3/gl3.h>

// Named by desktop-only branches of the renderer, which never run here.
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif

inline bool				epoxy_is_desktop_gl() { return false; }
inline int				epoxy_gl_version() { return 30; }
