#pragma once
// PageQuery: the options of a run in a web page, read from the query of the page's address.
//
// `?autoplay&scene=GamePlay&frames=600&seed=3` reads as `futsal --autoplay --scene GamePlay
// --frames 600 --seed 3`, and `?sim&minutes=5&seed=2` as `futsal sim --minutes 5 --seed 2 --json`
// (a page always wants the JSON). An address is anybody's input, so only the names a page has a
// use for are taken: no files, no data folder, no soak, no headless; any other name, a repeated
// one, or a value on a bare flag is a usage error (exit code 2), shown on the page like the
// command line's. The page's own names ("report") are left to the page's script.

#include "app/CommandLine.h"

#include <string_view>

namespace app {

ParseResult				ParsePageQuery(std::string_view query);

} // namespace app
