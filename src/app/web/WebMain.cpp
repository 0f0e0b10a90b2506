// futsal in a web page: the game's entry when it is built for the browser.

#include "app/web/PageRun.h"

int main() { return app::RunPage(); }
