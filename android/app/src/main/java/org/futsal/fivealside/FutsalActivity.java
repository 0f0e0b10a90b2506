package org.futsal.fivealside;

import org.libsdl.app.SDLActivity;

// FutsalActivity: SDL's activity running the game: SDL's own library, then the game's (libmain.so,
// entered at SDL_main). SDL_mixer and SDL_ttf are linked into the game's, so neither is loaded apart.
public class FutsalActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] { "SDL2", "main" };
    }
}
